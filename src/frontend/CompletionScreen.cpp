// The completion screen after the last environment (GameState 27).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::CompletionScreen() {}
