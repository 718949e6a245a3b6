// The sprite engine: Z-ordered list, passes safe against sprites made or re-ordered during them, box and pixel collision.
#include "engine/OmegaSprite.h"

#include <algorithm>
#include <cmath>

TSprite::TSprite(TOmegaSprite* engine) : engine_(engine) {}

void TSprite::SetZ(int z) { engine_->Resort(this, z); }

TRectI TSprite::CollisionRect() const {
  int w = Width, h = Height;
  if ((w == 0 || h == 0) && ImageList && ImageList->Has(ImageIndex)) {
    const TImageListItem& item = ImageList->Item(ImageIndex);
    if (w == 0) w = static_cast<int>(static_cast<float>(item.PatternWidth()) * ScaleX);
    if (h == 0) h = static_cast<int>(static_cast<float>(item.PatternHeight()) * ScaleY);
  }
  // Floor, not truncation: a sprite at -0.5 starts in pixel column -1.
  return TRectI{static_cast<int>(std::floor(X)), static_cast<int>(std::floor(Y)), w, h};
}

void TSprite::DoDraw() { DrawSelf(); }

void TSprite::DrawSelf() {
  if (!ImageList) return;
  ImageList->Item(ImageIndex)
      .DrawEx(X, Y, Pattern(), BlendMode, Additive, OmegaColor(Red, Green, Blue, Alpha), ScaleX, ScaleY, Angle, 0.5f,
              0.5f, MirrorX, MirrorY);
}

void TSimpleAnimSprite::DoMove(float moveCount) {
  const float start = static_cast<float>(AnimStart);
  const float end = start + static_cast<float>(std::max(1, AnimCount));
  AnimPos += AnimSpeed * moveCount;
  if (AnimPos < start) AnimPos = start;
  if (AnimPos >= end) {
    if (AnimLooped) {
      while (AnimPos >= end) AnimPos -= end - start;
    } else {
      AnimPos = end - 1;
    }
  }
}

TOmegaSprite::~TOmegaSprite() = default;

namespace {
// A new sprite goes before the first one whose Z is equal or greater.
std::vector<std::unique_ptr<TSprite>>::iterator InsertionPoint(std::vector<std::unique_ptr<TSprite>>& list, int z) {
  return std::lower_bound(list.begin(), list.end(), z,
                          [](const std::unique_ptr<TSprite>& s, int value) { return s->Z() < value; });
}

// A pass keeps the list's shape: sprites made or re-ordered during it are placed after it.
struct TPassGuard {
  int& depth;
  explicit TPassGuard(int& d) : depth(d) { ++depth; }
  ~TPassGuard() { --depth; }
};
} // namespace

void TOmegaSprite::Insert(std::unique_ptr<TSprite> sprite, int z) {
  sprite->z_ = z;
  if (passDepth_ > 0) {
    pending_.push_back(std::move(sprite));
    return;
  }
  sprites_.insert(InsertionPoint(sprites_, z), std::move(sprite));
}

void TOmegaSprite::Resort(TSprite* sprite, int z) {
  if (passDepth_ > 0) {
    sprite->z_ = z;
    resorts_.push_back(sprite);
    return;
  }
  auto it = std::find_if(sprites_.begin(), sprites_.end(), [&](const auto& s) { return s.get() == sprite; });
  if (it == sprites_.end()) {
    sprite->z_ = z; // still pending
    return;
  }
  std::unique_ptr<TSprite> owned = std::move(*it);
  sprites_.erase(it);
  owned->z_ = z;
  sprites_.insert(InsertionPoint(sprites_, z), std::move(owned));
}

void TOmegaSprite::FinishPass() {
  if (passDepth_ > 0) return;
  std::vector<TSprite*> resorts;
  resorts.swap(resorts_);
  for (TSprite* s : resorts) Resort(s, s->z_);
  std::vector<std::unique_ptr<TSprite>> pending;
  pending.swap(pending_);
  for (auto& s : pending) {
    const int z = s->z_;
    Insert(std::move(s), z);
  }
}

void TOmegaSprite::Move(float moveCount) {
  {
    TPassGuard guard(passDepth_);
    for (std::size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->DoMove(moveCount);
  }
  FinishPass();
}

void TOmegaSprite::Draw() {
  {
    TPassGuard guard(passDepth_);
    for (std::size_t i = 0; i < sprites_.size(); ++i)
      if (sprites_[i]->Visible) sprites_[i]->DoDraw();
  }
  FinishPass();
}

namespace {
struct TOverlap {
  int x0, y0, x1, y1;
};

bool BoxOverlap(const TRectI& a, const TRectI& b, TOverlap& o) {
  o.x0 = std::max(a.x, b.x);
  o.y0 = std::max(a.y, b.y);
  o.x1 = std::min(a.x + a.w, b.x + b.w);
  o.y1 = std::min(a.y + a.h, b.y + b.h);
  return o.x0 < o.x1 && o.y0 < o.y1;
}

// A sprite's current pattern laid over the overlap rectangle: for each screen column and row of it, the
// sheet column and row offset it shows (mirroring and scale undone). Worked out once per pair, so the pixel
// loop only reads the sheet; the columns and rows that show the pattern form one run each (the mapping is
// monotonic), [i0, i1) and [j0, j1).
struct TPatternMask {
  bool box = true; // no mask: the sprite counts with its whole box
  const TAlphaMask* mask = nullptr;
  std::vector<long> columns, rows;
  std::size_t i0 = 0, i1, j0 = 0, j1;

  TPatternMask(const TSprite& s, const TOverlap& o)
      : i1(static_cast<std::size_t>(o.x1 - o.x0)), j1(static_cast<std::size_t>(o.y1 - o.y0)) {
    if (!s.PixelCheck || !s.ImageList || !s.ImageList->Has(s.ImageIndex) || s.ScaleX <= 0 || s.ScaleY <= 0) return;
    box = false;
    const TImageListItem& item = s.ImageList->Item(s.ImageIndex);
    const TImageData& image = item.Data();
    mask = &item.Mask();
    if (mask->Empty()) { // nothing of it is opaque
      i1 = j1 = 0;
      return;
    }
    const TRectI r = PatternRect(image, s.Pattern());
    const auto place = [](int from, int to, float pos, float scale, int size, bool mirror, int origin, long step,
                          std::vector<long>& out, std::size_t& first, std::size_t& last) {
      out.resize(static_cast<std::size_t>(to - from));
      first = out.size();
      last = 0;
      for (int v = from; v < to; ++v) {
        const auto k = static_cast<std::size_t>(v - from);
        const float f = (static_cast<float>(v) + 0.5f - pos) / scale;
        int p = static_cast<int>(f);
        if (mirror) p = size - 1 - p;
        if (f < 0 || p < 0 || p >= size) continue;
        out[k] = (origin + p) * step;
        first = std::min(first, k);
        last = k + 1;
      }
      if (first > last) first = last;
    };
    place(o.x0, o.x1, s.X, s.ScaleX, image.patternWidth, s.MirrorX, r.x, 1, columns, i0, i1);
    place(o.y0, o.y1, s.Y, s.ScaleY, image.patternHeight, s.MirrorY, r.y, image.width, rows, j0, j1);
  }

  // Whether the pixel at column i, row j (within both runs) is opaque.
  bool Opaque(std::size_t i, std::size_t j) const {
    if (box) return true;
    return mask->Opaque(static_cast<std::size_t>(rows[j] + columns[i]));
  }
};

// Refines a box overlap by both alpha masks; the contact is the centre of the shared pixels.
bool PixelOverlap(const TSprite& a, const TSprite& b, const TOverlap& o, TPointF& contact) {
  const TPatternMask ma(a, o), mb(b, o);
  const std::size_t i0 = std::max(ma.i0, mb.i0), i1 = std::min(ma.i1, mb.i1);
  const std::size_t j0 = std::max(ma.j0, mb.j0), j1 = std::min(ma.j1, mb.j1);
  // Sums of doubled pixel centres (2v + 1) stay whole numbers.
  long long n = 0, sumX2 = 0, sumY2 = 0;
  for (std::size_t j = j0; j < j1; ++j) {
    long long rowN = 0;
    for (std::size_t i = i0; i < i1; ++i) {
      if (!ma.Opaque(i, j) || !mb.Opaque(i, j)) continue;
      ++rowN;
      sumX2 += 2LL * (o.x0 + static_cast<long long>(i)) + 1;
    }
    n += rowN;
    sumY2 += rowN * (2LL * (o.y0 + static_cast<long long>(j)) + 1);
  }
  if (n == 0) return false;
  contact = TPointF{static_cast<float>(static_cast<double>(sumX2) / (2.0 * static_cast<double>(n))),
                    static_cast<float>(static_cast<double>(sumY2) / (2.0 * static_cast<double>(n)))};
  return true;
}
} // namespace

void TOmegaSprite::Collision() {
  {
    TPassGuard guard(passDepth_);
    collidable_.clear();
    for (auto& s : sprites_)
      if (s->Collisioned && !s->dead_) collidable_.push_back(s.get());
    // Collision handlers do not move sprites, so every box is taken once, at the start of the pass.
    std::vector<TRectI> boxes(collidable_.size());
    for (std::size_t i = 0; i < collidable_.size(); ++i) boxes[i] = collidable_[i]->CollisionRect();
    for (std::size_t i = 0; i < collidable_.size(); ++i) {
      TSprite* a = collidable_[i];
      for (std::size_t j = i + 1; j < collidable_.size(); ++j) {
        TSprite* b = collidable_[j];
        // A sprite that died or stopped colliding earlier in this pass takes no further part.
        if (!a->Collisioned || a->dead_) break;
        if (!b->Collisioned || b->dead_) continue;
        TOverlap o;
        if (!BoxOverlap(boxes[i], boxes[j], o)) continue;
        if (!a->Heeds(*b) && !b->Heeds(*a)) continue;
        TPointF at{(o.x0 + o.x1) / 2.0f, (o.y0 + o.y1) / 2.0f};
        if ((a->PixelCheck || b->PixelCheck) && !PixelOverlap(*a, *b, o, at)) continue;
        a->DoCollision(*b, TPointF{at.x - a->X, at.y - a->Y});
        b->DoCollision(*a, TPointF{at.x - b->X, at.y - b->Y});
      }
    }
  }
  FinishPass();
}

void TOmegaSprite::Dead() {
  if (passDepth_ > 0) return;
  std::erase_if(sprites_, [](const std::unique_ptr<TSprite>& s) { return s->dead_; });
}
