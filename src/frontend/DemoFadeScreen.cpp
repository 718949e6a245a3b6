// The return to the menu after a demo (GameState 12).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::DemoFadeScreen() {}
