// The quit confirmation during play (GameState 23).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::QuitScreen() {}
