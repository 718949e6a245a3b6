// The offer to send the score to the online list (GameState 13), and the send itself.
#include <algorithm>

#include "form/KeshForm.h"

namespace {
const TColor kYellow = OmegaColor(255, 255, 55, 255);
constexpr const char* kDisconnect = "YOU CAN MINIMIZE KESHVALE AND DISCONNECT NOW.";
} // namespace

void TKeshForm::ButtonSendClick() {
  // There is no separate "connected" test here: a server that cannot be reached is the no-connection case.
  const std::string entry =
      UploadEntry(EnteredName, S.FinalScore, EnteredStatement, S.UploadCheckMultiplier);
  if (!DownloadToFile(kUploadPath + EncodeEntry(entry), kAnswerFile)) {
    ServerMessage = OnlineFailure();
    return;
  }
  ReadServerMessage();
  DownloadToFile(kListPath, kListFile); // a failure only leaves the older list for the list button
}

void TKeshForm::FocusSendPosition(std::size_t position) {
  const TOmegaButton* b = SendScoreButtons[position];
  const int outside = SendScorePage->Visible ? 0 : 1;
  KeshGUI.MoveCursor(b->Left - outside, b->Top - outside);
  KeshGUI.FocusIndex = b->Id();
}

void TKeshForm::SendScoreScreen() {
  PollInput();
  if (MenuFirePressed()) RunFocused();
  const bool down = MenuDownPressed(), up = MenuUpPressed();
  if (down || up) {
    // The three positions of the send page, also while the two-button page of the answer is shown.
    const auto& b = SendScoreButtons;
    const auto at = std::find_if(b.begin(), b.end(), [this](const TOmegaButton* x) { return x->Id() == KeshGUI.FocusIndex; });
    const long i = at == b.end() ? 0 : at - b.begin();
    FocusSendPosition(static_cast<std::size_t>((i + (down ? 1 : 2)) % 3));
  }
  // The pad's way out: on to the table, nothing sent.
  if (PadBackPressed()) {
    ButtonScoreClick();
    return;
  }

  BeginTorchWallScene();

  const bool unanswered = ServerMessage.empty() || ServerMessage.find("NO CONNECTION") != std::string::npos ||
                          ServerMessage == kNoServer;
  if (unanswered) {
    KeshBMPfont.TextOut(220, 190, "DO YOU WANT TO SEND YOUR SCORE");
    KeshBMPfont.TextOut(220, 210, "TO THE INTERNET HIGH-SCORE-LIST ?");
    KeshBMPfont.TextOut(100, 510, "IF YOU WANT TO ESTABLISH THE INTERNET CONNECTION,");
    KeshBMPfont.TextOut(100, 530, "YOU CAN MINIMIZE KESHVALE AND ESTABLISH IT MANUALLY.");
  }
  const TServerAnswer answer = ReadAnswer(ServerMessage);
  switch (answer.Kind) {
  case TServerAnswer::Rank:
    KeshBMPfont.TextOut(120, 210, answer.Text);
    KeshBMPfont.TextOut(100, 530, kDisconnect);
    break;
  case TServerAnswer::NoConnection: KeshBMPfont.TextOut(160, 550, answer.Text); break;
  case TServerAnswer::NameTaken:
    KeshBMPfont.TextOut(120, 530, answer.Text);
    KeshBMPfont.TextOut(100, 550, kDisconnect);
    break;
  case TServerAnswer::Unreadable:
    // An answer that speaks of no connection brings the question back, whose lines stand here.
    if (!unanswered) KeshBMPfont.TextOut(120, 530, answer.Text);
    break;
  case TServerAnswer::None: break;
  }

  KeshBMPfont.TextOutEx(350, 15, bmAlphaAdd, "SCORE:", kYellow, 2, 2);
  KeshBMPfont.TextOutEx(150, 100, bmAlphaAdd, "NAME: " + UpperCased(EnteredName), kYellow, 1, 1);
  KeshBMPfont.TextOutEx(150, 130, bmAlphaAdd, "STATEMENT: " + UpperCased(EnteredStatement), kYellow, 1, 1);
  DrawFinalScore();

  if (!unanswered) {
    for (const TOmegaButton* b : SentScoreButtons) DrawButtonFrame(*b);
    SentScorePage->Draw();
    SendScorePage->Visible = false;
    SentScorePage->Visible = true;
  } else {
    // A send that failed after an answer brings the send button back.
    SentScorePage->Visible = false;
    SendScorePage->Visible = true;
    for (const TOmegaButton* b : SendScoreButtons) DrawButtonFrame(*b);
    SendScorePage->Draw();
  }
  DrawMenuCursor();
  KeshScreen.EndScene();
  S.PreviousState = gsNameEntry;
}
