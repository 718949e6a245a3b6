// State JSON: the local high-score table, the texts of the name-entry fields and of the last entry, the server's answer.
#include "form/KeshForm.h"
#include "sim/StateJson.h"

void WriteScoreState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  json.Key("HighScoreTable");
  json.BeginArray();
  for (const HighScoreEntry& e : form.HighScoreTable) {
    json.BeginObject();
    json.Field("Score", e.Score);
    json.Field("Name", e.Name);
    json.Field("Statement", e.Statement);
    json.EndObject();
  }
  json.EndArray();
  if (form.NameEdit != nullptr) json.Field("NameEdit", form.NameEdit->Text);
  if (form.StatementEdit != nullptr) json.Field("StatementEdit", form.StatementEdit->Text);
  json.Field("EnteredName", form.EnteredName);
  json.Field("EnteredStatement", form.EnteredStatement);
  json.Field("ServerMessage", form.ServerMessage);
}
