// The GUI widgets: entering and clicking by mouse, Enter/Space on the focus, typing, state looks and bars.
#include <gtest/gtest.h>

#include "engine/OmegaGUI.h"
#include "EngineTestUtil.h"

namespace {
constexpr int kDikBackspace = 14, kDikTab = 15, kDikEnter = 28, kDikLeftShift = 42, kDikSpace = 57, kDikUp = 200,
              kDikDown = 208;

// One visible page, a font and an event log, shared by the tests below. The GUI is not activated
// here, so each test that needs input calls Activate itself. hs comes first because the lists and
// the GUI are built with a pointer to its screen.
struct TGuiRig {
  THeadlessScreen hs;
  TOmegaImageList images{&hs.screen, "Menu"};
  TOmegaImageList fontImages{&hs.screen, "Font"};
  TOmegaBitmapFont font{&fontImages, 0, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_ ", "Font"};
  TOmegaGUI gui{&hs.screen};
  TOmegaGUIList* page = nullptr;
  std::vector<std::string> events;

  // Nothing is uploaded: draws are recorded without it, and a test that reads pixels must call
  // UploadAll first.
  TGuiRig() {
    images.Add(SolidPatterns("face", 100, 50, {clWhite, clBlack}));
    // One pattern for each of the font's 38 characters: 10 digits, 26 letters, the underscore and
    // the space.
    fontImages.Add(SolidPatterns("glyphs", 8, 8, std::vector<TColor>(38, clWhite)));
    gui.Images = &images;
    gui.Font = &font;
    page = &gui.AddPage();
    page->Visible = true;
  }
  // Gives the button only a normal and a hover look, told apart by pattern and alpha; other states
  // are left unset on purpose for the fallback test. The handlers capture this, so the rig must
  // stay where it was built.
  TOmegaButton& Button(TOmegaGUIList& on, int left, int top, const std::string& name) {
    TOmegaButton& b = gui.Add<TOmegaButton>(on);
    b.Left = left;
    b.Top = top;
    b.Width = 100;
    b.Height = 50;
    b.States[gsNormal] = {0, 0, OmegaColor(255, 255, 255, 70)};
    b.States[gsHover] = {0, 1, clWhite};
    b.OnClick = [this, name](TGUIComponent&) { events.push_back("click " + name); };
    b.OnEnter = [this, name](TGUIComponent& s) {
      // Logged before the focus moves. The handler itself sets the focus, which is how the tests
      // can read FocusIndex after moving the mouse.
      events.push_back("enter " + name);
      gui.FocusIndex = s.Id();
    };
    return b;
  }
  // One call is one update, so a click takes two: one with the button down, then one with it up.
  void Mouse(int x, int y, bool left = false) {
    hs.backend->SetMouse({x, y, left});
    gui.Update();
  }
  // The second update lets the GUI see the key up; without it a second press of the same key would
  // look like a held one.
  void Key(int dik) {
    hs.backend->SetKey(dik, true);
    gui.Update();
    hs.backend->SetKey(dik, false);
    gui.Update();
  }
  TOmegaEdit& Edit(int top) {
    TOmegaEdit& e = gui.Add<TOmegaEdit>(*page);
    e.Top = top;
    e.Width = 200;
    e.Height = 50;
    return e;
  }
  // Types one letter into whichever field takes the typing and says which of `fields` that was.
  int Typing(const std::vector<TOmegaEdit*>& fields) {
    // The letter is taken out again once found, so a field's text is the same after the probe as
    // before. Fields must not already end in x, or the wrong one could be reported.
    hs.backend->TypeText("x");
    gui.Update();
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (!fields[i]->Text.empty() && fields[i]->Text.back() == 'x') {
        fields[i]->Backspace();
        return static_cast<int>(i);
      }
    // No listed field took the letter.
    return -1;
  }
  // The look the last image draw of a component at (x, y) used.
  const TDrawCall* DrawAt(float x, float y) {
    // Later matches overwrite earlier ones, so the topmost draw wins. The result points into the
    // current frame's calls; copy it before the scene ends.
    const TDrawCall* found = nullptr;
    for (const TDrawCall& c : hs.screen.CurrentFrame().calls)
      if (c.kind == TDrawCall::Kind::Image && c.x == x && c.y == y) found = &c;
    return found;
  }
};
} // namespace

// The numbering belongs to the GUI, not to a page: the bar on the second page gets 2, between two
// buttons of the first.
TEST(Gui, IdsCountFromOneInCreationOrderAcrossPages) {
  TGuiRig r;
  TOmegaButton& a = r.Button(*r.page, 0, 0, "a");
  TOmegaGUIList& other = r.gui.AddPage();
  TOmegaBar& bar = r.gui.Add<TOmegaBar>(other);
  TOmegaButton& c = r.Button(*r.page, 0, 100, "c");
  EXPECT_EQ(a.Id(), 1);
  EXPECT_EQ(bar.Id(), 2);
  EXPECT_EQ(c.Id(), 3);
  EXPECT_EQ(r.gui.Find(2), &bar);
  // Ids start at 1, so 0 names no component, and neither does 4, one past the last.
  EXPECT_EQ(r.gui.Find(0), nullptr);
  EXPECT_EQ(r.gui.Find(4), nullptr);
}

// The first move, onto the button, comes before Activate and must leave no event. The second, one
// pixel further, is still on the button and now enters it.
TEST(Gui, NothingHappensBeforeActivation) {
  TGuiRig r;
  r.Button(*r.page, 100, 100, "a");
  r.Mouse(120, 120);
  EXPECT_TRUE(r.events.empty());
  r.gui.Activate();
  r.Mouse(121, 120);
  EXPECT_EQ(r.events, std::vector<std::string>{"enter a"});
}

TEST(Gui, TheCursorEntersOnceAndOnlyVisibleComponents) {
  TGuiRig r;
  r.Button(*r.page, 100, 100, "a");
  // Not made visible here, unlike the rig's first page, so its button must ignore the cursor.
  TOmegaGUIList& hidden = r.gui.AddPage();
  r.Button(hidden, 300, 100, "h");
  r.gui.Activate();
  r.Mouse(120, 120);
  r.Mouse(130, 125); // still over a: no second enter
  r.Mouse(320, 120); // over the hidden page's button
  // Coming back counts as a new entry, because the cursor had left the button in between.
  r.Mouse(120, 120);
  EXPECT_EQ(r.events, (std::vector<std::string>{"enter a", "enter a"}));
  EXPECT_EQ(r.gui.FocusIndex, 1);
}

// Both buttons cover the same rectangle on different pages, so only the change of page can decide
// which one has the focus.
TEST(Gui, AMovedCursorEntersAtTheNextUpdateEvenOnTheSameSpot) {
  TGuiRig r;
  TOmegaButton& a = r.Button(*r.page, 100, 100, "a");
  TOmegaGUIList& second = r.gui.AddPage();
  TOmegaButton& b = r.Button(second, 100, 100, "b");
  r.gui.Activate();
  r.Mouse(150, 120);
  ASSERT_EQ(r.gui.FocusIndex, a.Id());
  // A new page under a cursor put where it already is still gets the focus.
  r.page->Visible = false;
  second.Visible = true;
  // Same coordinates as before. The call by itself runs no enter handler; that is left to the next
  // Update.
  r.gui.MoveCursor(150, 120);
  EXPECT_EQ(r.gui.FocusIndex, a.Id()); // not before the GUI's update
  r.gui.Update();
  EXPECT_EQ(r.gui.FocusIndex, b.Id());
}

TEST(Gui, ClickNeedsPressAndReleaseOnTheSameComponent) {
  TGuiRig r;
  r.Button(*r.page, 100, 100, "a");
  r.Button(*r.page, 300, 100, "b");
  r.gui.Activate();
  r.Mouse(120, 120);
  r.Mouse(120, 120, true);
  // Pressed over a and released over b, so neither is clicked. The single click comes from the
  // second press.
  r.Mouse(320, 120, true); // dragged away
  r.Mouse(320, 120, false);
  r.Mouse(330, 120, true);
  // One pixel lower than the press: the component has to match, not the exact point.
  r.Mouse(330, 121, false);
  EXPECT_EQ(r.events, (std::vector<std::string>{"enter a", "enter b", "click b"}));
}

TEST(Gui, EnterAndSpaceClickTheFocusedButtonOfAVisiblePageOnce) {
  TGuiRig r;
  TOmegaButton& a = r.Button(*r.page, 100, 100, "a");
  r.gui.Activate();
  // Set directly, without the mouse, so the log holds no enter event.
  r.gui.FocusIndex = a.Id();
  r.hs.backend->SetKey(kDikEnter, true);
  r.gui.Update();
  r.gui.Update(); // held: no repeat
  r.hs.backend->SetKey(kDikEnter, false);
  r.gui.Update();
  r.Key(kDikSpace);
  EXPECT_EQ(r.events, (std::vector<std::string>{"click a", "click a"}));
  // FocusIndex still names the button, but its page is hidden, so Enter must add nothing to the
  // two clicks.
  r.page->Visible = false;
  r.Key(kDikEnter);
  EXPECT_EQ(r.events.size(), 2u);
}

TEST(Gui, TypingGoesToTheEditFieldUpperCasedAndCut) {
  TGuiRig r;
  TOmegaEdit& name = r.gui.Add<TOmegaEdit>(*r.page);
  name.Left = 0;
  name.Top = 0;
  name.Width = 200;
  name.Height = 50;
  name.MaxLength = 5;
  name.UpperCase = true;
  TOmegaEdit& other = r.gui.Add<TOmegaEdit>(*r.page);
  other.Left = 0;
  other.Top = 100;
  other.Width = 200;
  other.Height = 50;
  r.gui.Activate();
  // Upper-cased, with the space kept and the control character dropped, this gives the four
  // characters of AB C.
  r.hs.backend->TypeText("ab c\x01");
  r.gui.Update();
  EXPECT_EQ(name.Text, "AB C"); // the first field takes the typing until another is clicked
  // Only one place is left of the five, so D is taken and the rest is cut.
  r.hs.backend->TypeText("defg");
  r.gui.Update();
  EXPECT_EQ(name.Text, "AB CD");
  r.Key(kDikBackspace);
  EXPECT_EQ(name.Text, "AB C");
  // A click inside the second field, which spans y 100 to 149, hands it the typing. It has no
  // UpperCase set, so its letters stay small.
  r.Mouse(10, 110, true);
  r.Mouse(10, 110, false);
  r.hs.backend->TypeText("x y");
  r.gui.Update();
  EXPECT_EQ(other.Text, "x y");
  EXPECT_EQ(name.Text, "AB C");
}

// The button has the focus while the field takes the typing. Space must then go to the text and
// not click, but Enter still clicks, as no further field follows this one.
TEST(Gui, SpaceIsTextWhileAnEditTakesTheTyping) {
  TGuiRig r;
  TOmegaButton& ok = r.Button(*r.page, 300, 300, "ok");
  TOmegaEdit& name = r.gui.Add<TOmegaEdit>(*r.page);
  name.Width = name.Height = 50;
  r.gui.Activate();
  r.gui.FocusIndex = ok.Id();
  r.Key(kDikSpace);
  EXPECT_TRUE(r.events.empty());
  r.Key(kDikEnter);
  EXPECT_EQ(r.events, std::vector<std::string>{"click ok"});
}

TEST(Gui, TabDownAndUpMoveTheTypingBetweenThePagesFields) {
  TGuiRig r;
  TOmegaEdit& a = r.Edit(0);
  TOmegaEdit& b = r.Edit(100);
  TOmegaEdit& c = r.Edit(200);
  const std::vector<TOmegaEdit*> fields = {&a, &b, &c};
  r.gui.Activate();
  struct TStep {
    std::vector<int> keys; // held together, then released
    int typing;
  };
  // The steps share one rig, so each starts from the field the previous one reached: 0, 1, 2, 2,
  // 0, 0, 2, 1.
  const TStep steps[] = {
      {{}, 0},                       // the first field to begin with
      {{kDikTab}, 1},                // Tab moves on
      {{kDikDown}, 2},               // so does Down
      {{kDikDown}, 2},               // which stops at the last
      {{kDikTab}, 0},                // Tab wraps
      {{kDikUp}, 0},                 // Up stops at the first
      {{kDikLeftShift, kDikTab}, 2}, // Shift+Tab goes back, wrapping
      {{kDikUp}, 1},
  };
  for (const TStep& step : steps) {
    // All keys of a step go down before the update, so Shift is already held when Tab is seen.
    for (int k : step.keys) r.hs.backend->SetKey(k, true);
    r.gui.Update();
    r.hs.backend->ReleaseAllKeys();
    r.gui.Update();
    EXPECT_EQ(r.Typing(fields), step.typing) << "after step " << (&step - steps);
  }
  r.hs.backend->SetKey(kDikTab, true); // held, Tab moves once
  // The typing was at field 1. One move gives 2, while a move at each of the three updates would
  // go 2, 0, 1 and end back at 1.
  for (int i = 0; i < 3; ++i) r.gui.Update();
  r.hs.backend->ReleaseAllKeys();
  EXPECT_EQ(r.Typing(fields), 2);
}

// Enter first serves the fields: from name it moves to statement without a click. From the last
// field it clicks the focused button.
TEST(Gui, EnterMovesOnFromAFieldWithOneAfterItAndClicksFromTheLast) {
  TGuiRig r;
  TOmegaButton& ok = r.Button(*r.page, 300, 300, "ok");
  TOmegaEdit& name = r.Edit(0);
  TOmegaEdit& statement = r.Edit(100);
  r.gui.Activate();
  r.gui.FocusIndex = ok.Id();
  r.Key(kDikEnter);
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(r.Typing({&name, &statement}), 1);
  r.Key(kDikEnter);
  EXPECT_EQ(r.events, std::vector<std::string>{"click ok"});
}

TEST(Gui, AFieldHiddenWithItsPageGivesUpTheTyping) {
  TGuiRig r;
  TOmegaEdit& name = r.Edit(0);
  TOmegaEdit& statement = r.Edit(100);
  r.gui.Activate();
  r.Mouse(10, 110, true);
  r.Mouse(10, 110, false);
  EXPECT_EQ(r.Typing({&name, &statement}), 1);
  r.page->Visible = false;
  // An update while the page is hidden, so the GUI can notice that the field is gone before the
  // page returns.
  r.gui.Update();
  r.page->Visible = true;
  EXPECT_EQ(r.Typing({&name, &statement}), 0) << "shown again, the page starts at its first field";
}

// Typed text ends up either in a field or in TypedText, not in both. Each update replaces what the
// last one left.
TEST(Gui, TextNoFieldTakesIsLeftForTheCaller) {
  TGuiRig r;
  r.gui.Activate();
  r.hs.backend->TypeText("384");
  r.gui.Update();
  EXPECT_EQ(r.gui.TypedText(), "384");
  r.gui.Update();
  EXPECT_EQ(r.gui.TypedText(), "") << "only the text of the last update";
  // Added after activation, the field still takes the typing without being clicked.
  TOmegaEdit& name = r.Edit(0);
  r.hs.backend->TypeText("ab");
  r.gui.Update();
  EXPECT_EQ(name.Text, "ab");
  EXPECT_EQ(r.gui.TypedText(), "");
}

TEST(Gui, StatesShowTheirLooksAndAMissingLookFallsBackToNormal) {
  TGuiRig r;
  TOmegaButton& a = r.Button(*r.page, 100, 100, "a");
  r.gui.Activate();
  auto drawn = [&]() {
    r.hs.screen.BeginScene();
    r.page->Draw();
    // Copied, because DrawAt points into the frame that EndScene is about to close.
    const TDrawCall call = *r.DrawAt(100, 100);
    r.hs.screen.EndScene();
    return call;
  };
  TDrawCall c = drawn();
  EXPECT_EQ(c.pattern, 0);
  EXPECT_EQ(ColorAlpha(c.color), 70);
  r.Mouse(120, 120);
  c = drawn();
  EXPECT_EQ(c.pattern, 1);
  EXPECT_EQ(ColorAlpha(c.color), 255);
  // The fallback goes to the normal look, not to hover, although the cursor is still on the
  // button.
  r.Mouse(120, 120, true); // pressed has no look of its own
  c = drawn();
  EXPECT_EQ(c.pattern, 0);
  EXPECT_EQ(ColorAlpha(c.color), 70);
  // The mouse button is still down here, so this also shows that the latched look goes before the
  // pressed one.
  a.Latched = true;
  a.States[gsLatched] = {0, 1, OmegaColor(1, 2, 3, 200)};
  c = drawn();
  EXPECT_EQ(c.color, OmegaColor(1, 2, 3, 200));
}

TEST(Gui, ABarFillsTheFractionOfItsRangeAndPrintsItsValue) {
  TGuiRig r;
  TOmegaBar& bar = r.gui.Add<TOmegaBar>(*r.page);
  bar.Left = 10;
  bar.Top = 20;
  bar.Width = 100;
  bar.Height = 50;
  bar.States[gsNormal] = {0, 1, clWhite};
  // A bar draws its ground with the normal look and its filled part with the latched one.
  bar.States[gsLatched] = {0, 0, clWhite};
  struct TCase {
    int min, max, position, fill;
  };
  // The fill is the position's share of the range times the width: 1 in 0..2 gives 50 of 100
  // pixels. 150 in 0..100 stops at the full width, and the empty range 10..10 gives 0.
  for (const TCase& t : {TCase{0, 100, 30, 30}, TCase{0, 2, 1, 50}, TCase{0, 2, 2, 100}, TCase{0, 100, 0, 0},
                         TCase{0, 100, 150, 100}, TCase{10, 10, 10, 0}}) {
    bar.Min = t.min;
    bar.Max = t.max;
    bar.Position = t.position;
    r.hs.screen.BeginScene();
    bar.Draw();
    const auto& calls = r.hs.screen.CurrentFrame().calls;
    std::vector<TDrawCall> images, texts;
    for (const TDrawCall& c : calls)
      (c.kind == TDrawCall::Kind::Text ? texts : images).push_back(c);
    r.hs.screen.EndScene();
    ASSERT_GE(images.size(), 2u);
    EXPECT_EQ(images[0].pattern, 1);
    EXPECT_EQ(images[1].pattern, 0);
    EXPECT_EQ(images[1].rect.w, t.fill) << t.min << ".." << t.max << " at " << t.position;
    ASSERT_EQ(texts.size(), 1u);
    // The number is the position as set, so 150 is printed although the fill stops at 100.
    EXPECT_EQ(texts[0].text, std::to_string(t.position));
  }
}

TEST(Gui, TheBarFillIsCroppedInThePicture) {
  TGuiRig r;
  // Becomes image 1 of the list, after the rig's face: pattern 0 is red for the fill, pattern 1
  // blue for the ground.
  r.images.Add(SolidPatterns("bar", 100, 10, {OmegaColor(255, 0, 0), OmegaColor(0, 0, 255)}));
  r.images.UploadAll();
  TOmegaBar& bar = r.gui.Add<TOmegaBar>(*r.page);
  bar.Width = 100;
  bar.Height = 10;
  bar.States[gsNormal] = {1, 1, clWhite};
  bar.States[gsLatched] = {1, 0, clWhite};
  bar.Position = 40;
  // Without a font the bar prints no number that could cover the sampled pixels.
  r.gui.Font = nullptr;
  r.hs.backend->CaptureNextFrame();
  r.hs.screen.BeginScene();
  bar.Draw();
  r.hs.screen.EndScene();
  // The fill ends between the two sampled columns, so x 20 is red and x 60 blue. The mask leaves
  // the alpha out of the comparison.
  EXPECT_EQ(PixelAt(*r.hs.backend, 20, 5) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(PixelAt(*r.hs.backend, 60, 5) & 0xFFFFFFu, 0x0000FFu);
}

// The cursor is an underscore added to the drawn string only while CursorVisible is set. It shares
// one text call with the text, and so its colour and scale.
TEST(Gui, AnEditDrawsItsTextWithTheCursorInItsColourAndScale) {
  TGuiRig r;
  TOmegaEdit& e = r.gui.Add<TOmegaEdit>(*r.page);
  e.Width = 200;
  e.Height = 50;
  e.Text = "AB";
  e.TextColor = OmegaColor(255, 255, 55, 205);
  e.FontScaleY = 1.5f;
  for (bool cursor : {true, false}) {
    e.CursorVisible = cursor;
    r.hs.screen.BeginScene();
    e.Draw();
    std::vector<TDrawCall> texts;
    for (const TDrawCall& c : r.hs.screen.CurrentFrame().calls)
      if (c.kind == TDrawCall::Kind::Text) texts.push_back(c);
    r.hs.screen.EndScene();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, cursor ? "AB_" : "AB");
    EXPECT_EQ(texts[0].color, e.TextColor);
    EXPECT_EQ(texts[0].scaleY, 1.5f);
  }
}
