// Image lists: loading (through the stream hook), textures, and drawing patterns with every option.
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
// The text the player sees when a list cannot be read.
constexpr const char* kLoadFailure = "The stream could not be loaded, either it is corrupt or encrypted!";
} // namespace

// Packs one bit per sheet pixel into 64-bit words. Adding 63 before dividing rounds up, so 65
// pixels get two words, and pixel 70 lands in word 1, bit 6. An image without pixels gives an
// empty mask, which keeps Upload from creating an on-demand texture.
TAlphaMask::TAlphaMask(const TImageData& image) : bits_((image.pixels.size() + 63) / 64), size_(image.pixels.size()) {
  for (std::size_t at = 0; at < size_; ++at)
    if (ColorAlpha(image.pixels[at]) != 0) bits_[at / 64] |= std::uint64_t{1} << (at % 64);
}

TImageListItem::TImageListItem(TOmegaImageList* owner, int index, TImageData data, TAlphaMask mask)
    : owner_(owner), index_(index), data_(std::move(data)), mask_(std::move(mask)) {}

TImageListItem::~TImageListItem() { Release(); }

int TImageListItem::AlphaAt(int pattern, int x, int y) const {
  if (x < 0 || y < 0 || x >= data_.patternWidth || y >= data_.patternHeight) return 0;
  const TRectI r = PatternRect(data_, pattern);
  // PatternRect finds the cell in the sheet and the point is added to it: in a sheet 128 wide with
  // the cell at (32, 0), the point (3, 2) is pixel 2 * 128 + 35 = 291.
  const std::size_t at = static_cast<std::size_t>(r.y + y) * data_.width + static_cast<std::size_t>(r.x + x);
  if (data_.pixels.empty()) return mask_.Opaque(at) ? 255 : 0;
  return at < data_.pixels.size() ? ColorAlpha(data_.pixels[at]) : 0;
}

void TImageListItem::Draw(float x, float y, int pattern, int blendMode, bool additive, TColor color, float scaleX,
                          float scaleY, float angle) {
  DrawEx(x, y, pattern, blendMode, additive, color, scaleX, scaleY, angle);
}

void TImageListItem::DrawSimple(float x, float y, int pattern) {
  DrawEx(x, y, pattern, bmKeep, false, clWhite, 1, 1, 0);
}

void TImageListItem::DrawEx(float x, float y, int pattern, int blendMode, bool additive, TColor color, float scaleX,
                            float scaleY, float angle, float centerX, float centerY, bool mirrorX, bool mirrorY) {
  Submit(x, y, pattern, blendMode, additive, color, scaleX, scaleY, angle, centerX, centerY, mirrorX, mirrorY, -1);
}

// A negative width becomes 0 because Submit takes a negative crop as the whole pattern; otherwise
// a bar below its minimum would draw full.
void TImageListItem::DrawCropped(float x, float y, int pattern, int blendMode, TColor color, int width,
                                 bool mirrorY) {
  Submit(x, y, pattern, blendMode, false, color, 1, 1, 0, 0.5f, 0.5f, false, mirrorY, width < 0 ? 0 : width);
}

// Every draw method ends here. The draw is described twice, as a TDrawCall for the recording and
// as a TQuad for the backend, so a new option has to be set in both.
void TImageListItem::Submit(float x, float y, int pattern, int blendMode, bool additive, TColor color, float scaleX,
                            float scaleY, float angle, float centerX, float centerY, bool mirrorX, bool mirrorY,
                            int cropWidth) {
  TOmegaScreen& screen = owner_->Screen();
  const int mode = screen.EffectiveBlend(blendMode);
  screen.SetBlendMode(mode);
  TDrawCall call;
  call.kind = TDrawCall::Kind::Image;
  call.list = owner_->Name();
  call.image = index_;
  call.pattern = pattern;
  call.x = x;
  call.y = y;
  call.color = color;
  call.blend = mode;
  call.additive = additive;
  call.scaleX = scaleX;
  call.scaleY = scaleY;
  call.angle = angle;
  call.centerX = centerX;
  call.centerY = centerY;
  call.mirrorX = mirrorX;
  call.mirrorY = mirrorY;
  if (cropWidth >= 0) call.rect = TRectI{0, 0, cropWidth, data_.patternHeight};
  if (data_.patternCount <= 0) {
    // The stand-in for an image the list lacks: recorded and counted, never drawn.
    call.missing = true;
    screen.CountMissingDraw();
    screen.RecordOnly(call);
    return;
  }
  TQuad quad;
  quad.src = PatternRect(data_, pattern);
  // Narrowing the source before quad.w is computed cuts the picture instead of squeezing it: of a
  // 64-pixel pattern, a crop of 20 draws 20 pixels and a crop of 100 still draws 64.
  if (cropWidth >= 0 && cropWidth < quad.src.w) quad.src.w = cropWidth;
  quad.x = x;
  quad.y = y;
  quad.w = static_cast<float>(quad.src.w) * scaleX;
  quad.h = static_cast<float>(data_.patternHeight) * scaleY;
  quad.angle = angle;
  quad.cx = centerX;
  quad.cy = centerY;
  quad.mirrorX = mirrorX;
  quad.mirrorY = mirrorY;
  quad.color = color;
  // The additive flag overrides the blend for this quad alone; the screen's current mode and the
  // recorded blend keep the resolved one.
  quad.blend = additive ? bmAdd : mode;
  screen.Submit(call, texture_, quad);
}

// An existing texture is kept, so UploadAll can run again after Add and create just those still
// absent. The on-demand callback captures this, which relies on the item keeping its address: it
// cannot be copied and sits behind a unique_ptr, so growth of the list does not move it.
void TImageListItem::Upload() {
  if (texture_ != 0) return;
  TBackend& backend = owner_->Screen().Backend();
  if (!data_.pixels.empty()) {
    texture_ = backend.CreateTexture(data_.width, data_.height, data_.pixels.data());
  } else if (!data_.png.empty() && !mask_.Empty()) {
    // Decoded again as the renderer takes it; the file's sheet decoded once already when it was read.
    texture_ = backend.CreateTextureOnDemand(data_.width, data_.height, [this]() -> std::vector<std::uint32_t> {
      try {
        return DecodeSheet(data_);
      } catch (const std::exception&) {
        return {};
      }
    });
  }
}

// Reaches the backend through the owner, so the screen must outlive the list. Zeroing the id stops
// the destructor from freeing the texture twice and lets Upload create it anew.
void TImageListItem::Release() {
  if (texture_ == 0) return;
  owner_->Screen().Backend().DestroyTexture(texture_);
  texture_ = 0;
}

TOmegaImageList::TOmegaImageList(TOmegaScreen* screen, std::string name)
    : screen_(screen), name_(std::move(name)),
      missing_(std::make_unique<TImageListItem>(this, -1, TImageData{}, TAlphaMask{})) {}

TOmegaImageList::~TOmegaImageList() = default;

// Static and working on its own arguments, so StartLoad can run it off the main thread while the
// list stays in use. A standard exception from the hook or the parser empties both vectors and
// becomes the failure text that Take reports.
TOmegaImageList::TDecoded TOmegaImageList::Decode(std::vector<std::uint8_t> bytes, const THook& hook,
                                                  bool keepPixels) {
  TDecoded decoded;
  try {
    if (hook) hook(bytes);
    decoded.images = ParseImageList(bytes);
    // The mask has to be built before the branch below, which may throw the pixels away.
    for (TImageData& image : decoded.images) {
      decoded.masks.emplace_back(image);
      // Moved from, so that the memory goes too (assigning {} keeps it).
      if (keepPixels) {
        image.png = std::vector<std::uint8_t>();
      } else {
        image.pixels = std::vector<std::uint32_t>();
      }
    }
  } catch (const std::exception& e) {
    decoded.images.clear();
    decoded.masks.clear();
    decoded.failure = e.what();
  }
  return decoded;
}

TOmegaImageList::TDecoded TOmegaImageList::ReadAndDecode(const std::string& path, const THook& hook,
                                                         bool keepPixels) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return TDecoded{{}, {}, "cannot open " + path, true};
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Decode(std::move(bytes), hook, keepPixels);
}

// The old items go before the failure is looked at, so a failed load leaves the list empty, and
// references obtained from Item are invalid after either outcome.
bool TOmegaImageList::Take(TDecoded decoded, std::string* error) {
  Clear();
  if (decoded.failure.empty()) {
    for (std::size_t i = 0; i < decoded.images.size(); ++i)
      items_.push_back(std::make_unique<TImageListItem>(this, Count(), std::move(decoded.images[i]),
                                                        std::move(decoded.masks[i])));
    return true;
  }
  const std::string message = "image list " + name_ + ": " + decoded.failure;
  std::fprintf(stderr, "%s\n", message.c_str());
  // A file that could not be opened is reported in the log and through error, without a message
  // box; bad contents get the box as well.
  if (!decoded.unreadable) screen_->Backend().ShowMessage("Error!", kLoadFailure);
  if (error) *error = message;
  return false;
}

bool TOmegaImageList::LoadFromFile(const std::string& path, std::string* error) {
  return Take(ReadAndDecode(path, StreamHook, KeepPixels), error);
}

bool TOmegaImageList::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string* error) {
  return Take(Decode(std::move(bytes), StreamHook, KeepPixels), error);
}

void TOmegaImageList::StartLoad(const std::string& path) {
  PrepareImageDecoding(); // once, on this thread, before decoders run beside it
#ifdef __EMSCRIPTEN__
  constexpr std::launch kLaunch = std::launch::deferred; // the page has one thread: decoded when finished
#else
  constexpr std::launch kLaunch = std::launch::async;
#endif
  // std::async copies the path, hook and flag now, so changing StreamHook or KeepPixels afterwards
  // does not affect this load.
  loading_ = std::async(kLaunch, &TOmegaImageList::ReadAndDecode, path, StreamHook, KeepPixels);
}

bool TOmegaImageList::FinishLoad(std::string* error) {
  // get() leaves the future invalid, so a second call returns true without touching the list, as
  // does a call with no load started.
  if (!loading_.valid()) return true;
  return Take(loading_.get(), error);
}

void TOmegaImageList::Add(TImageData data) {
  TAlphaMask mask(data);
  items_.push_back(std::make_unique<TImageListItem>(this, Count(), std::move(data), std::move(mask)));
}

void TOmegaImageList::Clear() { items_.clear(); }

void TOmegaImageList::UploadAll() {
  for (auto& item : items_) item->Upload();
}

TImageListItem& TOmegaImageList::Item(int index) {
  if (Has(index)) return *items_[static_cast<std::size_t>(index)];
  missing_->index_ = index; // so the recorded miss names what was asked for
  return *missing_;
}
