// State JSON: the shared variables of the game core, the frame timer and the screen's missing draws.
#include <type_traits>

#include "form/KeshForm.h"
#include "sim/StateJson.h"

void WriteCoreState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options) {
  const TKeshState& s = form.S;
  json.Field("Tick", options.tick);
  VisitReportedState(s, [&json](const char* name, const auto& value) {
    if constexpr (std::is_enum_v<std::decay_t<decltype(value)>>) json.Field(name, static_cast<int>(value));
    else json.Field(name, value);
  });
  json.Field("TargetFPS", form.KeshTimer.TargetFPS);
  json.Field("MinFPS", form.KeshTimer.MinFPS);
  json.Field("MaxFPS", form.KeshTimer.MaxFPS);
  json.Field("MissingDraws", form.KeshScreen.MissingDraws());
}
