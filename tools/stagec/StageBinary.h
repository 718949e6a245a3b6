// The game's three stage files (".lab", ".fro", ".dor"), written from and read back into a TStage.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Stage.h"

struct TStageFiles {
  std::vector<std::uint8_t> lab, fro, dor;
};

// Throws std::runtime_error when the stage cannot be stored (more doors than the table holds).
TStageFiles EncodeStage(const TStage& stage);
// Throws when the files hold something the text format cannot say: cells outside the stage's
// size, door records that disagree with the door cells, links to no door, stray bytes.
TStage DecodeStage(const TStageFiles& files, TStageId id);

// base: a path without extension, e.g. ".../Level/Kesh_11".
void WriteStageFiles(const TStageFiles& files, const std::string& base);
TStageFiles ReadStageFiles(const std::string& base);
