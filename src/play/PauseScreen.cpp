// Pause (GameState 22): the stage stands still while the view swings.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::PauseScreen() {}
