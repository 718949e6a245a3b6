// CreateItem: the one factory every item comes from (the item catalogue fills it).
#include "core/KeshForm.h"

// No item kinds exist yet: every code creates nothing.
void TKeshForm::CreateItem(std::int32_t x, std::int32_t y, std::uint8_t kind) {
  (void)x;
  (void)y;
  (void)kind;
}
