// On the desktop a written and closed file is already where it stays: nothing more to do.
#include "engine/ProgramStorage.h"

void ProgramFilesWritten() {}
