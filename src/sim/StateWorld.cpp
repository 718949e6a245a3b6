// State JSON: the loaded stage's start cell, doors and colour, and with --grid its three grids row by row.
#include "form/KeshForm.h"
#include "sim/StateJson.h"

namespace {
void WriteGrid(TKeshForm& form, TJsonWriter& json, const char* name, const TCellGrid& grid) {
  json.Key(name);
  json.BeginArray();
  for (int y = 0; y <= form.S.MapMaxY; ++y) {
    json.BeginArray();
    for (int x = 0; x <= form.S.MapMaxX; ++x) json.Int(grid.At(x, y));
    json.EndArray();
  }
  json.EndArray();
}
} // namespace

void WriteWorldState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options) {
  json.Field("StartCellX", form.StartCellX);
  json.Field("StartCellY", form.StartCellY);
  json.Key("StageTint");
  json.BeginArray();
  for (std::uint8_t channel : form.S.StageTint) json.Int(channel);
  json.EndArray();
  json.Field("DoorCount", form.DoorCount);
  // The doors in use, by index: where each stands and which door it leads to.
  json.Key("DoorTable");
  json.BeginArray();
  for (int i = 0; i < form.DoorCount; ++i) {
    const TDoorRecord& door = form.DoorTable[static_cast<std::size_t>(i)];
    json.BeginObject();
    json.Field("X", door.X);
    json.Field("Y", door.Y);
    json.Field("Link", door.Link);
    json.EndObject();
  }
  json.EndArray();
  if (!options.grid) return;
  WriteGrid(form, json, "TileGrid", form.TileGrid);
  WriteGrid(form, json, "FrontGrid", form.FrontGrid);
  WriteGrid(form, json, "VariantGrid", form.VariantGrid);
}
