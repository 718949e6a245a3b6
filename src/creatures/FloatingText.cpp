// TText's movement and drawing, the three ways of making one, and the sweep that removes them all.
#include "creatures/FloatingText.h"

#include <algorithm>
#include <utility>

#include "core/StageServices.h"
#include "engine/OmegaBitmapFont.h"

namespace {
constexpr TColor TextColor(int alpha) { return OmegaColor(255, 255, 55, alpha < 0 ? 0 : alpha > 255 ? 255 : alpha); }
constexpr int CreditLineLife = 750, PopupLife = 99;

// Credit lines and popups start at a screen point and then move in the world.
TText* StartAt(TText* t, const TKeshState& s, float x, float y, float speedX, float speedY) {
  t->WorldX = x + static_cast<float>(s.ScrollX);
  t->WorldY = y + static_cast<float>(s.ScrollY);
  t->X = x;
  t->Y = y;
  t->SpeedX = speedX;
  t->SpeedY = speedY;
  return t;
}
} // namespace

TText::TText(TOmegaSprite* engine, TStageServices& stage, std::int32_t mode, std::string text)
    : TSprite(engine), Mode(mode), Text(std::move(text)), stage_(stage) {
  Name = "Text";
  // The text is drawn with the font; the image only gives the sprite a small box.
  ImageList = &stage.InterfaceImages();
  ImageIndex = 5;
  AnimPos = 0;
  Width = Height = 10;
  BlendMode = bmAlphaAdd;
  Collisioned = false;
}

void TText::DoMove(float moveCount) {
  (void)moveCount;
  const TKeshState& s = stage_.S;
  if (Mode == DriftingLine) {
    // Four pixels a frame: a target off the 4-pixel grid makes the line jitter about it.
    if (X < TargetX) X += 4;
    else if (X > TargetX) X -= 4;
    if (Y < TargetY) Y += 4;
    else if (Y > TargetY) Y -= 4;
  } else {
    WorldX += SpeedX;
    WorldY += SpeedY;
    X = WorldX - static_cast<float>(s.ScrollX);
    Y = WorldY - static_cast<float>(s.ScrollY);
  }
  ++Age;
  if (Y > 640 || Y < -40 || (Mode == CreditLine && Age > CreditLineLife) || (Mode == Popup && Age > PopupLife))
    Dead();
}

void TText::DoDraw() {
  const TKeshState& s = stage_.S;
  if (Mode != DriftingLine) {
    X = WorldX - static_cast<float>(s.ScrollX) + static_cast<float>(s.PlayerDeltaX);
    Y = WorldY - static_cast<float>(s.ScrollY) + static_cast<float>(s.PlayerDeltaY);
  }
  TOmegaBitmapFont& font = stage_.TextFont();
  // A credit line spins in over its first 180 frames.
  font.CharRotation = Mode == CreditLine && Age <= 179 ? static_cast<float>(2 * Age) : 0.0f;
  if (Mode == CreditLine) font.TextOutEx(X, Y, bmAlphaAdd, Text, TextColor(255 - Age / 3), 2, 2);
  else if (Mode == Popup) font.TextOutEx(X, Y, bmAlphaAdd, Text, TextColor(200 - 2 * Age), 1, 1);
  else font.TextOutEx(X + 4, Y - 2, bmAlphaAdd, Text, TextColor(std::min(Age, 255)), 1, 1);
  font.CharRotation = 0;
}

TText* TStageServices::CreateCreditLine(const std::string& text, float x, float y, float speedX, float speedY) {
  return StartAt(Sprites().Create<TText>(10, *this, TText::CreditLine, text), S, x, y, speedX, speedY);
}

TText* TStageServices::CreatePopup(int mode, float x, float y, float speedX, float speedY, const std::string& text) {
  return StartAt(Sprites().Create<TText>(5, *this, mode, text), S, x, y, speedX, speedY);
}

TText* TStageServices::CreateDriftingLine(const std::string& text, float targetX, float targetY) {
  TText* t = Sprites().Create<TText>(10, *this, TText::DriftingLine, text);
  t->Additive = true;
  t->TargetX = targetX;
  t->TargetY = targetY;
  t->X = static_cast<float>(4 * Random(200));
  t->Y = Random(2) == 0 ? 600.0f : 0.0f;
  return t;
}

void TStageServices::RemoveFloatingTexts() {
  for (const auto& sprite : Sprites().Sprites())
    if (sprite->Name == "Text") sprite->Dead();
}
