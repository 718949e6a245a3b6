// Music selection by screen.
#include "core/KeshForm.h"

// Not built yet: no music plays.
void TKeshForm::PlayMusic(bool restart) { (void)restart; }
