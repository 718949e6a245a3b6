// The intro (GameState 25), the first screen after start-up.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::IntroScreen() {}
