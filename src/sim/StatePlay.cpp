// State JSON: what play keeps beside the player, the kind of sequence that closes an environment.
#include "form/KeshForm.h"
#include "sim/StateJson.h"

void WritePlayState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  json.Field("EndSequenceKind", form.EndSequenceKind);
}
