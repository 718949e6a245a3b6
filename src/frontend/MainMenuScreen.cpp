// The main menu (GameState 0): buttons over the drifting backdrop and its attract cycle.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::MainMenuScreen() {}
