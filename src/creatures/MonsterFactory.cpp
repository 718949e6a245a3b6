// CreateMonster: the one factory every monster comes from (the monster catalogue fills it).
#include "core/KeshForm.h"

// No monster kinds exist yet: every code creates nothing.
void TKeshForm::CreateMonster(std::uint8_t kind, std::int32_t x, std::int32_t y) {
  (void)kind;
  (void)x;
  (void)y;
}
