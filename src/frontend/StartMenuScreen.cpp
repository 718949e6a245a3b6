// The start menu: new game or stage code (GameState 21).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::StartMenuScreen() {}
