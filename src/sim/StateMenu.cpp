// State JSON: the menus' GUI: the focus, the visible pages by name, the stage code, the backdrop camera
// and, when asked, the settings the game keeps.
#include "form/KeshForm.h"
#include "sim/StateJson.h"

void WriteMenuState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options) {
  json.Field("FocusIndex", form.KeshGUI.FocusIndex);
  json.Key("VisiblePages");
  json.BeginArray();
  // The row order here fixes the order of the names in the output; a page without a row is not
  // reported.
  const std::pair<const char*, TOmegaGUIList*> pages[] = {
      {"MainMenuPage", form.MainMenuPage},     {"OptionsPage", form.OptionsPage},
      {"NameEntryPage", form.NameEntryPage},   {"SendScorePage", form.SendScorePage},
      {"SentScorePage", form.SentScorePage},   {"ScoreTablePage", form.ScoreTablePage},
      {"OnlineListPage", form.OnlineListPage}, {"ExtrasPage", form.ExtrasPage},
      {"BrowsePage", form.BrowsePage},         {"StartPage", form.StartPage},
      {"StageCodePage", form.StageCodePage},   {"DrinkBarPage", form.DrinkBarPage},
      {"ContinuePage", form.ContinuePage},     {"KeysPage", form.KeysPage}};
  for (const auto& [name, page] : pages)
    if (page != nullptr && page->Visible) json.String(name);
  json.EndArray();
  json.Field("EnteredCode", form.EnteredCode);
  json.Field("DriftDirection", form.DriftDirection);
  // Without the option the keys below are left out altogether, not written as null, so a field
  // needed in every state belongs above this line.
  if (!options.settings) return;
  json.Key("KeyBindings");
  json.BeginObject();
  // Entry i of the action table names the binding at i, so the two must keep the same order.
  for (std::size_t i = 0; i < kKeyActions.size(); ++i) json.Field(kKeyActions[i].key, form.KeyBindings[i]);
  json.EndObject();
  json.Key("PadBindings");
  json.BeginObject();
  // A pad binding is an index into kPadButtonNames and is written as that button's name, so it
  // must lie within that table.
  for (std::size_t i = 0; i < kPadActions.size(); ++i)
    json.Field(kPadActions[i].key, kPadButtonNames[form.PadBindings[i]].name);
  json.EndObject();
  json.Field("RebindingAction", form.RebindingAction);
  const TBackend& window = form.KeshScreen.Backend();
  json.Field("FullScreen", window.FullScreen());
  json.Key("WindowPlace");
  // The key is already out, so both branches must write a value: x, y, width, height in that
  // order, or null when there is no place.
  if (const std::optional<TWindowPlace> place = window.WindowPlace()) {
    json.BeginArray();
    for (const int v : {place->x, place->y, place->width, place->height}) json.Int(v);
    json.EndArray();
  } else {
    json.Null();
  }
  json.Field("SaveNotice", form.SaveNotice);
}
