// The fade from the menu into a new stage, the score table or the demo (GameState 10).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::MenuFadeScreen() {}
