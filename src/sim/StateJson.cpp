// The state object: the table of sections, written in order into one JSON object.
#include "sim/StateJson.h"

namespace {
using TStateSection = void (*)(TKeshForm&, TJsonWriter&, const TStateOptions&);

constexpr TStateSection kSections[] = {
    WriteCoreState,   // screen flow, stage, random, score, settings, timer, MissingDraws
    WritePlayerState, // "Player"
    WritePlayState,   // EndSequenceKind
    WriteSpriteState, // "Sprites"
    WriteItemState,   // "Items"
    WriteShotState,   // "Shots"
    WriteMonsterState, // "Monsters"
    WriteMenuState,   // FocusIndex, VisiblePages, EnteredCode, DriftDirection
    WriteScoreState,  // HighScoreTable, NameEdit, StatementEdit, EnteredName, EnteredStatement
    WriteWorldState,  // "TileGrid" with --grid
};
} // namespace

std::string StateJson(TKeshForm& form, const TStateOptions& options) {
  TJsonWriter json;
  json.BeginObject();
  for (const TStateSection section : kSections) section(form, json, options);
  json.EndObject();
  return json.Text();
}
