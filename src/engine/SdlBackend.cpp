// The windowed backend: an SDL window and renderer, keyboard, mouse, text, focus and the game controllers.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/Backend.h"
#include "engine/Letterbox.h"
#include "engine/OmegaInput.h"
#include "engine/SdlCanvas.h"
#include "engine/SdlPads.h"
#include "engine/TapLatch.h"

namespace {
class TSdlBackend : public TBackend {
public:
  ~TSdlBackend() override {
    pads_.CloseAll();
    canvas_.Detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (initialized_) SDL_QuitSubSystem(kSubsystems);
  }

  bool Initialize(const TScreenSettings& settings) override {
    settings_ = settings;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      std::fprintf(stderr, "engine: SDL video init failed: %s\n", SDL_GetError());
      return false;
    }
    initialized_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL leaves batching off when a render driver is named (SDL_RENDER_DRIVER); our draws never need it off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifdef __EMSCRIPTEN__
    // In a web page the page scales the canvas; a resizable window would make SDL resize it instead.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The window's last place, unless no display shows it any more (a monitor unplugged since).
    const bool keptShown = OnSomeDisplay(settings.windowPlace);
    const TWindowPlace place = keptShown ? *settings.windowPlace
                                         : TWindowPlace{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                        settings.width, settings.height};
    window_ = SDL_CreateWindow(settings.caption.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!window_) {
      std::fprintf(stderr, "engine: cannot create window: %s\n", SDL_GetError());
      return false;
    }
    SetIcon(settings.iconFile);
    if (settings.fullScreen) {
      if (keptShown) place_ = place;
    } else {
      if (keptShown) placing_ = kPlacingPumps;
      NoteWindowPlace();
    }
    if (!CreateRenderer()) return false;
    SDL_StartTextInput();
    SDL_ShowCursor(SDL_DISABLE); // the game draws its own cursor
    TSdlPads::AddMappings(settings.controllerMappingFiles);
    pads_.OpenAll();
    return true;
  }

  bool IsReady() const override { return renderer_ && !minimized_ && !lost_; }

  void RestoreDevice() override {
    minimized_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (!lost_ && renderer_) return;
    canvas_.Detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    lost_ = !CreateRenderer();
  }

  bool Headless() const override { return false; }

  TTextureId CreateTexture(int w, int h, const std::uint32_t* argb) override { return canvas_.Create(w, h, argb); }
  TTextureId CreateTextureOnDemand(int w, int h, std::function<std::vector<std::uint32_t>()> make) override {
    return canvas_.Create(w, h, std::move(make));
  }
  void DestroyTexture(TTextureId id) override { canvas_.Destroy(id); }

  void BeginFrame() override { canvas_.BeginFrame(); }
  void Clear(TColor color) override { canvas_.Clear(color); }
  void DrawQuad(TTextureId tex, const TQuad& quad) override { canvas_.DrawQuad(tex, quad); }
  void FillRect(const TRectI& rect, TColor color, int blend) override { canvas_.FillRect(rect, color, blend); }
  void SetViewport(const TRectI* rect) override { canvas_.SetViewport(rect); }

  void EndFrame(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float rotation) override {
    if (!renderer_) return;
    // The frame's own target must be unbound first: while it is bound, SDL reports its size as the output's.
    canvas_.BindWindow();
    MeasureOutput();
    canvas_.Compose(red, green, blue, rotation, SDL_Rect{box_.x, box_.y, box_.w, box_.h});
    SDL_RenderPresent(renderer_);
    ++framesShown_;
  }

  void PumpEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    for (TTapLatch& key : keyLatches_) key.Settle(framesShown_);
    leftButton_.Settle(framesShown_);
    for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i] = keyLatches_[i].Held();
    joystick_ = pads_.Read();
    KeepKeptPlace();
  }

  // Under X11 a window manager takes a new window's place for its frame's, which would move the
  // window down and right by its border at every start: once it has framed the window, the window
  // is put back where it was kept (a move of a framed window counts the border).
  void KeepKeptPlace() {
    if (placing_ == 0 || !settings_.windowPlace) return;
    --placing_;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x == settings_.windowPlace->x && y == settings_.windowPlace->y) return;
    SDL_SetWindowPosition(window_, settings_.windowPlace->x, settings_.windowPlace->y);
    placing_ = 0;
  }

  bool QuitRequested() const override { return quit_; }
  const std::array<bool, 256>& Keys() const override { return keys_; }
  TJoystickReading Joystick() const override { return joystick_; }
  bool TakePadPulled() override { return pads_.TakePulled(); }
  bool HasFocus() const override { return focused_; }
  bool TakeFocusLost() override { return std::exchange(focusLost_, false); }

  TMouseReading Mouse() const override {
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    TMouseReading m = placed_ ? TMouseReading{placed_->x, placed_->y, false} : MouseAt(wx, wy);
    m.left = leftButton_.Held();
    return m;
  }

  std::string TakeText() override {
    std::string t;
    t.swap(text_);
    return t;
  }

  void Minimize() override {
    SDL_MinimizeWindow(window_);
    minimized_ = true;
  }

  bool TakeRestored() override { return std::exchange(restored_, false); }

  void SetMousePosition(int x, int y) override {
    // Where the pointer cannot be moved (a web page, some desktops) the cursor still goes there:
    // the game's keyboard menus focus a button by placing the cursor on it.
    placed_ = SDL_Point{x, y};
    const TPointF scale = OutputPerWindowPoint();
    const TPointF o = OutputFromFrame(box_, settings_.width, settings_.height, x, y);
    SDL_WarpMouseInWindow(window_, static_cast<int>(o.x / scale.x), static_cast<int>(o.y / scale.y));
  }

  void ShowMessage(const std::string& title, const std::string& text) override {
    // OK and Cancel both just close it: start-up carries on either way.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "OK"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "Cancel"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, window_, title.c_str(), text.c_str(), 2, buttons, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
  }

  std::string RendererName() const override {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
  }

private:
  static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK;

  // The icon the window manager shows in the title bar and the task switcher. A web page has its own
  // (the page's), and a missing icon is no reason to stop the game.
  void SetIcon(const std::string& file) {
#ifdef __EMSCRIPTEN__
    (void)file;
#else
    if (file.empty()) return;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
      std::fprintf(stderr, "engine: the window has no icon: %s\n", IMG_GetError());
      return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
#endif
  }

  bool CreateRenderer() {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (settings_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (settings_.renderMode == 0) renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "engine: cannot create a renderer: %s\n", SDL_GetError());
      return false;
    }
    canvas_.Attach(renderer_, settings_.width, settings_.height);
    MeasureOutput();
    return true;
  }

  // The output's size and the frame's place in it, kept from the last present so that the mouse maps
  // through the rectangle on screen. Only valid while the window is the render target.
  void MeasureOutput() {
    int ow = 0, oh = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    outputWidth_ = ow;
    outputHeight_ = oh;
    box_ = LetterboxRect(ow, oh, settings_.width, settings_.height, settings_.wholeMultiples);
  }

  // A window position in frame coordinates: the pointer's pixel, at its centre, in output pixels,
  // then in the frame.
  TMouseReading MouseAt(int wx, int wy) const {
    const TPointF scale = OutputPerWindowPoint();
    const TPointF p = FrameFromOutput(box_, settings_.width, settings_.height, (static_cast<float>(wx) + 0.5f) * scale.x,
                                      (static_cast<float>(wy) + 0.5f) * scale.y);
    TMouseReading m;
    m.x = static_cast<int>(std::floor(p.x));
    m.y = static_cast<int>(std::floor(p.y));
    return m;
  }

  // Output pixels per window point: 1 but on high-density displays.
  TPointF OutputPerWindowPoint() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0 || outputWidth_ <= 0 || outputHeight_ <= 0) return TPointF{1, 1};
    return TPointF{static_cast<float>(outputWidth_) / ww, static_cast<float>(outputHeight_) / wh};
  }

  bool FullScreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
  std::optional<TWindowPlace> WindowPlace() const override { return place_; }

  static bool OnSomeDisplay(const std::optional<TWindowPlace>& place) {
    if (!place || place->width < 160 || place->height < 120) return false;
    const SDL_Point centre{place->x + place->width / 2, place->y + place->height / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return true;
    }
    return false;
  }

  // The place to keep: the window's own, not the full screen's nor a maximised or minimised one.
  void NoteWindowPlace() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
      return;
    TWindowPlace p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    place_ = p;
  }

  void ToggleFullScreen() {
    const bool full = FullScreen();
    if (!full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      std::fprintf(stderr, "engine: cannot switch full screen: %s\n", SDL_GetError());
      return;
    }
    // Back in a window, the size it had before (some window managers forget it).
    if (full && windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  }

  // Alt+Enter and F11 switch between desktop full screen and the window; the game never sees them.
  static bool IsFullScreenToggle(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_F11 ||
           ((key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) && (key.mod & KMOD_ALT));
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = focusLost_ = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focused_ = false;
        focusLost_ = true; // kept while no frame runs (minimised), for the first one after
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureOutput(); // events come between frames
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED) NoteWindowPlace();
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        if (minimized_) restored_ = true;
        minimized_ = false;
      }
      break;
    case SDL_RENDER_DEVICE_RESET: lost_ = true; break;
    case SDL_KEYDOWN:
      if (IsFullScreenToggle(e.key.keysym)) {
        if (!e.key.repeat) ToggleFullScreen();
        break;
      }
      [[fallthrough]];
    case SDL_KEYUP: {
      const int dik = TOmegaInput::DikFromSdlScancode(e.key.keysym.scancode);
      if (dik <= 0 || e.key.repeat) break;
      TTapLatch& key = keyLatches_[static_cast<std::size_t>(dik)];
      if (e.type == SDL_KEYDOWN) key.Press();
      else key.Release();
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) leftButton_.Press();
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) leftButton_.Release();
      break;
    case SDL_TEXTINPUT: text_ += e.text.text; break;
    case SDL_MOUSEMOTION:
      // The player's own move takes the cursor back; the move a placement itself causes does not.
      if (placed_) {
        const TMouseReading real = MouseAt(e.motion.x, e.motion.y);
        if (std::abs(real.x - placed_->x) > 1 || std::abs(real.y - placed_->y) > 1) placed_.reset();
      }
      break;
    default: pads_.Handle(e); break;
    }
  }

  TScreenSettings settings_;
  bool initialized_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  TSdlCanvas canvas_;
  int outputWidth_ = 0, outputHeight_ = 0;
  TRectI box_;
  int windowedWidth_ = 0, windowedHeight_ = 0;
  std::optional<TWindowPlace> place_;
  static constexpr int kPlacingPumps = 30; // how long a new window's kept place is watched
  int placing_ = 0;
  bool minimized_ = false, restored_ = false, lost_ = false, quit_ = false;
  std::array<bool, 256> keys_{};
  std::array<TTapLatch, 256> keyLatches_{};
  TTapLatch leftButton_;
  long framesShown_ = 0;
  std::string text_;
  std::optional<SDL_Point> placed_; // where the game put the cursor, until the player moves it
  TSdlPads pads_;
  TJoystickReading joystick_;
  // Assumed until the window manager says otherwise: some never report the first focus.
  bool focused_ = true;
  bool focusLost_ = false;
};
} // namespace

std::unique_ptr<TBackend> CreateSdlBackend() { return std::make_unique<TSdlBackend>(); }
