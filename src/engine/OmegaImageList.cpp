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

TImageListItem::TImageListItem(TOmegaImageList* owner, int index, TImageData data)
    : owner_(owner), index_(index), data_(std::move(data)) {}

TImageListItem::~TImageListItem() { Release(); }

int TImageListItem::AlphaAt(int pattern, int x, int y) const {
  if (x < 0 || y < 0 || x >= data_.patternWidth || y >= data_.patternHeight || data_.pixels.empty()) return 0;
  const TRectI r = PatternRect(data_, pattern);
  const std::size_t at = static_cast<std::size_t>(r.y + y) * data_.width + static_cast<std::size_t>(r.x + x);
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

void TImageListItem::DrawCropped(float x, float y, int pattern, int blendMode, TColor color, int width,
                                 bool mirrorY) {
  Submit(x, y, pattern, blendMode, false, color, 1, 1, 0, 0.5f, 0.5f, false, mirrorY, width < 0 ? 0 : width);
}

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
  quad.blend = additive ? bmAdd : mode;
  screen.Submit(call, texture_, quad);
}

void TImageListItem::Upload() {
  if (texture_ != 0 || data_.pixels.empty()) return;
  texture_ = owner_->Screen().Backend().CreateTexture(data_.width, data_.height, data_.pixels.data());
}

void TImageListItem::Release() {
  if (texture_ == 0) return;
  owner_->Screen().Backend().DestroyTexture(texture_);
  texture_ = 0;
}

TOmegaImageList::TOmegaImageList(TOmegaScreen* screen, std::string name)
    : screen_(screen), name_(std::move(name)),
      missing_(std::make_unique<TImageListItem>(this, -1, TImageData{})) {}

TOmegaImageList::~TOmegaImageList() = default;

TOmegaImageList::TDecoded TOmegaImageList::Decode(std::vector<std::uint8_t> bytes,
                                                  const std::function<void(std::vector<std::uint8_t>&)>& hook) {
  TDecoded decoded;
  try {
    if (hook) hook(bytes);
    decoded.images = ParseImageList(bytes);
  } catch (const std::exception& e) {
    decoded.images.clear();
    decoded.failure = e.what();
  }
  return decoded;
}

TOmegaImageList::TDecoded TOmegaImageList::ReadAndDecode(const std::string& path,
                                                         const std::function<void(std::vector<std::uint8_t>&)>& hook) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return TDecoded{{}, "cannot open " + path, true};
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Decode(std::move(bytes), hook);
}

bool TOmegaImageList::Take(TDecoded decoded, std::string* error) {
  Clear();
  if (decoded.failure.empty()) {
    for (auto& image : decoded.images) Add(std::move(image));
    return true;
  }
  const std::string message = "image list " + name_ + ": " + decoded.failure;
  std::fprintf(stderr, "%s\n", message.c_str());
  if (!decoded.unreadable) screen_->Backend().ShowMessage("Error!", kLoadFailure);
  if (error) *error = message;
  return false;
}

bool TOmegaImageList::LoadFromFile(const std::string& path, std::string* error) {
  return Take(ReadAndDecode(path, StreamHook), error);
}

bool TOmegaImageList::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string* error) {
  return Take(Decode(std::move(bytes), StreamHook), error);
}

void TOmegaImageList::StartLoad(const std::string& path) {
  PrepareImageDecoding(); // once, on this thread, before decoders run beside it
#ifdef __EMSCRIPTEN__
  constexpr std::launch kLaunch = std::launch::deferred; // the page has one thread: decoded when finished
#else
  constexpr std::launch kLaunch = std::launch::async;
#endif
  loading_ = std::async(kLaunch, &TOmegaImageList::ReadAndDecode, path, StreamHook);
}

bool TOmegaImageList::FinishLoad(std::string* error) {
  if (!loading_.valid()) return true;
  return Take(loading_.get(), error);
}

void TOmegaImageList::Add(TImageData data) {
  items_.push_back(std::make_unique<TImageListItem>(this, Count(), std::move(data)));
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
