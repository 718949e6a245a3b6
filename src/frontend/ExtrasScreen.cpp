// The extras menu (GameState 17): bestiary, credits, item guide.
#include "form/KeshForm.h"

void TKeshForm::ExtrasScreen() {
  const std::vector<TOmegaButton*> buttons(ExtrasButtons.begin(), ExtrasButtons.end());
  MenuInput(buttons);
  DrawMenuFrame(*ExtrasPage, buttons);
}
