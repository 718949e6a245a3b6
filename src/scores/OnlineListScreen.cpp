// The online high-score list (GameState 16): five pages of twenty rows, turned, reloaded and left.
#include <algorithm>

#include "core/InputBits.h"
#include "form/KeshForm.h"

namespace {
constexpr const char* kUnreadableList = "THE ONLINE LIST COULD NOT BE READ.";

// The on-screen note of a reading: none when every row was read.
std::string ListNote(TListRead read) { return read == TListRead::Read ? "" : kUnreadableList; }
} // namespace

void TKeshForm::ButtonloadonlineClick() {
  // A list that cannot be read still opens, with whatever rows it had and a note instead of the rest;
  // the fault goes to the error log as well, where a player reporting it can find it.
  const TListRead read = ReadOnlineList();
  if (read == TListRead::Faulty)
    LogException(S.ProgramFolder + kListFile + " could not be read: it is missing, or a score in it is no whole number");
  OnlineListMessage = ListNote(read);
  S.ScreenTimer = 1000;
  S.PageIndex = 0;
  ShowPage(OnlineListPage);
  FocusButton(OnlineListButtons[0]);
  KillAllSprites();
  S.Player = nullptr;
  Keshsprite.Dead();
  S.GameState = gsOnlineList;
}

void TKeshForm::ButtonreloadClick() {
  OnlineListMessage = DownloadToFile(kListPath, kListFile) ? ListNote(ReadOnlineList()) : OnlineFailure();
}

void TKeshForm::OnlineListScreen() {
  S.ScreenTimer -= 1;
  PollInput();
  if (MenuFirePressed()) RunFocused();
  const bool left = MenuLeftPressed(), right = MenuRightPressed();
  if (left || right) {
    const auto& b = OnlineListButtons;
    const auto at = std::find_if(b.begin(), b.end(), [this](const TOmegaButton* x) { return x->Id() == KeshGUI.FocusIndex; });
    const long i = at == b.end() ? 0 : at - b.begin();
    FocusButton(b[static_cast<std::size_t>((i + (right ? 1 : 3)) % 4)]);
  }

  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  Keshsprite.Move(1.0f);
  DrawScoreListHead(24);

  // Row i of the page flies in in the (2i + 2)-th frame after the page was opened or turned; a
  // button that already left the list makes none.
  const int i = (998 - S.ScreenTimer) / 2;
  if (S.GameState == gsOnlineList && S.ScreenTimer <= 998 && (998 - S.ScreenTimer) % 2 == 0 && i < 20) {
    const std::size_t r = static_cast<std::size_t>(20 * S.PageIndex + i);
    if (r < OnlineTable.size()) CreateScoreRow(static_cast<int>(r + 1), OnlineTable[r], i);
  }
  KeshBMPfont.TextOutEx(600, 34, bmAlphaAdd, "PAGE " + std::to_string(S.PageIndex + 1) + "/5",
                        OmegaColor(255, 255, 255, 185), 2, 2);
  if (!OnlineListMessage.empty()) KeshBMPfont.TextOut(160, 474, OnlineListMessage);

  if (S.ScreenTimer <= 0 || BackPressed()) {
    RemoveFloatingTexts();
    S.ScreenTimer = 255;
    EnterMainMenu();
    PlayMusic(true);
  }

  for (const TOmegaButton* b : OnlineListButtons) DrawButtonFrame(*b);
  OnlineListPage->Draw();
  SpriteStep();
  DrawMenuCursor();
  KeshScreen.EndScene();
  DriftBackdrop();
}
