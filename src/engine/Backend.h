// The seam between the engine and a platform: a window with a renderer (SDL2) or none (headless).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawRecord.h"
#include "engine/OmegaTypes.h"

using TTextureId = int; // 0 is no texture

// Where the window stands on the desktop and its size when it is not full screen.
struct TWindowPlace {
  int x = 0, y = 0, width = 800, height = 600;
  bool operator==(const TWindowPlace&) const = default;
};

struct TScreenSettings {
  int width = 800, height = 600;
  bool fullScreen = true; // desktop full screen, never a video-mode change
  int bpp = 32;
  bool vsync = false;
  int renderMode = 0;     // 0 GPU, 1 software, 2 reference (software here)
  bool wholeMultiples = false; // scale the frame only by whole multiples (sharp pixels), else as large as fits
  std::string caption = "Keshvale";
  std::string iconFile; // a PNG the window shows as its icon; none when empty
  // Controller mapping files (one mapping a line, as SDL's database), read before the pads open; later ones win.
  std::vector<std::string> controllerMappingFiles;
  std::optional<TWindowPlace> windowPlace; // none: the frame's size, centred
};

// One textured quad in frame coordinates, everything already resolved.
struct TQuad {
  TRectI src;                  // pixels of the texture
  float x = 0, y = 0;          // top-left corner before rotation
  float w = 0, h = 0;          // size after scaling
  float angle = 0;             // degrees, clockwise, about (x + cx * w, y + cy * h)
  float cx = 0.5f, cy = 0.5f;
  bool mirrorX = false, mirrorY = false;
  TColor color = clWhite;      // modulation with alpha
  int blend = bmNormal;        // bmNormal or additive (1 and 2 add alike)
};

// Raw joystick reading: axes scaled to -1000..1000, buttons counted from 0 (a mapped pad's by TPadButton).
struct TJoystickReading {
  bool present = false;
  int x = 0, y = 0;
  std::uint32_t buttons = 0;
};

struct TMouseReading {
  int x = 0, y = 0; // in 800 x 600 frame coordinates
  bool left = false;
};

class TBackend {
public:
  virtual ~TBackend() = default;

  virtual bool Initialize(const TScreenSettings& settings) = 0;
  virtual bool IsReady() const = 0;
  virtual void RestoreDevice() = 0;
  virtual bool Headless() const = 0;

  // Pixels are 32-bit ARGB (the TColor packing), row by row. They are borrowed: the caller keeps them
  // unchanged until DestroyTexture (a renderer made anew after a device reset takes them again).
  virtual TTextureId CreateTexture(int w, int h, const std::uint32_t* argb) = 0;
  // As CreateTexture, with the pixels made each time a renderer takes them (first drawn, and on a renderer
  // made anew) and dropped once they are on it; no pixels, no texture.
  virtual TTextureId CreateTextureOnDemand(int w, int h, std::function<std::vector<std::uint32_t>()> make) = 0;
  virtual void DestroyTexture(TTextureId id) = 0;

  virtual void BeginFrame() = 0;
  virtual void Clear(TColor color) = 0;
  virtual void DrawQuad(TTextureId tex, const TQuad& quad) = 0;
  virtual void FillRect(const TRectI& rect, TColor color, int blend) = 0;
  virtual void SetViewport(const TRectI* rect) = 0; // null: whole frame
  // Presents the frame with the screen-wide tint and rotation applied.
  virtual void EndFrame(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float rotation) = 0;

  // System events: window, keyboard, text, controllers.
  virtual void PumpEvents() = 0;
  virtual bool QuitRequested() const = 0;
  // Keys held, indexed by DirectInput keyboard code (0..255).
  virtual const std::array<bool, 256>& Keys() const = 0;
  // The pad in use: the one last pressed, else the first connected; none present when no pad is.
  virtual TJoystickReading Joystick() const = 0;
  // True once after the pad in use was disconnected (another connected pad then takes its place).
  virtual bool TakePadPulled() { return false; }
  // False while the window has lost the keyboard focus to another window.
  virtual bool HasFocus() const { return true; }
  // True once after the window lost the focus, even if it has it again (minimised and restored).
  virtual bool TakeFocusLost() { return false; }
  virtual TMouseReading Mouse() const = 0;
  virtual std::string TakeText() = 0; // characters typed since the last call
  virtual void Minimize() = 0;
  // True once after the window came back from being minimised (the application's restore event).
  virtual bool TakeRestored() { return false; }
  virtual void SetMousePosition(int x, int y) = 0;
  // Whether the window is in full screen now (the player may switch it at any time).
  virtual bool FullScreen() const = 0;
  // The window's place when it is not full screen; none until it has been shown in a window.
  virtual std::optional<TWindowPlace> WindowPlace() const = 0;
  // An error the player must see (a message box); headless it goes nowhere but the log.
  virtual void ShowMessage(const std::string& title, const std::string& text) { (void)title; (void)text; }
  // Which renderer draws the frames, for logs and benchmarks.
  virtual std::string RendererName() const { return "headless"; }
};

std::unique_ptr<TBackend> CreateSdlBackend();
