// State JSON: the sprite list, counted in total and by sprite name.
#include <map>

#include "form/KeshForm.h"
#include "sim/StateJson.h"

void WriteSpriteState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  std::map<std::string, int> byName; // sorted, so equal runs print equal text
  for (const auto& sprite : form.Keshsprite.Sprites()) ++byName[sprite->Name];
  json.Key("Sprites");
  json.BeginObject();
  json.Field("Count", form.Keshsprite.Count());
  json.Key("ByName");
  json.BeginObject();
  for (const auto& [name, count] : byName) json.Field(name, count);
  json.EndObject();
  json.EndObject();
}
