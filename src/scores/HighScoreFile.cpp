// The local high-score file in ProgramFolder.
#include "core/KeshForm.h"

// Not built yet: the table stays empty.
void TKeshForm::LoadHighScores() {}
