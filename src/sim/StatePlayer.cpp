// State JSON: the player of the running stage, field by field, or null while no stage runs.
#include "form/KeshForm.h"
#include "play/Player.h"
#include "sim/StateJson.h"

void WritePlayerState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  // Written before the null test, so the key is present whether or not there is a player.
  json.Key("Player");
  const TPlayer* p = form.S.Player;
  // Null is a complete value for the key; returning here, before BeginObject, keeps the begin and
  // end calls paired.
  if (p == nullptr) {
    json.Null();
    return;
  }
  json.BeginObject();
  // Each key is a literal copy of its member's name, so renaming a member leaves the output key
  // unchanged until the string is edited too.
  json.Field("Action", p->Action);
  json.Field("PosX", p->PosX);
  json.Field("PosY", p->PosY);
  json.Field("DoorTargetX", p->DoorTargetX);
  json.Field("DoorTargetY", p->DoorTargetY);
  json.Field("Energy", p->Energy);
  json.Field("Bullets", p->Bullets);
  json.Field("Rockets", p->Rockets);
  json.Field("ClimbStepToggle", p->ClimbStepToggle);
  json.Field("JumpHeight", p->JumpHeight);
  json.Field("Facing", p->Facing);
  json.Field("LastFacing", p->LastFacing);
  json.Field("AnimFrame", p->AnimFrame);
  json.Field("RopeSide", p->RopeSide);
  json.Field("ActionTimer", p->ActionTimer);
  json.Field("StunTimer", p->StunTimer);
  json.Field("DoorTimer", p->DoorTimer);
  json.Field("NoAmmoTimer", p->NoAmmoTimer);
  json.Field("HurtTimer", p->HurtTimer);
  json.Field("ShieldTimer", p->ShieldTimer);
  json.Field("DestroyTimer", p->DestroyTimer);
  json.Field("BonusTimer", p->BonusTimer);
  json.Field("FreezeTimer", p->FreezeTimer);
  json.Field("StepCount", p->StepCount);
  json.Field("StepLimit", p->StepLimit);
  json.Field("Score", p->Score);
  json.Field("HasSilverKey", p->HasSilverKey);
  json.Field("HasGoldenKey", p->HasGoldenKey);
  json.EndObject();
}
