// CreateShot: the one factory every rifle bullet, rocket, fireball and spell comes from.
#include "core/KeshForm.h"

// No shot kinds exist yet: every shot creates nothing.
void TKeshForm::CreateShot(std::uint8_t kind, std::uint8_t direction, float x, float y) {
  (void)kind;
  (void)direction;
  (void)x;
  (void)y;
}
