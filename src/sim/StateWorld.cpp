// State JSON: the tile grid of the loaded stage, row by row, when asked for.
#include "core/KeshForm.h"
#include "sim/StateJson.h"

void WriteWorldState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options) {
  if (!options.grid) return;
  json.Key("TileGrid");
  json.BeginArray();
  for (int y = 0; y <= form.S.MapMaxY; ++y) {
    json.BeginArray();
    for (int x = 0; x <= form.S.MapMaxX; ++x) json.Int(form.TileGrid.At(x, y));
    json.EndArray();
  }
  json.EndArray();
}
