// The game's state as one JSON object, by the names the game uses; each subsystem writes its own section.
#pragma once
#include <string>

#include "sim/JsonWriter.h"

class TKeshForm;

struct TStateOptions {
  bool grid = false; // add "TileGrid"
  bool settings = false; // add the kept settings (StateMenu.cpp)
  long tick = 0;     // ticks run so far
};

// One object: every section of the table in StateJson.cpp, in order.
std::string StateJson(TKeshForm& form, const TStateOptions& options);

// The sections. A subsystem adds what it builds in its own function (one file each) and, for a
// new function, one row of the section table.
void WriteCoreState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WritePlayerState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WritePlayState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WriteSpriteState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WriteItemState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WriteShotState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WriteMonsterState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WriteMenuState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WriteScoreState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
void WriteWorldState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options);
