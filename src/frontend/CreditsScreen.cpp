// The credits (GameState 8).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::CreditsScreen() {}
