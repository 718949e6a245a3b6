// State JSON: the menus' GUI: the focus, the visible pages by name, the stage code and the backdrop camera.
#include "form/KeshForm.h"
#include "sim/StateJson.h"

void WriteMenuState(TKeshForm& form, TJsonWriter& json, const TStateOptions&) {
  json.Field("FocusIndex", form.KeshGUI.FocusIndex);
  json.Key("VisiblePages");
  json.BeginArray();
  const std::pair<const char*, TOmegaGUIList*> pages[] = {
      {"MainMenuPage", form.MainMenuPage},     {"OptionsPage", form.OptionsPage},
      {"NameEntryPage", form.NameEntryPage},   {"SendScorePage", form.SendScorePage},
      {"SentScorePage", form.SentScorePage},   {"ScoreTablePage", form.ScoreTablePage},
      {"OnlineListPage", form.OnlineListPage}, {"ExtrasPage", form.ExtrasPage},
      {"BrowsePage", form.BrowsePage},         {"StartPage", form.StartPage},
      {"StageCodePage", form.StageCodePage},   {"DrinkBarPage", form.DrinkBarPage},
      {"ContinuePage", form.ContinuePage}};
  for (const auto& [name, page] : pages)
    if (page != nullptr && page->Visible) json.String(name);
  json.EndArray();
  json.Field("EnteredCode", form.EnteredCode);
  json.Field("DriftDirection", form.DriftDirection);
}
