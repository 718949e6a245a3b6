// The spoken sequence after the intro and between environments (GameState 24).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::SequenceScreen() {}
