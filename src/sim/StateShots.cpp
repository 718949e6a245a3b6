// State JSON: the shots in flight, field by field, in sprite-list order.
#include "core/KeshForm.h"
#include "creatures/Shot.h"
#include "sim/StateJson.h"

// Filters the shared sprite list down to live shots and writes each as an object of the array
// "Shots".
void WriteShotState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  json.Key("Shots");
  json.BeginArray();
  for (const auto& sprite : form.Keshsprite.Sprites()) {
    // Picks shots by class, not by name; other sprites give null. Dead shots can still be in the
    // list, hence the second test.
    const auto* shot = dynamic_cast<const TGeschoss*>(sprite.get());
    if (!shot || shot->IsDead()) continue;
    json.BeginObject();
    json.Field("Kind", shot->Kind);
    json.Field("WorldX", shot->WorldX);
    json.Field("WorldY", shot->WorldY);
    json.Field("SpeedX", shot->SpeedX);
    json.Field("SpeedY", shot->SpeedY);
    json.Field("Age", shot->Age);
    json.Field("Direction", shot->Direction);
    json.EndObject();
  }
  json.EndArray();
}
