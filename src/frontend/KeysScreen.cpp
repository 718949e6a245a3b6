// The keys page (GameState 28): each action's key and pad button shown beside it; an action clicked waits for either.
#include <algorithm>

#include "form/KeshForm.h"
#include "frontend/VirtualKeys.h"

namespace {
constexpr int kEscape = 1; // keyboard code: cancels the wait, and cannot be bound here
constexpr std::size_t kActionsPerColumn = 4;
constexpr float kNameRoom = 130; // pixels between an action's button and the next column
} // namespace

void TKeshForm::ButtonKeysClick() {
  RebindingAction = -1;
  ShowPage(KeysPage);
  FocusButton(KeyActionButtons[0]);
  S.GameState = gsKeys;
}

std::vector<TOmegaButton*> TKeshForm::KeysPageOrder() const {
  std::vector<TOmegaButton*> order(KeyActionButtons.begin(), KeyActionButtons.end());
  order.push_back(KeysPageButtons[1]);
  order.push_back(KeysPageButtons[0]);
  return order;
}

void TKeshForm::BeginRebinding(int action) {
  play_wav(sndClick);
  RebindingAction = action;
  RebindingKeysHeld = KeshScreen.Backend().Keys();
  // While it waits the page takes no clicks: Enter or Space may be the key the player wants.
  KeysPage->Visible = false;
  KeyActionButtons[static_cast<std::size_t>(action)]->Latched = true;
}

void TKeshForm::BindKey(int action, std::int32_t virtualKey) {
  const auto at = static_cast<std::size_t>(action);
  const std::optional<int> code = VirtualKeyToKeyboardCode(virtualKey);
  for (std::size_t other = 0; other < KeyBindings.size(); ++other)
    if (other != at && code && VirtualKeyToKeyboardCode(KeyBindings[other]) == code)
      KeyBindings[other] = KeyBindings[at];
  KeyBindings[at] = virtualKey;
  ApplyKeyBindings();
}

void TKeshForm::BindPadButton(std::size_t padAction, TPadButton button) {
  for (TPadButton& other : PadBindings)
    if (other == button) other = PadBindings[padAction];
  PadBindings[padAction] = button;
}

void TKeshForm::EndRebinding() {
  TOmegaButton* asked = KeyActionButtons[static_cast<std::size_t>(RebindingAction)];
  asked->Latched = false;
  RebindingAction = -1;
  KeysPage->Visible = true;
  FocusButton(asked); // lit again under the cursor, which the hidden page had let go
  KeshInput.Update(); // the new assignments see the keys held now as held, not as pressed
}

void TKeshForm::ButtonDefaultKeysClick() {
  for (std::size_t i = 0; i < kKeyActions.size(); ++i) KeyBindings[i] = kKeyActions[i].defaultVirtualKey;
  PadBindings = DefaultPadBindings();
  ApplyKeyBindings();
  play_wav(sndLock);
}

void TKeshForm::KeysScreen() {
  // The input is polled in every frame, waiting or not, so that the key just bound does not also
  // count as pressed in the frame after.
  PollInput();
  if (RebindingAction >= 0) {
    const std::array<bool, 256>& keys = KeshScreen.Backend().Keys();
    int pressed = 0;
    for (int code = 1; code < 256 && pressed == 0; ++code)
      if (keys[static_cast<std::size_t>(code)] && !RebindingKeysHeld[static_cast<std::size_t>(code)] &&
          (code == kEscape || KeyboardCodeToVirtualKey(code)))
        pressed = code;
    RebindingKeysHeld = keys;
    std::optional<TPadButton> button;
    for (const TPadButtonName& b : kPadButtonNames)
      if (!button && PadButtonBindable(b.button) && PadPressed(b.button)) button = b.button;
    const TPadAction* padAction = PadActionOf(static_cast<std::size_t>(RebindingAction));
    if (pressed == kEscape || (button && padAction == nullptr)) {
      play_wav(sndRefused); // a direction's pad input is the stick: a button cancels as Escape does
      EndRebinding();
    } else if (pressed != 0) {
      BindKey(RebindingAction, *KeyboardCodeToVirtualKey(pressed));
      play_wav(sndLock);
      EndRebinding();
    } else if (button) {
      BindPadButton(static_cast<std::size_t>(padAction - kPadActions.data()), *button);
      play_wav(sndLock);
      EndRebinding();
    }
  } else {
    const std::vector<TOmegaButton*> order = KeysPageOrder();
    if (MenuFirePressed()) RunFocused();
    StepFocus(order, MenuDownPressed(), MenuUpPressed());
    // Left and Right go across to the action beside.
    for (std::size_t i = 0; i < KeyActionButtons.size(); ++i)
      if (KeyActionButtons[i]->Id() == KeshGUI.FocusIndex && (MenuLeftPressed() || MenuRightPressed())) {
        FocusButton(KeyActionButtons[(i + kActionsPerColumn) % KeyActionButtons.size()]);
        break;
      }
    if (S.GameState == gsKeys && BackPressed()) ButtonBackClick(); // Escape, or the pad's B or Back
  }
  if (S.GameState != gsKeys) return; // Back: the options page draws from the next frame on

  BeginMenuScene();
  DrawMenuTitle();
  for (const TOmegaButton* b : KeysPageOrder()) DrawButtonFrame(*b);
  const bool waiting = RebindingAction >= 0;
  const bool waitingForPad = waiting && PadActionOf(static_cast<std::size_t>(RebindingAction)) != nullptr;
  const char* hint = waitingForPad ? "PRESS THE NEW KEY OR PAD BUTTON. ESCAPE CANCELS."
                     : waiting     ? "PRESS THE NEW KEY. ESCAPE CANCELS."
                                   : "CHOOSE AN ACTION, THEN PRESS ITS KEY OR PAD BUTTON.";
  KeshBMPfont.TextOutEx(300 - KeshBMPfont.TextWidth(hint) / 2, 72, bmNormal, hint, OmegaColor(255, 255, 255, 205),
                        1, 1);
  // `text` centred on `y` at up to `largest`, smaller only where a long name would reach the next column.
  const auto name = [&](const TOmegaButton& b, float y, const std::string& text, float largest, TColor color) {
    const float scale = std::min(largest, kNameRoom / KeshBMPfont.TextWidth(text));
    KeshBMPfont.TextOutEx(static_cast<float>(b.Left + 150), y - 6 * scale, bmNormal, text, color, scale, scale);
  };
  for (std::size_t i = 0; i < KeyActionButtons.size(); ++i) {
    const TOmegaButton& b = *KeyActionButtons[i];
    const bool asked = waiting && static_cast<std::size_t>(RebindingAction) == i;
    const char* key = VirtualKeyName(KeyBindings[i]);
    // The names waited for blink with the pulse; the others stand as typed names do.
    const auto alpha = static_cast<std::uint8_t>(asked ? 105 + 3 * S.Pulse : 205);
    const TPadAction* pad = PadActionOf(i);
    // The key half as large again as the hint; with a pad button under it, the two share the height.
    name(b, static_cast<float>(b.Top + (pad ? 24 : 35)), asked ? "?" : key != nullptr ? key : "NONE", 1.5f,
         OmegaColor(255, 255, 55, alpha));
    if (pad == nullptr) continue;
    const TPadButton button = PadBindings[static_cast<std::size_t>(pad - kPadActions.data())];
    name(b, static_cast<float>(b.Top + 47), std::string("PAD ") + (asked ? "?" : kPadButtonNames[button].label), 1.2f,
         OmegaColor(120, 220, 255, alpha));
  }
  KeysPage->Draw();
  DrawMenuCursor();
  FinishMenuScene();
}
