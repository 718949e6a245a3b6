// StartSequence: the way into the spoken sequence that closes an environment.
#include "core/KeshForm.h"

// The sequence's figures and dialogue are not built yet: only its screen is entered.
void TKeshForm::StartSequence() { S.GameState = 24; }
