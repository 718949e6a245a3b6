// TText: score popups, rising credit lines and the drifting lines of the score tables.
#pragma once
#include <cstdint>
#include <string>

#include "engine/OmegaSprite.h"

class TStageServices;

class TText : public TSprite {
public:
  enum : std::int32_t { CreditLine = 0, Popup = 1, DriftingLine = 2 };

  TText(TOmegaSprite* engine, TStageServices& stage, std::int32_t mode, std::string text);

  float WorldX = 0, WorldY = 0;
  float SpeedX = 0, SpeedY = 0;
  float TargetX = 0, TargetY = 0;
  std::int32_t Age = 0;
  std::int32_t Mode = 0;
  std::string Text;

  void DoMove(float moveCount) override;
  void DoDraw() override;

private:
  TStageServices& stage_;
};
