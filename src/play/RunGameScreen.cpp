// The running stage (GameState 1, and 15 for demo playback): one game frame per tick.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::RunGameScreen() {}
