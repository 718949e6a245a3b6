// Start-up of the sound effects, music and speech.
#include "core/KeshForm.h"

// Not built yet: no sound list to load.
void TKeshForm::InitializeSound() {}

// Not built yet: no music or speech items to open.
void TKeshForm::InitializeMedia() {}
