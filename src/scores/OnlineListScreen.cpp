// The online high-score list (GameState 16): five pages of twenty rows, turned, reloaded and left.
#include <algorithm>

#include "core/KeshForm.h"
#include "play/PlayInput.h"

namespace {
constexpr const char* kUnreadableList = "THE ONLINE LIST COULD NOT BE READ.";

// The on-screen note of a reading: none when every row was read.
std::string ListNote(TListRead read) { return read == TListRead::Read ? "" : kUnreadableList; }
} // namespace

void TKeshForm::ButtonloadonlineClick() {
  // A list that cannot be read still opens, with whatever rows it had and a note instead of the rest.
  OnlineListMessage = ListNote(ReadOnlineList());
  S.ScreenTimer = 1000;
  S.PageIndex = 0;
  ShowPage(OnlineListPage);
  FocusButton(OnlineListButtons[0]);
  KillAllSprites();
  S.Player = nullptr;
  Keshsprite.Dead();
  S.GameState = 16;
}

void TKeshForm::ButtonreloadClick() {
  OnlineListMessage = DownloadToFile(kListPath, kListFile) ? ListNote(ReadOnlineList()) : kNoConnection;
}

void TKeshForm::OnlineListScreen() {
  S.ScreenTimer -= 1;
  KeshInput.Update();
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
  Imagelistkarten.Item(1).Draw(0, 0, 0, bmKeep, true, OmegaColor(255, 255, 255, 255));
  Imagelistmenu.Item(24).DrawEx(240, 0, 0, bmAdd, false, clWhite, 1, 1, 0);

  const TColor head = OmegaColor(255, 255, 255, 205);
  KeshBMPfont.TextOutEx(40, 100, bmAlphaAdd, "NAME", head, 2, 2);
  KeshBMPfont.TextOutEx(285, 100, bmAlphaAdd, "SCORE", head, 2, 2);
  KeshBMPfont.TextOutEx(440, 100, bmAlphaAdd, "STATEMENT", head, 2, 2);

  // Row i of the page flies in in the (2i + 2)-th frame after the page was opened or turned.
  const int i = (998 - S.ScreenTimer) / 2;
  if (S.ScreenTimer <= 998 && (998 - S.ScreenTimer) % 2 == 0 && i < 20) {
    const std::size_t r = static_cast<std::size_t>(20 * S.PageIndex + i);
    if (r < OnlineTable.size()) {
      const HighScoreEntry& row = OnlineTable[r];
      const float y = static_cast<float>(148 + 16 * i);
      CreateDriftingLine(ZeroPad(std::to_string(r + 1), 2), 0, y);
      CreateDriftingLine(UpperCase(row.Name), 40, y);
      CreateDriftingLine(ZeroPad(std::to_string(row.Score), 6), 308, y);
      CreateDriftingLine(UpperCase(row.Statement), 408, y);
    }
  }
  KeshBMPfont.TextOutEx(600, 34, bmAlphaAdd, "PAGE " + std::to_string(S.PageIndex + 1) + "/5",
                        OmegaColor(255, 255, 255, 185), 2, 2);
  if (!OnlineListMessage.empty()) KeshBMPfont.TextOut(160, 474, OnlineListMessage);

  if (S.ScreenTimer <= 0 || (KeshInput.Keyboard.InputPressed & inQuit)) {
    RemoveFloatingTexts();
    S.ScreenTimer = 255;
    ShowPage(MainMenuPage);
    FocusButton(MainMenuButtons[0]);
    S.GameState = 0;
    PlayMusic(true);
  }

  for (const TOmegaButton* b : OnlineListButtons) DrawButtonFrame(*b);
  OnlineListPage->Draw();
  SpriteStep();
  DrawMenuCursor();
  KeshScreen.EndScene();
  DriftBackdrop();
}
