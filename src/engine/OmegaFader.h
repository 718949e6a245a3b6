// Screen fader: blends the whole frame from one colour to another, FadeSpeed progress per drawn frame.
#pragma once
#include "engine/OmegaScreen.h"

class TOmegaFader {
public:
  explicit TOmegaFader(TOmegaScreen* screen) : screen_(screen) {}

  TColor FromColor = OmegaColor(0, 0, 0, 0);
  TColor ToColor = OmegaColor(0, 0, 0, 255);
  int FadeSpeed = 1;
  bool MirrorFade = false, LoopFade = false; // mirror: back to the start after 100; loop: again


  int Progress() const { return progress_; } // 0..100
  void Reset() { progress_ = 0; backwards_ = false; }
  // Fills the frame with the colour for the current progress, then advances it.
  void Draw();
  TColor CurrentColor() const;

private:
  TOmegaScreen* screen_;
  int progress_ = 0;
  bool backwards_ = false; // MirrorFade on its way back
};
