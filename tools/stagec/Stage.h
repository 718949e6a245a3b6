// One stage as the content tools see it: both grids at the stage's own size, the doors with their
// labels and links, and the stage's identity (environment and stage index) taken from its name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TStageId {
  int environment = 0; // 0..7
  int stageIndex = 0;  // 0..4; 2 is the treasure stage
};

// "kesh_11" .. "kesh_84" and "kesh_bonus_1" .. "kesh_bonus_8" (source stems, any case);
// throws std::runtime_error for any other name.
TStageId StageIdFromName(const std::string& stem);
std::string SourceStem(TStageId id);  // "kesh_13"
std::string BinaryStem(TStageId id);  // "Kesh_13", the file name the game loads

struct TStageDoor {
  int x = 0, y = 0;
  char label = 0;
  int link = 0; // index of the door it leads to, in scan order
};

struct TStage {
  TStageId id;
  int width = 0, height = 0;       // MapMaxX + 1, MapMaxY + 1
  std::vector<std::int32_t> tiles; // row by row
  std::vector<std::int32_t> front;
  std::vector<TStageDoor> doors;   // in the game's scan order: column by column, top to bottom

  static TStage Empty(TStageId id); // the right size for its id, all cells 0
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::int32_t Tile(int x, int y) const { return tiles[static_cast<std::size_t>(y * width + x)]; }
  std::int32_t& Tile(int x, int y) { return tiles[static_cast<std::size_t>(y * width + x)]; }
  std::int32_t Front(int x, int y) const { return front[static_cast<std::size_t>(y * width + x)]; }
  int DoorAt(int x, int y) const; // index or -1
};

bool IsDoorCell(std::int32_t value); // 90, 92, 93: the cells the game's door scan counts
