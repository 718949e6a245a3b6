// The stage title and its world and stage line, fading over the first 450 frames of a stage.
#include <string>

#include "form/KeshForm.h"

namespace {
constexpr const char* kFindTheExit = "FIND THE EXIT";
// By environment (row) and stage index (column); the cells that have no title of their own show the default.
constexpr const char* kStageTitles[8][5] = {
    {"THE BEGINNING", "HEADACHE", "1ST TREASURE ROOM", "KESH CHAINSAW MASSACRE", "WATCH WILD WORMS"},
    {"CANNONBALL", "THE DOORS", "2ND TREASURE ROOM", "SPIKES AHEAD", "DINOSAURS REVENGE"},
    {kFindTheExit, "FROGGER", "3RD TREASURE ROOM", "COLLECT THE KEYS", "ARACHNOPHOBIA"},
    {"OH MUMMY", kFindTheExit, "4TH TREASURE ROOM", "LOTS OF TREASURES", "LORD OF THE FLAMES"},
    {"MONEY ON THE ROPE", "GHOSTS N DOORS", "5TH TREASURE ROOM", "THE ONLY WAY IS UP", "FINDING EXIT"},
    {"ANTS N MUMMIES", "SHOOT EM ALL", "6TH TREASURE ROOM", "LOTS OF GHOSTS", "DOORS EVERYWHERE"},
    {"MUMMY HALLS", "KNOCKED AROUND", "7TH TREASURE ROOM", "JURASSIC KESH", "CONFUSION"},
    {"FIND A SHORTCUT", "ANTS ANTS ANTS", "LAST TREASURE ROOM", "NEARLY DONE", "THE LAST ONE"},
};
} // namespace

std::string TKeshForm::StageTitle(int environment, int stageIndex) {
  // The exit of the last stage names the environment after the last for one frame.
  if (environment < 0 || environment > 7 || stageIndex < 0 || stageIndex > 4) return kFindTheExit;
  return kStageTitles[environment][stageIndex];
}

void TKeshForm::DrawStageTitle(int environment, int stageIndex) {
  const auto alpha = static_cast<std::uint8_t>(255 - S.ScreenTimer / 2);
  const TColor bright = environment == 1 ? OmegaColor(255, 255, 0, alpha) : OmegaColor(255, 255, 255, alpha);
  const auto line = [&](const std::string& text, float y) {
    const float x = 290.0f - 10.0f * static_cast<float>(text.size());
    KeshBMPfont.TextOutEx(x - 2, y - 2, bmNormal, text, OmegaColor(0, 0, 0, 110), 2, 2);
    KeshBMPfont.TextOutEx(x, y, bmNormal, text, bright, 2, 2);
  };
  line(StageTitle(environment, stageIndex), 340);
  line("WORLD " + std::to_string(environment + 1) + "   STAGE " + std::to_string(stageIndex + 1), 370);
}
