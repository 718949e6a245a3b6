// The extras menu (GameState 17).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::ExtrasScreen() {}
