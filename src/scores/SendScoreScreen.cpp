// The offer to send the score to the online list (GameState 13).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::SendScoreScreen() {}

// Sending is not built yet: the button does nothing.
void TKeshForm::ButtonSendClick() {}
