// The fade back into the menu after the Back button (GameState 14).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::BackFadeScreen() {}
