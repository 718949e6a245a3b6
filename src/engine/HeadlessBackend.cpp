// The headless backend: no window; a frame is rendered by SDL's software renderer only when a capture is asked for.
#include "engine/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "engine/SdlCanvas.h"

// Runs the engine without a window: input comes from scripted state, and drawing calls have an
// effect only while a capture is open. A request made beforehand is picked up by BeginFrame, which
// creates a surface and a software renderer and attaches the canvas to them. Clear, quads, fills
// and viewports then go to that canvas, until EndFrame composes the picture, copies it to capture_
// and tears the renderer down. Textures are created and destroyed on the same canvas with or
// without a capture, so the canvas lives as long as the backend while renderers come and go.
struct THeadlessBackend::Impl {
  TScreenSettings settings;
  TSdlCanvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  bool Open() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
      std::fprintf(stderr, "engine: cannot render a capture: %s\n", SDL_GetError());
      Close();
      return false;
    }
    canvas.Attach(renderer, settings.width, settings.height);
    return true;
  }
  void Close() {
    // Detach comes first because SDL_DestroyRenderer also frees the textures made from the
    // renderer. The renderer draws into the surface, so it has to go before the surface does.
    canvas.Detach();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    // Nulled so that a second Close frees nothing twice: the destructor calls it even after
    // EndFrame has done so.
    renderer = nullptr;
    surface = nullptr;
  }
};

THeadlessBackend::THeadlessBackend() : impl_(new Impl) {}

THeadlessBackend::~THeadlessBackend() {
  impl_->Close();
  delete impl_;
}

bool THeadlessBackend::Initialize(const TScreenSettings& settings) {
  impl_->settings = settings;
  fullScreen_ = settings.fullScreen;
  place_ = settings.windowPlace;
  PlaceUnplacedWindow();
  ready_ = true;
  return true;
}

void THeadlessBackend::ToggleFullScreen() {
  fullScreen_ = !fullScreen_;
  PlaceUnplacedWindow();
}

void THeadlessBackend::PlaceUnplacedWindow() {
  // A place once set is kept through later toggles. Starting full screen without one leaves place_
  // empty until the first switch to a window.
  if (!fullScreen_ && !place_) place_ = TWindowPlace{0, 0, impl_->settings.width, impl_->settings.height};
}

TTextureId THeadlessBackend::CreateTexture(int w, int h, const std::uint32_t* argb) {
  return impl_->canvas.Create(w, h, argb);
}

TTextureId THeadlessBackend::CreateTextureOnDemand(int w, int h, std::function<std::vector<std::uint32_t>()> make) {
  return impl_->canvas.Create(w, h, std::move(make));
}

void THeadlessBackend::DestroyTexture(TTextureId id) { impl_->canvas.Destroy(id); }

void THeadlessBackend::BeginFrame() {
  if (capturing_) impl_->Close(); // a frame that never ended
  capturing_ = false;
  if (!captureNext_) return;
  // Cleared before Open, so a failed Open uses the request up; that frame is drawn nowhere and
  // capture_ keeps its earlier picture.
  captureNext_ = false;
  capturing_ = impl_->Open();
  if (capturing_) impl_->canvas.BeginFrame();
}

void THeadlessBackend::Clear(TColor color) {
  if (capturing_) impl_->canvas.Clear(color);
}

void THeadlessBackend::DrawQuad(TTextureId tex, const TQuad& quad) {
  if (capturing_) impl_->canvas.DrawQuad(tex, quad);
}

void THeadlessBackend::FillRect(const TRectI& rect, TColor color, int blend) {
  if (capturing_) impl_->canvas.FillRect(rect, color, blend);
}

void THeadlessBackend::SetViewport(const TRectI* rect) {
  if (capturing_) impl_->canvas.SetViewport(rect);
}

void THeadlessBackend::PumpEvents() {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    taps_[i].Settle(framesShown_);
    // Rebuilt from both sources at each poll, so a key held by SetKey stays down whatever its
    // latch says.
    keys_[i] = set_[i] || taps_[i].Held();
  }
}

void THeadlessBackend::EndFrame(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float rotation) {
  // Counted for uncaptured frames too, since PumpEvents settles the latches by this number.
  ++framesShown_;
  if (!capturing_) return;
  capturing_ = false;
  const int w = impl_->settings.width, h = impl_->settings.height;
  impl_->canvas.Compose(red, green, blue, rotation, SDL_Rect{0, 0, w, h});
  // SDL queues render commands; without the flush the surface could be read before they are
  // carried out.
  SDL_RenderFlush(impl_->renderer);
  SDL_Surface* s = impl_->surface;
  capture_.resize(static_cast<std::size_t>(w) * h);
  SDL_LockSurface(s);
  // What a monitor shows is opaque, whatever alpha the frame was cleared with.
  for (int row = 0; row < h; ++row) {
    // Rows are stepped by pitch, in bytes, because a surface's rows may be padded beyond w * 4.
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                             static_cast<std::size_t>(row) * s->pitch);
    std::uint32_t* dst = capture_.data() + static_cast<std::size_t>(row) * w;
    // For example, 0x00204060 is stored as 0xFF204060: the colour stays and only alpha is forced
    // to full.
    for (int x = 0; x < w; ++x) dst[x] = src[x] | 0xFF000000u;
  }
  SDL_UnlockSurface(s);
  impl_->Close();
}

std::string THeadlessBackend::TakeText() {
  std::string t;
  t.swap(text_);
  return t;
}

bool THeadlessBackend::SaveCapturePng(const std::string& path) const {
  if (capture_.empty()) return false;
  const int w = impl_->settings.width, h = impl_->settings.height;
  // The surface borrows capture_'s memory rather than copying it, so freeing it leaves the capture
  // intact. Saving only reads the pixels, which is why the const_cast does no harm.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(capture_.data()), w, h, 32,
                                                      w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::vector<std::uint32_t> THeadlessBackend::ReadCapturePng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return {};
  // A PNG may load as 24-bit or paletted; converting first guarantees the four bytes per pixel
  // that the row copy counts on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return {};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w) * argb->h);
  for (int row = 0; row < argb->h; ++row)
    std::memcpy(pixels.data() + static_cast<std::size_t>(row) * argb->w,
                static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(row) * argb->pitch,
                static_cast<std::size_t>(argb->w) * 4);
  SDL_FreeSurface(argb);
  return pixels;
}
