// The stage map (GameState 4): where the next stage lies, before it starts.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::StageMapScreen() {}
