// The GUI: pages of image buttons, bars and edit fields, driven by the mouse, Enter/Space and typed text.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OmegaBitmapFont.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

class TOmegaGUI;
class TOmegaGUIList;

// One look of a component: an image of the GUI's image list (-1: none, state 0's look stands in).
struct TGUIStateImage {
  int image = -1;
  int pattern = 0;
  TColor color = clWhite;
};

// Component states: 0 normal, 1 under the cursor, 2 under the cursor with the button down, 3 latched.
enum : int { gsNormal = 0, gsHover = 1, gsPressed = 2, gsLatched = 3 };

class TGUIComponent {
public:
  using TEvent = std::function<void(TGUIComponent& sender)>;
  TGUIComponent(TOmegaGUI* gui, TOmegaGUIList* page, int id);
  virtual ~TGUIComponent() = default;
  TGUIComponent(const TGUIComponent&) = delete;
  TGUIComponent& operator=(const TGUIComponent&) = delete;

  int Id() const { return id_; }
  TOmegaGUIList& Page() { return *page_; }
  const TOmegaGUIList& Page() const { return *page_; }

  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::array<TGUIStateImage, 4> States{};
  bool MirrorY = false; // the images drawn upside down
  TEvent OnClick;       // released over the component it was pressed on, or clicked by a caller
  TEvent OnEnter;       // the cursor moved onto it

  bool Contains(int x, int y) const { return x >= Left && y >= Top && x < Left + Width && y < Top + Height; }
  // Runs OnClick; false when there is none.
  bool Click();
  // The state the component shows now.
  virtual int State() const;
  virtual void Draw();

protected:
  // Draws the look of `state` (falling back to state 0's image), cropped to `width` pixels when >= 0.
  void DrawLook(int state, int width = -1);
  TOmegaGUI& Gui() { return *gui_; }
  const TOmegaGUI& Gui() const { return *gui_; }

private:
  TOmegaGUI* gui_;
  TOmegaGUIList* page_;
  int id_;
};

class TOmegaButton : public TGUIComponent {
public:
  using TGUIComponent::TGUIComponent;
  bool Latched = false; // a toggle button that stays down shows state 3
  int State() const override;
};

// A horizontal bar: state 0 the background, state 3 the fill over the fraction of the range, the value printed in its middle.
class TOmegaBar : public TGUIComponent {
public:
  using TGUIComponent::TGUIComponent;
  int Min = 0, Max = 100, Position = 0;
  TColor TextColor = OmegaColor(255, 255, 255, 155);
  int State() const override { return gsNormal; }
  void Draw() override;
};

// A one-line text field: takes typed text while it is the GUI's active edit.
class TOmegaEdit : public TGUIComponent {
public:
  using TGUIComponent::TGUIComponent;
  std::string Text;
  std::size_t MaxLength = 255;
  bool UpperCase = false;
  TColor TextColor = clWhite;
  float FontScaleX = 1, FontScaleY = 1;
  bool CursorVisible = true; // the text cursor after the text; the caller blinks it
  int State() const override;
  void Draw() override;
  // Appends what fits (printable characters only), then applies UpperCase.
  void Type(const std::string& text);
  void Backspace();
};

// A page: components shown and hit-tested together while Visible.
class TOmegaGUIList {
public:
  bool Visible = false;
  const std::vector<TGUIComponent*>& Components() const { return components_; }
  void Draw();

private:
  friend class TOmegaGUI;
  std::vector<TGUIComponent*> components_;
};

class TOmegaGUI {
public:
  explicit TOmegaGUI(TOmegaScreen* screen);
  ~TOmegaGUI();

  TOmegaImageList* Images = nullptr;
  TOmegaBitmapFont* Font = nullptr;
  int FocusIndex = 0; // Id of the focused component, 0 none

  TOmegaGUIList& AddPage();
  // A new component on `page` with the next Id (from 1, in creation order).
  template <class T> T& Add(TOmegaGUIList& page) {
    auto component = std::make_unique<T>(this, &page, static_cast<int>(components_.size()) + 1);
    T& raw = *component;
    page.components_.push_back(&raw);
    components_.push_back(std::move(component));
    return raw;
  }
  // The component with this Id, or null.
  TGUIComponent* Find(int id) const;
  const std::vector<std::unique_ptr<TOmegaGUIList>>& Pages() const { return pages_; }

  // Update does nothing until the GUI is activated.
  void Activate();
  bool Active() const { return active_; }
  // One pass over the platform's events since the last: mouse moves enter components, the left
  // button clicks, Enter and Space click the focused button of a visible page, typing goes to the
  // active edit field (Backspace deletes; Tab, Up, Down and Enter move between a page's fields).
  void Update();
  // The text typed since the previous Update that no edit field took.
  const std::string& TypedText() const { return typed_; }
  // Puts the mouse cursor at a frame position; the next Update handles it as a mouse move.
  void MoveCursor(int x, int y);
  TMouseReading Mouse() const;

  // The edit field taking typed text: the one last clicked or moved to while its page stays
  // visible, else the first on a visible page.
  TOmegaEdit* ActiveEdit() const;
  // The component drawn under the cursor (visible pages only), or null.
  TGUIComponent* ComponentAt(int x, int y) const;
  const TGUIComponent* Hovered() const { return hovered_; }
  const TGUIComponent* PressedOn() const { return pressed_; }
  TOmegaScreen& Screen() { return *screen_; }

private:
  // The edit field `step` places from `from` on its page, wrapping or stopping at the ends.
  TOmegaEdit* NextEdit(TOmegaEdit& from, int step, bool wrap) const;

  TOmegaScreen* screen_;
  std::vector<std::unique_ptr<TOmegaGUIList>> pages_;
  std::vector<std::unique_ptr<TGUIComponent>> components_;
  bool active_ = false;
  bool moved_ = false; // a cursor move waits for the next Update
  TMouseReading lastMouse_{-1, -1, false};
  TGUIComponent* hovered_ = nullptr;
  TGUIComponent* pressed_ = nullptr;
  TOmegaEdit* edit_ = nullptr;
  bool enterDown_ = false, spaceDown_ = false, backDown_ = false, tabDown_ = false, upDown_ = false,
       downDown_ = false;
  std::string typed_;
};
