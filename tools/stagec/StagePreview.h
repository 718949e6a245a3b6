// Renders a whole stage into one PNG: the real tile art when the image lists are at hand
// (grafix/ beside the game), else a schematic in flat colours; spawns and doors are labelled.
#pragma once
#include <string>

#include "Stage.h"

// artDir: the folder holding imagelistwall.oil and imagelistvorder.oil, or empty for the schematic.
// Throws std::runtime_error when the PNG cannot be written or an image list is unreadable.
void RenderStagePreview(const TStage& stage, const std::string& artDir, const std::string& pngPath);
