// Name entry for the high-score table (GameState 7).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::NameEntryScreen() {}

// The table is not built yet: the OK button does nothing.
void TKeshForm::ButtonEditClick() {}
