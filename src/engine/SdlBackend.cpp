// The windowed backend: an SDL window and renderer, keyboard, mouse, text and the first game controller.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/Backend.h"
#include "engine/OmegaInput.h"
#include "engine/SdlCanvas.h"

namespace {
constexpr int kAxisRange = 1000;

int ScaleAxis(Sint16 raw) { return std::clamp(raw * kAxisRange / 32767, -kAxisRange, kAxisRange); }

class TSdlBackend : public TBackend {
public:
  ~TSdlBackend() override {
    CloseController();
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
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) {
      std::fprintf(stderr, "engine: cannot create window: %s\n", SDL_GetError());
      return false;
    }
    if (!CreateRenderer()) return false;
    SDL_StartTextInput();
    SDL_ShowCursor(SDL_DISABLE); // the game draws its own cursor
    OpenFirstController();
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
  void DestroyTexture(TTextureId id) override { canvas_.Destroy(id); }

  void BeginFrame() override { canvas_.BeginFrame(); }
  void Clear(TColor color) override { canvas_.Clear(color); }
  void DrawQuad(TTextureId tex, const TQuad& quad) override { canvas_.DrawQuad(tex, quad); }
  void FillRect(const TRectI& rect, TColor color, int blend) override { canvas_.FillRect(rect, color, blend); }
  void SetViewport(const TRectI* rect) override { canvas_.SetViewport(rect); }

  void EndFrame(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float rotation) override {
    if (!renderer_) return;
    canvas_.Compose(red, green, blue, rotation, Letterbox());
    SDL_RenderPresent(renderer_);
  }

  void PumpEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    ReadController();
  }

  bool QuitRequested() const override { return quit_; }
  const std::array<bool, 256>& Keys() const override { return keys_; }
  TJoystickReading Joystick() const override { return joystick_; }

  TMouseReading Mouse() const override {
    int wx = 0, wy = 0;
    const Uint32 buttons = SDL_GetMouseState(&wx, &wy);
    TMouseReading m;
    const SDL_Rect box = Letterbox();
    float ox = 0, oy = 0;
    WindowToOutput(wx, wy, ox, oy);
    if (box.w > 0 && box.h > 0) {
      m.x = static_cast<int>((ox - box.x) * settings_.width / box.w);
      m.y = static_cast<int>((oy - box.y) * settings_.height / box.h);
    }
    m.left = (buttons & SDL_BUTTON_LMASK) != 0;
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
    const SDL_Rect box = Letterbox();
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow == 0 || oh == 0) return;
    const float ox = box.x + static_cast<float>(x) * box.w / settings_.width;
    const float oy = box.y + static_cast<float>(y) * box.h / settings_.height;
    SDL_WarpMouseInWindow(window_, static_cast<int>(ox * ww / ow), static_cast<int>(oy * wh / oh));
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

  bool CreateRenderer() {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (settings_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (settings_.renderMode == 0) renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "engine: cannot create a renderer: %s\n", SDL_GetError());
      return false;
    }
    canvas_.Attach(renderer_, settings_.width, settings_.height);
    return true;
  }

  // The frame's place in the window: as large as fits, centred, bars around it.
  SDL_Rect Letterbox() const {
    int ow = 0, oh = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0)
      return SDL_Rect{0, 0, settings_.width, settings_.height};
    const double scale = std::min(static_cast<double>(ow) / settings_.width,
                                  static_cast<double>(oh) / settings_.height);
    const int w = static_cast<int>(settings_.width * scale + 0.5);
    const int h = static_cast<int>(settings_.height * scale + 0.5);
    return SDL_Rect{(ow - w) / 2, (oh - h) / 2, w, h};
  }

  void WindowToOutput(int wx, int wy, float& ox, float& oy) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ww <= 0 || wh <= 0) {
      ox = static_cast<float>(wx);
      oy = static_cast<float>(wy);
      return;
    }
    ox = static_cast<float>(wx) * ow / ww;
    oy = static_cast<float>(wy) * oh / wh;
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        if (minimized_) restored_ = true;
        minimized_ = false;
      }
      break;
    case SDL_RENDER_DEVICE_RESET: lost_ = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int dik = TOmegaInput::DikFromSdlScancode(e.key.keysym.scancode);
      if (dik > 0) keys_[static_cast<std::size_t>(dik)] = e.type == SDL_KEYDOWN;
      break;
    }
    case SDL_TEXTINPUT: text_ += e.text.text; break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_JOYDEVICEADDED:
      if (!controller_ && !joystick_handle_) OpenFirstController();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEREMOVED:
      if (e.cdevice.which == instance_) {
        CloseController();
        OpenFirstController();
      }
      break;
    default: break;
    }
  }

  void OpenFirstController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_IsGameController(i)) {
        controller_ = SDL_GameControllerOpen(i);
        if (controller_) {
          instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
          return;
        }
      }
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      joystick_handle_ = SDL_JoystickOpen(i);
      if (joystick_handle_) {
        instance_ = SDL_JoystickInstanceID(joystick_handle_);
        return;
      }
    }
  }

  void CloseController() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (joystick_handle_) SDL_JoystickClose(joystick_handle_);
    controller_ = nullptr;
    joystick_handle_ = nullptr;
    instance_ = -1;
    joystick_ = TJoystickReading{};
  }

  void ReadController() {
    TJoystickReading r;
    if (controller_) {
      r.present = true;
      int x = ScaleAxis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
      int y = ScaleAxis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
      // The pad counts as full deflection, like a digital stick.
      if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) x = -kAxisRange;
      if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) x = kAxisRange;
      if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_UP)) y = -kAxisRange;
      if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) y = kAxisRange;
      r.x = x;
      r.y = y;
      for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && b < 32; ++b)
        if (SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(b)))
          r.buttons |= 1u << b;
    } else if (joystick_handle_) {
      r.present = true;
      if (SDL_JoystickNumAxes(joystick_handle_) >= 2) {
        r.x = ScaleAxis(SDL_JoystickGetAxis(joystick_handle_, 0));
        r.y = ScaleAxis(SDL_JoystickGetAxis(joystick_handle_, 1));
      }
      if (SDL_JoystickNumHats(joystick_handle_) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joystick_handle_, 0);
        if (hat & SDL_HAT_LEFT) r.x = -kAxisRange;
        if (hat & SDL_HAT_RIGHT) r.x = kAxisRange;
        if (hat & SDL_HAT_UP) r.y = -kAxisRange;
        if (hat & SDL_HAT_DOWN) r.y = kAxisRange;
      }
      const int n = std::min(SDL_JoystickNumButtons(joystick_handle_), 32);
      for (int b = 0; b < n; ++b)
        if (SDL_JoystickGetButton(joystick_handle_, b)) r.buttons |= 1u << b;
    }
    joystick_ = r;
  }

  TScreenSettings settings_;
  bool initialized_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  TSdlCanvas canvas_;
  bool minimized_ = false, restored_ = false, lost_ = false, quit_ = false;
  std::array<bool, 256> keys_{};
  std::string text_;
  SDL_GameController* controller_ = nullptr;
  SDL_Joystick* joystick_handle_ = nullptr;
  SDL_JoystickID instance_ = -1;
  TJoystickReading joystick_;
};
} // namespace

std::unique_ptr<TBackend> CreateSdlBackend() { return std::make_unique<TSdlBackend>(); }
