// The stage tally (GameState 2): energy and ammunition left over counted into the score.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::StageTallyScreen() {}
