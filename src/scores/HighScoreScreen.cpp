// The local high-score table (GameState 6).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::HighScoreScreen() {}
