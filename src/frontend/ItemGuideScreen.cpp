// The item guide (GameState 20).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::ItemGuideScreen() {}
