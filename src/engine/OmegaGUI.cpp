// The GUI: hit-testing of visible pages, the focus that follows the cursor, clicks, typing and state images.
#include "engine/OmegaGUI.h"

#include <algorithm>
#include <cctype>

namespace {
// DirectInput keyboard codes the GUI reacts to by itself.
constexpr int kDikBackspace = 14, kDikTab = 15, kDikEnter = 28, kDikLeftShift = 42, kDikRightShift = 54,
              kDikSpace = 57, kDikPadEnter = 156, kDikUp = 200, kDikDown = 208;
} // namespace

// Owns pages of components and turns mouse, key and text input into hovering, clicks and typing.
// Update compares the current reading with the one kept from the previous pass, so a press or
// release counts once, and leaves its results in hovered_, pressed_ and edit_. The components read
// these back through State to choose the look they draw. The GUI owns each component, while its
// page holds a plain pointer to it; Activate must come before the first useful Update.
TGUIComponent::TGUIComponent(TOmegaGUI* gui, TOmegaGUIList* page, int id) : gui_(gui), page_(page), id_(id) {}

bool TGUIComponent::Click() {
  if (!OnClick) return false;
  OnClick(*this);
  return true;
}

// Pressed needs the press to have begun on this component and the cursor to be on it still;
// dragging a press in from elsewhere shows only hover. The button is read live, while the hovered
// and pressed components date from the last Update.
int TGUIComponent::State() const {
  if (Gui().Hovered() != this) return gsNormal;
  const bool down = Gui().PressedOn() == this && Gui().Mouse().left;
  return down ? gsPressed : gsHover;
}

void TGUIComponent::Draw() { DrawLook(State()); }

void TGUIComponent::DrawLook(int state, int width) {
  const TGUIStateImage& own = States[static_cast<std::size_t>(state)];
  // The whole normal look stands in, its pattern and colour included, not just the image.
  const TGUIStateImage& look = own.image >= 0 ? own : States[gsNormal];
  if (look.image < 0 || Gui().Images == nullptr) return;
  TImageListItem& item = Gui().Images->Item(look.image);
  if (width >= 0)
    item.DrawCropped(static_cast<float>(Left), static_cast<float>(Top), look.pattern, bmKeep, look.color, width,
                     MirrorY);
  else
    item.DrawEx(static_cast<float>(Left), static_cast<float>(Top), look.pattern, bmKeep, false, look.color, 1, 1, 0,
                0.5f, 0.5f, false, MirrorY);
}

int TOmegaButton::State() const {
  if (Latched) return gsLatched;
  return TGUIComponent::State();
}

void TOmegaBar::Draw() {
  DrawLook(gsNormal);
  const int range = Max - Min;
  // The bounds are sorted because std::clamp is undefined when the lower one exceeds the upper.
  const int value = std::clamp(Position, std::min(Min, Max), std::max(Min, Max));
  // The long long product cannot overflow as an int one could. With Min 0, Max 100, Position 25
  // and Width 200 the fill is 50 pixels; an empty or reversed range gives 0, which crops
  // everything away, whereas -1 would draw the full image.
  const int fill = range > 0 ? static_cast<int>(static_cast<long long>(value - Min) * Width / range) : 0;
  DrawLook(gsLatched, fill);
  TOmegaBitmapFont* font = Gui().Font;
  if (font == nullptr) return;
  // Prints Position as set, so a value outside the range shows its real number over a clamped
  // fill.
  const std::string text = std::to_string(Position);
  const float x = static_cast<float>(Left) + (static_cast<float>(Width) - font->TextWidth(text)) / 2;
  const float y = static_cast<float>(Top) + static_cast<float>(Height - font->CellHeight()) / 2;
  font->TextOutEx(x, y, bmKeep, text, TextColor, 1, 1);
}

int TOmegaEdit::State() const {
  const TGUIComponent* edit = Gui().ActiveEdit();
  return (Gui().Hovered() == this || edit == this) ? gsHover : gsNormal;
}

void TOmegaEdit::Draw() {
  DrawLook(State());
  TOmegaBitmapFont* font = Gui().Font;
  if (font == nullptr) return;
  // The underscore is added to a copy, so it never counts towards MaxLength.
  const std::string shown = Text + (CursorVisible ? "_" : "");
  const float textHeight = static_cast<float>(font->CellHeight()) * FontScaleY;
  // Clear of a rimmed field picture's frame and the glow inside it.
  const float x = static_cast<float>(Left) + 30;
  const float y = static_cast<float>(Top) + (static_cast<float>(Height) - textHeight) / 2;
  font->TextOutEx(x, y, bmKeep, shown, TextColor, FontScaleX, FontScaleY);
}

void TOmegaEdit::Type(const std::string& text) {
  for (char c : text) {
    // Checked for each character, so text that is too long is cut at the limit, not refused.
    if (Text.size() >= MaxLength) break;
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126) continue; // single-byte printable text only
    Text += UpperCase ? static_cast<char>(std::toupper(u)) : c;
  }
}

void TOmegaEdit::Backspace() {
  if (!Text.empty()) Text.pop_back();
}

void TOmegaGUIList::Draw() {
  for (TGUIComponent* c : components_) c->Draw();
}

TOmegaGUI::TOmegaGUI(TOmegaScreen* screen) : screen_(screen) {}

TOmegaGUI::~TOmegaGUI() = default;

TOmegaGUIList& TOmegaGUI::AddPage() {
  // Pages are held by pointer, so references to earlier ones stay valid when the vector grows. A
  // new page starts hidden.
  pages_.push_back(std::make_unique<TOmegaGUIList>());
  return *pages_.back();
}

TGUIComponent* TOmegaGUI::Find(int id) const {
  // Ids start at 1 in creation order, so Id 1 is entry 0, and a FocusIndex of 0 finds nothing.
  if (id < 1 || id > static_cast<int>(components_.size())) return nullptr;
  return components_[static_cast<std::size_t>(id - 1)].get();
}

void TOmegaGUI::Activate() {
  active_ = true;
  // Taking the present reading as the previous one keeps a button already held down from counting
  // as a new press.
  lastMouse_ = screen_->Backend().Mouse();
}

TMouseReading TOmegaGUI::Mouse() const { return screen_->Backend().Mouse(); }

void TOmegaGUI::MoveCursor(int x, int y) {
  screen_->Backend().SetMousePosition(x, y);
  // The flag makes the next Update treat this as a move even if the position equals the last
  // reading.
  moved_ = true;
}

TGUIComponent* TOmegaGUI::ComponentAt(int x, int y) const {
  // Later components lie over earlier ones.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it)
    if ((*it)->Page().Visible && (*it)->Contains(x, y)) return it->get();
  return nullptr;
}

TOmegaEdit* TOmegaGUI::ActiveEdit() const {
  if (edit_ != nullptr && edit_->Page().Visible) return edit_;
  for (const auto& c : components_)
    if (c->Page().Visible)
      if (auto* edit = dynamic_cast<TOmegaEdit*>(c.get())) return edit;
  return nullptr;
}

void TOmegaGUI::Update() {
  if (!active_) return;
  TBackend& backend = screen_->Backend();
  const TMouseReading mouse = backend.Mouse();

  // A move enters the component under the cursor once; a page shown under a still cursor waits for a move.
  if (moved_ || mouse.x != lastMouse_.x || mouse.y != lastMouse_.y) {
    moved_ = false;
    TGUIComponent* under = ComponentAt(mouse.x, mouse.y);
    if (under != hovered_) {
      // Set before OnEnter runs, so the handler already sees this component as hovered.
      hovered_ = under;
      if (under != nullptr && under->OnEnter) under->OnEnter(*under);
    }
  } else if (hovered_ != nullptr && !hovered_->Page().Visible) {
    hovered_ = nullptr;
  }

  if (mouse.left && !lastMouse_.left) {
    // A press on empty ground stores null, and the release then clicks nothing. Such a press, or
    // one on a button, leaves edit_ as it was.
    pressed_ = ComponentAt(mouse.x, mouse.y);
    if (auto* edit = dynamic_cast<TOmegaEdit*>(pressed_)) edit_ = edit;
  } else if (!mouse.left && lastMouse_.left) {
    TGUIComponent* released = pressed_;
    // Cleared before Click, so the handler no longer finds the component pressed.
    pressed_ = nullptr;
    if (released != nullptr && released == ComponentAt(mouse.x, mouse.y)) released->Click();
  }
  lastMouse_ = mouse;

  // An edit field hidden with its page gives up the typing: the page starts at its first field next time.
  if (edit_ != nullptr && !edit_->Page().Visible) edit_ = nullptr;

  const auto& keys = backend.Keys();
  const bool enter = keys[kDikEnter] || keys[kDikPadEnter];
  const bool space = keys[kDikSpace];
  const bool back = keys[kDikBackspace];
  const bool tab = keys[kDikTab], up = keys[kDikUp], down = keys[kDikDown];
  const bool shift = keys[kDikLeftShift] || keys[kDikRightShift];
  const bool enterPressed = enter && !enterDown_;
  // Taken on each active pass, even with no field to receive it, so TypedText holds only what
  // arrived since the previous one.
  typed_ = backend.TakeText();
  TOmegaEdit* edit = ActiveEdit();
  bool movedOn = false;
  if (edit != nullptr) {
    edit->Type(typed_);
    typed_.clear();
    // Runs after Type, so when both arrive in one pass Backspace removes the newest character. The
    // check against backDown_ gives one deletion per key press, however long the key is held.
    if (back && !backDown_) edit->Backspace();
    // Tab and Down move the typing on to the page's next field, Shift+Tab and Up back; Tab wraps.
    // Enter in a field that has one after it moves on too; in the last it clicks the focused button.
    TOmegaEdit* next = NextEdit(*edit, 1, false);
    if (tab && !tabDown_) edit_ = NextEdit(*edit, shift ? -1 : 1, true);
    else if (down && !downDown_) edit_ = next;
    else if (up && !upDown_) edit_ = NextEdit(*edit, -1, false);
    else if (enterPressed && next != edit) {
      edit_ = next;
      movedOn = true;
    }
  }
  // Space is text while an edit field takes the typing.
  const bool clickKey = (enterPressed && !movedOn) || (space && !spaceDown_ && edit == nullptr);
  // Stored before the click below, so a handler that calls Update itself does not see the same key
  // as newly pressed.
  enterDown_ = enter;
  spaceDown_ = space;
  backDown_ = back;
  tabDown_ = tab;
  upDown_ = up;
  downDown_ = down;
  if (clickKey) {
    TGUIComponent* focused = Find(FocusIndex);
    // Only a button answers the keys; a focused bar or edit field is passed over even if it has an
    // OnClick.
    if (focused != nullptr && focused->Page().Visible && dynamic_cast<TOmegaButton*>(focused) != nullptr)
      focused->Click();
  }
}

TOmegaEdit* TOmegaGUI::NextEdit(TOmegaEdit& from, int step, bool wrap) const {
  std::vector<TOmegaEdit*> edits;
  for (TGUIComponent* c : from.Page().Components())
    if (auto* e = dynamic_cast<TOmegaEdit*>(c)) edits.push_back(e);
  const auto n = static_cast<long>(edits.size());
  const long at = std::find(edits.begin(), edits.end(), &from) - edits.begin();
  long to = at + step;
  // The second remainder brings negatives into range: with 3 fields, stepping back from 0 gives
  // -1, then (-1 + 3) % 3 = 2.
  if (wrap) to = (to % n + n) % n;
  // The clamp needs at least one field, which holds because `from` is itself on the page.
  return edits[static_cast<std::size_t>(std::clamp(to, 0L, n - 1))];
}
