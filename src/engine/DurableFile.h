// Replacing a file so that a crash, a full disk or a power loss leaves either the old or the new file.
#pragma once
#include <string>
#include <string_view>

// Writes `bytes` to path + ".new", flushes it to the disk, moves it over `path` and flushes the
// folder, so that the move itself survives a power loss. False when any step fails; the old file
// is then as it was and no ".new" file is left behind.
bool ReplaceFileDurably(const std::string& path, std::string_view bytes);
