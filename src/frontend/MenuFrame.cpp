// The menu frame: focus moves by keyboard or pad, the pad's B leaves, and the menu drawn over the drifting backdrop stage.
#include <algorithm>

#include "form/KeshForm.h"

// Runs a menu page in two halves: MenuInput polls, clicks the focused button on Fire and then
// moves the focus; DrawMenuFrame paints backdrop, title, frames, page and cursor. Pages with
// extras to draw call the drawing steps themselves, between BeginMenuScene and FinishMenuScene.
// Both halves take the same button list, whose order is the order of focus.
void TKeshForm::RunFocused() {
  if (TGUIComponent* focused = KeshGUI.Find(KeshGUI.FocusIndex)) focused->Click();
}

void TKeshForm::MenuInput(const std::vector<TOmegaButton*>& buttons) {
  PollInput();
  if (MenuFirePressed()) RunFocused();
  StepFocus(buttons, MenuDownPressed(), MenuUpPressed());
  // The list's last button must be the page's way out, since B or Back clicks it. On the main menu
  // they only focus it, leaving the click to Fire.
  if (buttons.empty() || !PadBackPressed()) return;
  if (S.GameState == gsMenu) FocusButton(buttons.back());
  else buttons.back()->Click();
}

void TKeshForm::StepFocus(const std::vector<TOmegaButton*>& buttons, bool forward, bool backward) {
  if (!forward && !backward) return;
  const auto focused = std::find_if(buttons.begin(), buttons.end(),
                                    [this](const TOmegaButton* b) { return b->Id() == KeshGUI.FocusIndex; });
  if (focused == buttons.end()) return; // no button of this page has the focus: nothing moves
  const auto n = static_cast<long>(buttons.size());
  const long at = focused - buttons.begin();
  if (forward) FocusButton(buttons[static_cast<std::size_t>((at + 1) % n)]);
  // Adding n keeps the remainder from going negative: of 3 buttons, stepping back from 0 gives 2.
  if (backward) FocusButton(buttons[static_cast<std::size_t>((at + n - 1) % n)]);
}

void TKeshForm::DrawBackdropStage() {
  DrawWorld(true, 8, 0, 2, 14); // the side panel only: no player, no counts shown
  Keshsprite.Move(1.0f);
}

void TKeshForm::DrawMenuTitle() {
  Imagelistmenu.Item(7).Draw(140, 20, 0, bmNormal, false, OmegaColor(255, 255, 255, 155));
}

void TKeshForm::DrawButtonFrame(const TGUIComponent& button, int shadowPattern) {
  const float x = static_cast<float>(button.Left), y = static_cast<float>(button.Top);
  TImageListItem& frame = Imagelistmenu.Item(8);
  frame.Draw(x + 8, y - 4, shadowPattern, bmNormal, false, OmegaColor(0, 0, 0, 110));
  frame.Draw(x, y, 0, bmNormal, false, clWhite);
}

void TKeshForm::BeginMenuScene() {
  BeginBlackScene();
  DrawBackdropStage();
}

void TKeshForm::FinishMenuScene() {
  KeshScreen.EndScene();
  DriftBackdrop();
}

void TKeshForm::DrawMenuFrame(TOmegaGUIList& page, const std::vector<TOmegaButton*>& buttons) {
  BeginMenuScene();
  DrawMenuTitle();
  for (const TOmegaButton* b : buttons) DrawButtonFrame(*b);
  page.Draw();
  DrawMenuCursor();
  FinishMenuScene();
}
