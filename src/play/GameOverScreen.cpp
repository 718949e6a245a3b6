// Game over (GameState 5): the stage runs on behind the dead player, then fades out.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::GameOverScreen() {}
