// State JSON: every monster of the sprite list in list order, field by field.
#include "core/KeshForm.h"
#include "creatures/Monster.h"
#include "sim/StateJson.h"

// Walks the whole sprite list and writes one object per monster into the array "Monsters", which
// stays empty when there are none. Unlike WriteShotState it does not ask IsDead, so a monster is
// reported as long as it is in the list.
void WriteMonsterState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  json.Key("Monsters");
  json.BeginArray();
  for (const auto& sprite : form.Keshsprite.Sprites()) {
    if (sprite->Name != "monster") continue;
    // The cast is unchecked and rests on the name alone: a sprite of another class named "monster"
    // would be read as a TMonster, which is undefined behaviour.
    const auto& m = static_cast<const TMonster&>(*sprite);
    json.BeginObject();
    json.Field("Kind", m.Kind);
    json.Field("WorldX", m.WorldX);
    json.Field("WorldY", m.WorldY);
    json.Field("Busy", m.Busy);
    json.Field("ScoreValue", m.ScoreValue);
    json.Field("Serial", m.Serial);
    json.Field("HitTimer", m.HitTimer);
    json.Field("Phase", m.Phase);
    json.Field("Counter", m.Counter);
    json.Field("Energy", m.Energy);
    json.Field("Direction", m.Direction);
    json.Field("AnimCounter", m.AnimCounter);
    json.Field("Side", m.Side);
    json.Field("TickCounter", m.TickCounter);
    json.Field("TickPeriod", m.TickPeriod);
    json.Field("AwardScore", m.AwardScore);
    json.Field("Image", m.ImageIndex);
    json.Field("Pattern", m.Pattern());
    json.Field("Alpha", m.Alpha);
    json.Field("Collisioned", m.Collisioned);
    json.EndObject();
  }
  json.EndArray();
}
