// TShowMonster: a creature walking or climbing along the screen edges behind the menus.
#pragma once
#include <cstdint>

#include "engine/OmegaSprite.h"

class TShowMonster : public TSprite {
public:
  using TSprite::TSprite;
  std::uint8_t ShowDirection = 0;   // 0 up, 1 down, 2 right, 3 left
  std::uint8_t ShowMirror = 2;      // 0 climber on the left edge, 1 on the right edge, 2 walker
  std::uint8_t ShowMonsterKind = 0; // a monster kind code
  std::uint8_t ShowFrameDelay = 1;  // frames per animation step, 1..3
  std::uint8_t ShowTick = 0;
  std::uint8_t ShowAnim = 0;        // 0..21; the pattern is ShowAnim div 3

  void DoMove(float moveCount) override;
  void DoDraw() override;
};

// The monster-list image and animation delay of a kind the backdrop shows; false for any other kind.
struct TShowLook {
  int image = 0;
  std::uint8_t frameDelay = 1;
  bool ghostly = false; // drawn additive at alpha 130, above the others, without a shadow
};
bool ShowLookOf(std::uint8_t kind, TShowLook& look);
