// State JSON: the items, shots and monsters of the stage, each with its kind, world position and other fields.
#include "creatures/Item.h"
#include "creatures/Monster.h"
#include "creatures/Shot.h"
#include "form/KeshForm.h"
#include "sim/StateJson.h"

namespace {
// An array under key of every live sprite of class T, in sprite-list order, written field by field.
template <class T, class F> void WriteSprites(TKeshForm& form, TJsonWriter& json, const char* key, F fields) {
  // The key goes out before any sprite is looked at, so a stage without a match still gets its
  // key, with an empty array.
  json.Key(key);
  json.BeginArray();
  for (const auto& sprite : form.Keshsprite.Sprites()) {
    const auto* s = dynamic_cast<const T*>(sprite.get());
    // The cast lets through T and classes derived from it and gives null for other sprites; the
    // null test comes first because IsDead is called through that pointer.
    if (!s || s->IsDead()) continue;
    json.BeginObject();
    json.Field("Kind", s->Kind);
    json.Field("WorldX", s->WorldX);
    json.Field("WorldY", s->WorldY);
    // Runs while the object is still open, so the callback's fields follow the three shared ones,
    // and it must close whatever it opens itself.
    fields(*s);
    json.EndObject();
  }
  json.EndArray();
}
} // namespace

void WriteItemState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  WriteSprites<TItem>(form, json, "Items", [](const TItem&) {});
}

void WriteShotState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  // The callback receives only the shot, so it captures the writer by reference and adds to the
  // object that WriteSprites has opened.
  WriteSprites<TGeschoss>(form, json, "Shots", [&json](const TGeschoss& shot) {
    json.Field("SpeedX", shot.SpeedX);
    json.Field("SpeedY", shot.SpeedY);
    json.Field("Age", shot.Age);
    json.Field("Direction", shot.Direction);
  });
}

void WriteMonsterState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  WriteSprites<TMonster>(form, json, "Monsters", [&json](const TMonster& m) {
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
  });
}
