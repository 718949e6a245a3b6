// The 800 x 600 frame the game draws into, presented with tint and rotation; records every draw.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/DrawRecord.h"

class TOmegaScreen {
public:
  explicit TOmegaScreen(std::unique_ptr<TBackend> backend);
  ~TOmegaScreen();

  // Properties set before Initialize.
  int Width = 800, Height = 600;
  bool FullScreen = true;
  int Bpp = 32;
  bool VSync = false;
  int RenderMode = 0; // 0 hardware, 1 software, 2 reference
  bool ZBuffer = true;
  bool WholeMultiples = false; // in a larger window: whole multiples of the frame only, nearest sampling
  std::string IconFile;        // the window's icon (a PNG); none when empty
  std::vector<std::string> ControllerMappingFiles; // read by the window before its pads open
  std::optional<TWindowPlace> WindowPlace; // where the window opens when it is not full screen
  // Screen-wide tint (each 0..255) and rotation in degrees about the centre, applied at EndScene.
  std::uint8_t Red = 255, Green = 255, Blue = 255, Alpha = 255;
  float Rotation = 0;

  bool Initialize();
  bool IsReady() const;
  void RestoreDevice();

  void ResetViewport();
  void SetViewport(const TRectI& rect);
  void BeginScene();
  void Clear(TColor color);
  // Ends the scene: BeforePresent draws over everything the scene drew, then the frame is shown.
  void EndScene();
  std::function<void()> BeforePresent;
  void FillRect(const TRectI& rect, TColor color, int blend = bmKeep);

  // The current blend mode that a draw with blend -1 uses; every draw with a mode of its own sets it.
  void SetBlendMode(int mode);
  int BlendMode() const { return blendMode_; }
  // Resolves -1 to the current mode.
  int EffectiveBlend(int blend) const { return blend < 0 ? blendMode_ : blend; }

  // Every image and text draw passes through here: recorded, then drawn.
  void Submit(const TDrawCall& call, TTextureId tex, const TQuad& quad);
  void RecordOnly(const TDrawCall& call);

  // Recording: the frame being drawn and the last presented one.
  bool Recording = true;
  const TFrameRecord& CurrentFrame() const { return current_; }
  const TFrameRecord& LastFrame() const { return last_; }
  // Draws that named an image or pattern the list lacks, since start.
  long MissingDraws() const { return missingDraws_; }
  void CountMissingDraw() { ++missingDraws_; }
  long FramesPresented() const { return framesPresented_; }

  TBackend& Backend() { return *backend_; }
  const TBackend& Backend() const { return *backend_; }

private:
  std::unique_ptr<TBackend> backend_;
  int blendMode_ = bmNormal;
  bool hasViewport_ = false; // a viewport outlives the scene it was set in
  TRectI viewport_;
  bool initialized_ = false;
  bool inScene_ = false;
  TFrameRecord current_;
  TFrameRecord last_;
  long missingDraws_ = 0;
  long framesPresented_ = 0;
};
