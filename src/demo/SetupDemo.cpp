// SetupDemo: a random recorded stage, loaded unmirrored with its recording, handed to the stage map.
#include <exception>

#include "form/KeshForm.h"
#include "play/Player.h"
#include "world/StageTable.h"

namespace {
// Demos were recorded in environments 0..6 and stage indexes 0..3 only.
constexpr int DemoEnvironments = 7;
constexpr int DemoStages = 4;
} // namespace

void TKeshForm::SetupDemo(int environment, int stageIndex) {
  S.QuakeTimer = 0;
  Random.SeedFromClock();
  RollRandomTable();
  KillAllSprites();
  S.Player = nullptr; // freed with the other sprites

  const int chosenStage = Random(DemoStages);
  const int chosenEnvironment = Random(DemoEnvironments);
  S.StageIndex = static_cast<std::uint8_t>(stageIndex >= 0 ? stageIndex : chosenStage);
  S.Environment = static_cast<std::uint8_t>(environment >= 0 ? environment : chosenEnvironment);
  S.NextStageIndex = S.StageIndex;
  S.NextEnvironment = S.Environment;
  set_stagecolors();
  S.MapMaxX = StageMaxX(S.Environment, S.StageIndex);
  S.MapMaxY = StageMaxY(S.Environment, S.StageIndex);
  S.StagePath = StageBasePath(S.Environment, S.StageIndex);

  try {
    LoadDemo();
    S.FrameRandom = S.RandomTable[0].first;
    S.FrameLot = S.RandomTable[0].second;
    LoadStage(S.StagePath, false); // the recording was made on the unmirrored stage
    FindStartCell(true);
  } catch (const std::exception& e) {
    // Without its recording or its stage there is no demo: the menu comes back, nothing of the stage stays.
    LogException(e.what());
    KillAllSprites();
    S.ResumeState = gsMenu; // the menu's music, not the track that leads into play
    S.ScreenTimer = 1000;
    S.GameState = gsMenu;
    ShowPage(MainMenuPage);
    LoadMenuBackdrop();
    return;
  }

  TPlayer* p = CreateStagePlayer();
  p->ShieldTimer = p->DestroyTimer = p->FreezeTimer = p->BonusTimer = 0;
  p->HurtTimer = 0;
  p->Score = 0;
  S.Player = p;

  S.DemoFrame = 0;
  S.StageIndex = S.NextStageIndex;
  S.Environment = S.NextEnvironment;
  EnterStageMap(gsDemo);
}
