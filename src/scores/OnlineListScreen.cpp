// The online high-score list (GameState 16).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::OnlineListScreen() {}

// The download is not built yet: the button does nothing.
void TKeshForm::ButtonreloadClick() {}
