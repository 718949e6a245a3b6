// State JSON: the items of the stage, each with its kind and world position, in sprite-list order.
#include "core/KeshForm.h"
#include "creatures/Item.h"
#include "sim/StateJson.h"

void WriteItemState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  json.Key("Items");
  json.BeginArray();
  for (const auto& sprite : form.Keshsprite.Sprites()) {
    const auto* item = dynamic_cast<const TItem*>(sprite.get());
    if (!item || item->IsDead()) continue;
    json.BeginObject();
    json.Field("Kind", item->Kind);
    json.Field("WorldX", item->WorldX);
    json.Field("WorldY", item->WorldY);
    json.EndObject();
  }
  json.EndArray();
}
