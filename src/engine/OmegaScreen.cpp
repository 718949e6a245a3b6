// The screen: scene bracketing, blend-mode state, recording of every draw, presentation through the backend.
#include "engine/OmegaScreen.h"

#include <utility>

// Passes drawing on to the backend and, while Recording is set, keeps a list of the same calls for
// each frame. A frame runs from BeginScene, which empties the current record, through the draws to
// EndScene, which presents it and swaps the record into last_. The viewport and blend mode are
// held here and outlast a frame.
TOmegaScreen::TOmegaScreen(std::unique_ptr<TBackend> backend) : backend_(std::move(backend)) {}

TOmegaScreen::~TOmegaScreen() = default;

bool TOmegaScreen::Initialize() {
  TScreenSettings settings;
  settings.width = Width;
  settings.height = Height;
  settings.fullScreen = FullScreen;
  settings.bpp = Bpp;
  settings.vsync = VSync;
  settings.renderMode = RenderMode;
  settings.wholeMultiples = WholeMultiples;
  settings.iconFile = IconFile;
  settings.controllerMappingFiles = ControllerMappingFiles;
  settings.windowPlace = WindowPlace;
  initialized_ = backend_->Initialize(settings);
  return initialized_;
}

bool TOmegaScreen::IsReady() const { return initialized_ && backend_->IsReady(); }

void TOmegaScreen::RestoreDevice() {
  if (initialized_) backend_->RestoreDevice();
}

void TOmegaScreen::ResetViewport() {
  // The flag matters beyond this call: BeginScene sends the remembered viewport to the backend
  // again for each frame.
  hasViewport_ = false;
  backend_->SetViewport(nullptr);
}

void TOmegaScreen::SetViewport(const TRectI& rect) {
  hasViewport_ = true;
  viewport_ = rect;
  backend_->SetViewport(&rect);
}

void TOmegaScreen::BeginScene() {
  current_.calls.clear();
  inScene_ = true;
  backend_->BeginFrame();
  backend_->SetViewport(hasViewport_ ? &viewport_ : nullptr);
}

void TOmegaScreen::Clear(TColor color) {
  if (Recording) {
    TDrawCall call;
    call.kind = TDrawCall::Kind::Clear;
    call.color = color;
    current_.calls.push_back(std::move(call));
  }
  backend_->Clear(color);
}

void TOmegaScreen::FillRect(const TRectI& rect, TColor color, int blend) {
  const int mode = EffectiveBlend(blend);
  SetBlendMode(mode);
  if (Recording) {
    TDrawCall call;
    call.kind = TDrawCall::Kind::Fill;
    call.rect = rect;
    call.color = color;
    call.blend = mode;
    current_.calls.push_back(std::move(call));
  }
  backend_->FillRect(rect, color, mode);
}

void TOmegaScreen::EndScene() {
  if (!inScene_) return; // nothing was begun, so there is no frame to show
  // Runs while the scene is still open and before the swap, so anything the callback draws belongs
  // to this frame, and changes it makes to Red, Green, Blue or Rotation take effect.
  if (BeforePresent) BeforePresent();
  current_.red = Red;
  current_.green = Green;
  current_.blue = Blue;
  current_.rotation = Rotation;
  backend_->EndFrame(Red, Green, Blue, Rotation);
  // Swapping keeps both vectors' capacity, so recording allocates nothing in steady state.
  std::swap(current_, last_);
  // After the swap current_ holds the older frame's calls, which must not leak into the next one.
  current_.calls.clear();
  inScene_ = false;
  ++framesPresented_;
}

void TOmegaScreen::SetBlendMode(int mode) {
  // A negative mode leaves the current one in force.
  if (mode >= 0) blendMode_ = mode;
}

void TOmegaScreen::Submit(const TDrawCall& call, TTextureId tex, const TQuad& quad) {
  if (Recording) current_.calls.push_back(call);
  // Texture 0 means none was created, so an image not yet uploaded is recorded but not drawn.
  if (tex != 0) backend_->DrawQuad(tex, quad);
}

void TOmegaScreen::RecordOnly(const TDrawCall& call) {
  if (Recording) current_.calls.push_back(call);
}
