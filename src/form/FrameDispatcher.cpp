// The frame dispatcher: one tick advances the shared counters and runs the screen of GameState.
#include <array>
#include <exception>

#include "form/KeshForm.h"

namespace {
using TScreenHandler = void (TKeshForm::*)();

struct TScreenRow {
  TGameState state;
  TScreenHandler handler;
};

// Every GameState that has a screen; states 1 and 15 share the running stage.
constexpr TScreenRow kScreens[] = {
    {gsMenu, &TKeshForm::MainMenuScreen},
    {gsPlay, &TKeshForm::RunGameScreen},
    {gsTally, &TKeshForm::StageTallyScreen},
    {gsOverviewMap, &TKeshForm::OverviewMapScreen},
    {gsStageMap, &TKeshForm::StageMapScreen},
    {gsGameOver, &TKeshForm::GameOverScreen},
    {gsScoreTable, &TKeshForm::HighScoreScreen},
    {gsNameEntry, &TKeshForm::NameEntryScreen},
    {gsCredits, &TKeshForm::CreditsScreen},
    {gsOptions, &TKeshForm::OptionsScreen},
    {gsMenuFade, &TKeshForm::MenuFadeScreen},
    {gsStageCode, &TKeshForm::StageCodeScreen},
    {gsDemoFade, &TKeshForm::DemoFadeScreen},
    {gsSendScore, &TKeshForm::SendScoreScreen},
    {gsBackFade, &TKeshForm::BackFadeScreen},
    {gsDemo, &TKeshForm::RunGameScreen},
    {gsOnlineList, &TKeshForm::OnlineListScreen},
    {gsExtras, &TKeshForm::ExtrasScreen},
    {gsBestiary, &TKeshForm::BestiaryScreen},
    {gsItemGuide, &TKeshForm::ItemGuideScreen},
    {gsStartMenu, &TKeshForm::StartMenuScreen},
    {gsPause, &TKeshForm::PauseScreen},
    {gsQuit, &TKeshForm::QuitScreen},
    {gsSequence, &TKeshForm::SequenceScreen},
    {gsIntro, &TKeshForm::IntroScreen},
    {gsCompletion, &TKeshForm::CompletionScreen},
    {gsKeys, &TKeshForm::KeysScreen},
};

// The rows spread over all 256 values, so a tick selects with one index.
constexpr std::array<TScreenHandler, 256> BuildScreenIndex() {
  std::array<TScreenHandler, 256> index{};
  for (const TScreenRow& row : kScreens) index[row.state] = row.handler;
  return index;
}
constexpr std::array<TScreenHandler, 256> kScreenIndex = BuildScreenIndex();
} // namespace

bool TKeshForm::HasScreen(std::uint8_t state) { return kScreenIndex[state] != nullptr; }

void TKeshForm::KeshTimerTimer() {
  if (!KeshScreen.IsReady()) return;

  if (S.PulseFalling) {
    if (--S.Pulse == 0) S.PulseFalling = false;
  } else if (++S.Pulse == 50) {
    S.PulseFalling = true;
  }
  ++S.FrameCounter; // wraps at 256 by its type
  if (++S.AnimPhase > 7) S.AnimPhase = 0;

  // The GUI takes the mouse, Enter/Space and typing that came in since the last tick.
  RunGuarded([this] { KeshGUI.Update(); });

  const TScreenHandler handler = kScreenIndex[S.GameState];
  if (handler != nullptr) RunGuarded([this, handler] { (this->*handler)(); });
}

void TKeshForm::RunGuarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    LogException(e.what());
  } catch (...) {
    LogException("unknown exception");
  }
}

void TKeshForm::SpriteStep() {
  Keshsprite.Draw();
  Keshsprite.Collision();
  Keshsprite.Dead();
}

void TKeshForm::KillAllSprites() {
  for (int i = 0; i < Keshsprite.Count(); ++i) Keshsprite[i].Dead();
  Keshsprite.Dead();
}
