// One contact sheet of many stage previews, to look over a whole set of stages at once.
#pragma once
#include <string>
#include <vector>

// Lays the PNGs out `columns` to a row, each scaled into the same square and named by its file stem.
// Throws std::runtime_error when a preview cannot be read or the sheet cannot be written.
void WriteContactSheet(const std::vector<std::string>& previews, int columns, const std::string& pngPath);
