// The stage text format: a "tiles" grid of cell codes, an optional "front" grid, and a "doors"
// list of links by label; ';' starts a comment. See content/stages/LEGEND.md.
#pragma once
#include <string>

#include "Stage.h"

// Parses a source; the stage's id comes from the name (see StageIdFromName) and fixes the grid
// size. Throws std::runtime_error "<name>:<line>: <what>" on any fault.
TStage ParseStageText(const std::string& text, TStageId id, const std::string& sourceName);
TStage LoadStageText(const std::string& path); // id from the file's stem

// Text that parses back to the same stage: codes in aligned columns, doors labelled in scan order.
std::string FormatStageText(const TStage& stage, const std::string& headerComment);
