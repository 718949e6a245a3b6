// What one draw call asked for, as the screen records it for tests and frame capture.
#pragma once
#include <string>
#include <vector>

#include "engine/OmegaTypes.h"

struct TDrawCall {
  enum class Kind { Image, Text, Clear, Fill };
  Kind kind = Kind::Image;
  std::string list;   // image-list name (or font name for text)
  int image = 0;      // image index in the list
  int pattern = 0;    // pattern asked for (before clamping)
  float x = 0, y = 0; // top-left corner on screen
  TColor color = clWhite; // colour with alpha
  int blend = bmNormal;   // effective blend mode (never -1)
  bool additive = false;
  float scaleX = 1, scaleY = 1;
  float angle = 0;              // degrees, clockwise
  float centerX = 0.5f, centerY = 0.5f; // rotation centre as fractions of the image
  bool mirrorX = false, mirrorY = false;
  std::string text;             // Text calls: the string drawn
  TRectI rect;                  // Fill calls: the rectangle filled; cropped images: the part shown
  bool missing = false;         // named an image that the list lacks (drawn as nothing)
};

// One frame's calls between BeginScene and EndScene.
struct TFrameRecord {
  std::vector<TDrawCall> calls;
  std::uint8_t red = 255, green = 255, blue = 255; // screen tint at EndScene
  float rotation = 0;                               // screen rotation at EndScene
};
