// The GUI pages of the front end, built once at start-up.
#include "core/KeshForm.h"

// Not built yet: there are no pages.
void TKeshForm::BuildMenuPages() {}
