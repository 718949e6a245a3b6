// Navigation between the menu pages and the game states: the click handlers that open and leave the menus.
#include "form/KeshForm.h"

// Leaves S.ScreenTimer as it stands and starts no music. Callers do that around it: the start
// menu's timeout sets 255 first and lets the music play on, ButtonBackClick starts the music
// afterwards.
void TKeshForm::EnterMainMenu() {
  ShowPage(MainMenuPage);
  FocusButton(MainMenuButtons[0]);
  S.GameState = gsMenu;
}

void TKeshForm::ButtonStartMenuClick() {
  // StartMenuScreen takes one off per call and goes back to the main menu when this reaches 0.
  S.ScreenTimer = 2000;
  ShowPage(StartPage);
  FocusButton(StartButtons[0]);
  S.GameState = gsStartMenu;
}

void TKeshForm::ButtonOptionsClick() {
  S.ScreenTimer = 1000;
  ShowPage(OptionsPage);
  FocusButton(OptionsButtons[0]);
  S.GameState = gsOptions;
}

void TKeshForm::ButtonExtrasClick() {
  ShowPage(ExtrasPage);
  FocusButton(ExtrasButtons[0]);
  S.GameState = gsExtras;
}

void TKeshForm::ButtonCodeClick() {
  S.ScreenTimer = 1000;
  // Must be three characters long, since ChangeCodeDigit overwrites them in place by column 0..2.
  EnteredCode = "000";
  SelectCodeColumn(0);
  ShowPage(StageCodePage);
  // Onto the page's start button: a focus left on the hidden start page would take Fire and Enter.
  FocusButton(CodeButtons[0]);
  S.GameState = gsStageCode;
}

void TKeshForm::ButtonStartClick() {
  if (S.GameState == gsNameEntry) {
    S.ScreenTimer = 1000;
    // Set by Id rather than through FocusButton, so the cursor is not moved.
    KeshGUI.FocusIndex = MainMenuButtons[0]->Id();
    ShowPage(MainMenuPage);
    S.GameState = gsMenu;
    PlayMusic(true);
    return;
  }
  NewGame();
  EnterMenuFade(gsPlay);
}

void TKeshForm::ButtonBackClick() {
  switch (S.GameState) {
  case gsKeys:
    SaveConfiguration();
    ShowPage(OptionsPage);
    FocusButton(KeysButton);
    S.GameState = gsOptions;
    return;
  // Options differs from the three states below only in saving first.
  case gsOptions:
    SaveConfiguration();
    [[fallthrough]];
  case gsStageCode:
  case gsExtras:
  case gsStartMenu:
    S.Player = nullptr;
    EnterMainMenu();
    PlayMusic(true);
    return;
  case gsCompletion:
    EnterNameEntry(S.CarriedScore);
    return;
  // Any other state goes back by way of gsBackFade, with the main page already shown and focused.
  default:
    KeshFader1.Reset();
    ShowPage(MainMenuPage);
    FocusButton(MainMenuButtons[0]);
    S.ScreenTimer = 120;
    LoadMenuBackdrop();
    S.GameState = gsBackFade;
    return;
  }
}

void TKeshForm::OpenBrowsePage() {
  ShowPage(BrowsePage);
  // Index 1 is Back, the middle button of kBrowse.
  FocusButton(BrowseButtons[1]);
  S.PageIndex = 0;
  SpawnBackdropCreature(2);
  SpawnBackdropCreature(3);
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
}

namespace {
// Pages of the screens that turn pages, and the timer a turn starts.
struct TPaging {
  TGameState state;
  std::int32_t pages, timer;
};
constexpr TPaging kPagings[] = {{gsOnlineList, 5, 1000}, {gsBestiary, 2, 2000}, {gsItemGuide, 4, 4000}};

void TurnPage(TKeshForm& form, int step) {
  // Stands for states without a row in kPagings; a matching row replaces it.
  form.S.ScreenTimer = 2000;
  form.RemoveFloatingTexts();
  form.Keshsprite.Dead();
  for (const TPaging& p : kPagings)
    if (p.state == form.S.GameState) {
      // Wraps both ways. A C++ remainder keeps the sign, so from page 0 of 5 a step of -1 gives
      // -1, and adding 5 makes it 4; from page 4 a step of 1 gives 0.
      form.S.PageIndex = ((form.S.PageIndex + step) % p.pages + p.pages) % p.pages;
      form.S.ScreenTimer = p.timer;
    }
}
} // namespace

void TKeshForm::ButtonprevClick() { TurnPage(*this, -1); }
void TKeshForm::ButtonnextClick() { TurnPage(*this, 1); }
