// A backend without a window: scripted input, and frames rendered to an image only on request.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/TapLatch.h"

class THeadlessBackend : public TBackend {
public:
  THeadlessBackend();
  ~THeadlessBackend() override;

  bool Initialize(const TScreenSettings& settings) override;
  bool IsReady() const override { return ready_; }
  void RestoreDevice() override { ready_ = true; }
  bool Headless() const override { return true; }

  TTextureId CreateTexture(int w, int h, const std::uint32_t* argb) override;
  TTextureId CreateTextureOnDemand(int w, int h, std::function<std::vector<std::uint32_t>()> make) override;
  void DestroyTexture(TTextureId id) override;

  void BeginFrame() override;
  void Clear(TColor color) override;
  void DrawQuad(TTextureId tex, const TQuad& quad) override;
  void FillRect(const TRectI& rect, TColor color, int blend) override;
  void SetViewport(const TRectI* rect) override;
  void EndFrame(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float rotation) override;

  void PumpEvents() override;
  bool QuitRequested() const override { return quit_; }
  const std::array<bool, 256>& Keys() const override { return keys_; }
  TJoystickReading Joystick() const override { return joystick_; }
  bool TakePadPulled() override { return std::exchange(padPulled_, false); }
  bool HasFocus() const override { return focused_; }
  bool TakeFocusLost() override { return std::exchange(focusLost_, false); }
  TMouseReading Mouse() const override { return mouse_; }
  std::string TakeText() override;
  void Minimize() override { ready_ = false; }
  bool TakeRestored() override { return std::exchange(restored_, false); }
  void SetMousePosition(int x, int y) override { mouse_.x = x; mouse_.y = y; }
  bool FullScreen() const override { return fullScreen_; }
  std::optional<TWindowPlace> WindowPlace() const override { return place_; }

  // Scripting and inspection for tests and the runner.
  void SetKey(int dikCode, bool down) {
    set_.at(static_cast<std::size_t>(dikCode)) = down;
    keys_[static_cast<std::size_t>(dikCode)] = down || taps_[static_cast<std::size_t>(dikCode)].Held();
  }
  void ReleaseAllKeys() {
    set_.fill(false);
    keys_.fill(false);
  }
  // Key events as a window delivers them between frames, shown through the window's latches at the next
  // poll: two presses within a frame show as two presses.
  void PressKey(int dikCode) { taps_.at(static_cast<std::size_t>(dikCode)).Press(); }
  void ReleaseKey(int dikCode) { taps_.at(static_cast<std::size_t>(dikCode)).Release(); }
  void TypeText(const std::string& text) { text_ += text; }
  // A reading without `present` after one with it is the pad being pulled out.
  void SetJoystick(const TJoystickReading& reading) {
    if (joystick_.present && !reading.present) padPulled_ = true;
    joystick_ = reading;
  }
  void SetFocus(bool focused) {
    if (focused_ && !focused) focusLost_ = true;
    focused_ = focused;
  }
  void SetMouse(const TMouseReading& reading) { mouse_ = reading; }
  void SetReady(bool ready) { ready_ = ready; }
  // The window comes back from being minimised; the device stays lost until RestoreDevice.
  void RestoreWindow() { restored_ = true; }
  void RequestQuit() { quit_ = true; }
  // The player moves or resizes the window, or switches full screen (Alt+Enter, F11).
  void SetWindowPlace(const TWindowPlace& place) { place_ = place; }
  void ToggleFullScreen();

  // The next frame (BeginFrame..EndFrame) is rendered into an 800 x 600 image.
  void CaptureNextFrame() { captureNext_ = true; }
  bool HasCapture() const { return !capture_.empty(); }
  // 800 x 600 ARGB pixels of the last captured frame, tint and rotation applied.
  const std::vector<std::uint32_t>& Capture() const { return capture_; }
  bool SaveCapturePng(const std::string& path) const;
  // The ARGB pixels of a saved capture, row by row; empty when the file cannot be read. What a
  // frame shows, whichever platform's PNG encoder wrote its bytes.
  static std::vector<std::uint32_t> ReadCapturePng(const std::string& path);

private:
  // A window shown without a place of its own has the frame's size at the desktop's corner.
  void PlaceUnplacedWindow();
  struct Impl;
  Impl* impl_ = nullptr;
  bool ready_ = false;
  bool restored_ = false;
  bool quit_ = false;
  bool padPulled_ = false;
  bool focused_ = true;
  bool focusLost_ = false;
  bool fullScreen_ = true;
  std::optional<TWindowPlace> place_;
  bool captureNext_ = false;
  bool capturing_ = false;
  std::array<bool, 256> keys_{};
  std::array<bool, 256> set_{}; // by SetKey
  std::array<TTapLatch, 256> taps_{};
  long framesShown_ = 0;
  TJoystickReading joystick_;
  TMouseReading mouse_;
  std::string text_;
  std::vector<std::uint32_t> capture_;
};
