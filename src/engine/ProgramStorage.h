// Where the program folder's files are kept for good: on the desktop a closed file is on disk; in
// the browser the folder lives in memory and is copied into the page's storage after each write.
#pragma once

// Called after the game has written a file of the program folder (high scores, error log,
// configuration, online answers).
void ProgramFilesWritten();
