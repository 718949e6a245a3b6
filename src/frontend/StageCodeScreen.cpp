// The stage-code entry (GameState 11).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::StageCodeScreen() {}
