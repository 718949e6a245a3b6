// Menu navigation: focus moved by keys and mouse, Fire and clicks, the pages and states the buttons open.
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "audio/AudioFiles.h"

using menu_test::TMenuRig;

namespace {
// Opens the main menu with the focus on its first button and hands back the same rig. Open runs a
// frame itself, so the timer has to be set before it, and a test that calls this starts with one
// frame already drawn.
TMenuRig& MainMenu(TMenuRig& r) {
  r.S.ScreenTimer = 5000; // no attraction during the test
  r.Open(r.form->MainMenuPage, 0, r.form->MainMenuButtons[0]);
  return r;
}
} // namespace

TEST(MenuPages, FourteenPagesOfSixtyComponentsAllHidden) {
  TMenuRig r;
  const auto& pages = r.form->KeshGUI.Pages();
  ASSERT_EQ(pages.size(), 14u);
  std::size_t components = 0;
  for (const auto& page : pages) {
    EXPECT_FALSE(page->Visible);
    components += page->Components().size();
  }
  EXPECT_EQ(components, 60u);
  EXPECT_TRUE(r.form->KeshGUI.Active());
  // Ids are numbered across all pages, not per page: the first is 1 and the last equals the total
  // of 60. That leaves 0 free to mean no focus.
  EXPECT_EQ(r.form->MainMenuButtons[0]->Id(), 1);
  // The thirteen pages of the menus keep their Ids; the keys button and the keys page come after.
  EXPECT_EQ(r.form->ContinueButton->Id(), 49);
  EXPECT_EQ(r.form->KeysButton->Id(), 50);
  EXPECT_EQ(&r.form->KeysButton->Page(), r.form->OptionsPage);
  EXPECT_EQ(r.form->KeysPageButtons[1]->Id(), 60);
}

TEST(MenuNavigation, HoldingDownMovesTheFocusByOneButton) {
  TMenuRig r;
  MainMenu(r);
  const auto& b = r.form->MainMenuButtons;
  ASSERT_EQ(r.Focused(), b[0]->Id());
  r.Hold(inDown);
  // Twenty frames with the key held still give a single step, from button 0 to button 1.
  r.Tick(20);
  EXPECT_EQ(r.Focused(), b[1]->Id());
  // The key is let go for a frame so that the next Down is a new press and not more of the same
  // hold.
  r.Hold(0);
  r.Tick();
  r.Press(inDown);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[2]->Id());
}

// Keys reach the backend as events between frames; two presses of Down before one frame move the focus
// by two buttons, not one.
TEST(MenuNavigation, TwoDownPressesWithinOneFrameBothReachTheMenu) {
  constexpr int kDown = 208; // the rig's key for inDown
  TMenuRig r;
  MainMenu(r);
  const auto& b = r.form->MainMenuButtons;
  ASSERT_EQ(r.Focused(), b[0]->Id());
  // No frame runs between the taps, so both presses and both releases are waiting when the first
  // frame handles its events.
  for (int tap = 0; tap < 2; ++tap) {
    r.Backend().PressKey(kDown);
    r.Backend().ReleaseKey(kDown);
  }
  // Six frames leave room for the two steps to land in different frames; the test fixes their
  // total, not when each one happens.
  for (int frame = 0; frame < 6; ++frame) {
    r.form->HandleWindowEvents();
    r.Tick();
  }
  EXPECT_EQ(r.Focused(), b[2]->Id());
}

TEST(MenuNavigation, DownAndUpWrapAroundTheMainMenu) {
  TMenuRig r;
  MainMenu(r);
  const auto& b = r.form->MainMenuButtons;
  r.Press(inUp);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[4]->Id()) << "up on the first goes to the last";
  r.Press(inDown);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[0]->Id()) << "down on the last goes to the first";
}

TEST(MenuNavigation, EnteringAButtonBlubsAndNothingMovesWithoutAFocusOnThePage) {
  TMenuRig r;
  MainMenu(r);
  // Only the opening has run so far, so the sound comes from the focus arriving on the first
  // button.
  EXPECT_TRUE(r.Played(sndBlub));
  r.form->KeshGUI.FocusIndex = r.form->OptionsButtons[0]->Id(); // a button of another page
  r.Press(inDown);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->OptionsButtons[0]->Id());
}

TEST(MenuNavigation, FireClicksTheFocusedButton) {
  TMenuRig r;
  MainMenu(r);
  r.Press(inDown);
  r.Tick();
  r.Press(inFire);
  EXPECT_EQ(r.S.GameState, gsOptions);
  EXPECT_EQ(r.S.ScreenTimer, 1000);
  // VisiblePage names a page only if it is the sole visible one, so this also shows that the main
  // menu page was hidden.
  EXPECT_EQ(r.VisiblePage(), r.form->OptionsPage);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->OptionsButtons[0]->Id());
}

TEST(MenuNavigation, FireWithoutAFocusedComponentThatClicksDoesNothing) {
  struct TCase {
    const char* name;
    // A function and not a plain Id, because the Ids are read from a form that each case builds
    // anew.
    int (*focus)(const TKeshForm&);
  };
  const TCase cases[] = {
      {"no focus", [](const TKeshForm&) { return 0; }},
      {"a bar, which has no click", [](const TKeshForm& f) { return f.OptionBars[1]->Id(); }},
      {"an edit field", [](const TKeshForm& f) { return f.NameEdit->Id(); }},
      {"an Id no component has", [](const TKeshForm&) { return 9999; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMenuRig r;
    MainMenu(r);
    r.Backend().SetMouse({5, 590, false}); // away from every button, so no focus comes back
    // The mouse move is taken in before FocusIndex is overwritten; the other way round, this frame
    // could still change the focus under test.
    r.Tick();
    r.form->KeshGUI.FocusIndex = c.focus(*r.form);
    r.Press(inFire);
    r.Tick();
    EXPECT_EQ(r.S.GameState, gsMenu);
    EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
  }
}

TEST(MenuNavigation, TheMouseStillOverAButtonAndFireClicksIt) {
  TMenuRig r;
  MainMenu(r);
  const TOmegaButton& extras = *r.form->MainMenuButtons[3];
  // The mouse only hovers, its button is up. Fire must then click button 3 and not button 0, which
  // had the focus on opening.
  r.Backend().SetMouse({extras.Left + 3, extras.Top + 3, false});
  r.Tick(5);
  r.Press(inFire);
  EXPECT_EQ(r.S.GameState, gsExtras);
  EXPECT_EQ(r.VisiblePage(), r.form->ExtrasPage);
}

TEST(MenuNavigation, AMouseClickRunsTheButton) {
  TMenuRig r;
  MainMenu(r);
  r.ClickOn(*r.form->MainMenuButtons[0]);
  EXPECT_EQ(r.S.GameState, gsStartMenu);
  EXPECT_EQ(r.S.ScreenTimer, 2000 - 1) << "the start page has counted its first frame";
}

TEST(MenuNavigation, TheMouseOverABarLeavesTheFocus) {
  TMenuRig r;
  r.Open(r.form->OptionsPage, 9, r.form->OptionsButtons[1]);
  const TOmegaBar& bar = *r.form->OptionBars[2];
  r.Backend().SetMouse({bar.Left + 10, bar.Top + 10, false});
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->OptionsButtons[1]->Id());
}

TEST(MenuNavigation, FocusButtonPlacesTheCursorByScreenMode) {
  TMenuRig r;
  const TOmegaButton& b = *r.form->MainMenuButtons[2]; // 230, 280, 140 x 70
  if (!r.Backend().FullScreen()) r.Backend().ToggleFullScreen();
  // The flag is set against the window's real mode in both halves, so code that read the flag
  // would give the two positions the wrong way round. Full screen puts the cursor 105, 25 into the
  // button: 230 + 105 = 335 and 280 + 25 = 305.
  r.form->KeshScreen.FullScreen = false; // the mode started in does not count, the window's does
  r.form->FocusButton(&b);
  EXPECT_EQ(r.Backend().Mouse().x, 335);
  EXPECT_EQ(r.Backend().Mouse().y, 305);
  r.Backend().ToggleFullScreen(); // Alt+Enter: a window
  r.form->KeshScreen.FullScreen = true;
  r.form->FocusButton(&b);
  // 230 + 140 - 20 = 350 across, and 280 + 70 / 2 = 315 down.
  EXPECT_EQ(r.Backend().Mouse().x, 350) << "20 pixels inside the right edge";
  EXPECT_EQ(r.Backend().Mouse().y, 315) << "vertically centred";
}

TEST(MenuNavigation, BackFromEachMenuScreenIsTheMainMenu) {
  for (std::uint8_t state : {9, 11, 17, 21}) {
    TMenuRig r;
    // Only the state is set and no page is opened first, so GameState alone has to be enough for
    // Back to find its way.
    r.S.GameState = static_cast<TGameState>(state);
    r.form->ButtonBackClick();
    EXPECT_EQ(r.S.GameState, gsMenu) << int(state);
    EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
    r.Tick();
    EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[0]->Id());
  }
}

TEST(MenuNavigation, BackFromTheBrowsePageFadesIntoTheMenu) {
  TMenuRig r;
  r.form->ButtonBestiariumClick();
  EXPECT_EQ(r.S.GameState, gsBestiary);
  EXPECT_EQ(r.VisiblePage(), r.form->BrowsePage);
  r.form->ButtonBackClick();
  EXPECT_EQ(r.S.GameState, gsBackFade);
  EXPECT_EQ(r.S.ScreenTimer, 120);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
  // The menu page is already showing, but the state holds for 119 frames of the 120 and changes on
  // the last.
  r.Tick(119);
  EXPECT_EQ(r.S.GameState, gsBackFade);
  r.Tick();
  EXPECT_EQ(r.S.GameState, gsMenu);
}

TEST(MenuNavigation, PageTurnsWrapByScreen) {
  struct TCase {
    std::uint8_t state;
    int step, from, to, timer;
  };
  // The wraps give the page counts: 0 back to 1 means two pages in state 19, 0 back to 3 four in
  // state 20, 0 back to 4 five in state 16. The last row is a plain step without a wrap. Each turn
  // also sets the timer to the screen's own value.
  const TCase cases[] = {{19, -1, 0, 1, 2000}, {19, 1, 1, 0, 2000}, {20, -1, 0, 3, 4000},
                         {20, 1, 3, 0, 4000},  {16, -1, 0, 4, 1000}, {16, 1, 2, 3, 1000}};
  for (const TCase& c : cases) {
    TMenuRig r;
    r.S.GameState = static_cast<TGameState>(c.state);
    r.S.PageIndex = c.from;
    if (c.step < 0)
      r.form->ButtonprevClick();
    else
      r.form->ButtonnextClick();
    EXPECT_EQ(r.S.PageIndex, c.to) << int(c.state) << " from " << c.from;
    EXPECT_EQ(r.S.ScreenTimer, c.timer) << int(c.state);
  }
}

TEST(MenuNavigation, ANewGameFromTheStartPageFadesIntoTheFirstStage) {
  TMenuRig r;
  // Leftovers of an earlier game, set to non-zero values so that the zeros checked below must have
  // been written by the new game.
  r.S.CarriedScore = 1234;
  r.S.NextEnvironment = 5;
  r.Open(r.form->StartPage, 21, r.form->StartButtons[0]);
  r.Press(inFire);
  EXPECT_EQ(r.S.GameState, gsMenuFade);
  EXPECT_EQ(r.S.ResumeState, gsPlay);
  EXPECT_EQ(r.S.ScreenTimer, 120);
  EXPECT_EQ(r.S.CarriedScore, 0);
  EXPECT_EQ(r.S.NextEnvironment, 0);
  EXPECT_EQ(r.S.NextStageIndex, 0);
  EXPECT_EQ(r.VisiblePage(), nullptr);
  r.Tick(120);
  EXPECT_EQ(r.S.GameState, 4) << "the fade starts the stage and hands over to the stage map";
}

TEST(MenuNavigation, TheStartPageLeftAloneReturnsToTheMainMenu) {
  TMenuRig r;
  r.form->ButtonStartMenuClick();
  // The handler is called directly, so no frame has been counted yet: of the 2000 frames, 1999
  // stay on the start page and the next one leaves it.
  r.Tick(1999);
  EXPECT_EQ(r.S.GameState, gsStartMenu);
  r.Tick();
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.S.ScreenTimer, 255);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
}

TEST(MenuNavigation, TheOkOfNameEntryLeadsToTheMainMenuWithTheFocusSet) {
  TMenuRig r;
  r.S.GameState = gsNameEntry;
  r.form->ButtonStartClick();
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.S.ScreenTimer, 1000);
  // No frame has run since the click, so the handler itself must have set the focus.
  EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[0]->Id());
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
}

TEST(MainMenu, AnAttractionStartsAfterExactlyAThousandFrames) {
  // Several seeds, because the attraction is drawn at random while the frame it starts on must not
  // depend on the draw.
  for (int run = 0; run < 6; ++run) {
    TMenuRig r;
    r.form->Random.FixSeed(static_cast<std::uint32_t>(run));
    r.S.ScreenTimer = 1000;
    r.Open(r.form->MainMenuPage, 0, r.form->MainMenuButtons[0]);
    r.Tick(998); // with the opening tick, 999 frames
    EXPECT_EQ(r.S.GameState, gsMenu);
    r.Tick();
    EXPECT_NE(r.S.GameState, gsMenu);
    const std::uint8_t s = r.S.GameState;
    EXPECT_TRUE(s == 8 || s == 10 || s == 19 || s == 20) << int(s);
    // State 10 is a fade that keeps its destination in ResumeState, so the destination is checked
    // there.
    if (s == 10) {
      EXPECT_TRUE(r.S.ResumeState == gsDemo || r.S.ResumeState == gsScoreTable);
    }
  }
}

TEST(MainMenu, TheBackdropsFrameValuesComeFromTheRandomTableAtTheTimer) {
  TMenuRig r;
  MainMenu(r);
  // A known pattern makes each value point back to its index: timer 3000 must give 3000 % 251 =
  // 239 and 3000 % 7 = 4. Both remainders fit into a byte.
  for (std::size_t i = 0; i < r.S.RandomTable.size(); ++i)
    r.S.RandomTable[i] = {static_cast<std::uint8_t>(i % 251), static_cast<std::uint8_t>(i % 7)};
  for (const std::int32_t timer : {3000, 2500, 7, 0}) { // none of them starts an attraction
    r.S.ScreenTimer = timer;
    r.Tick();
    EXPECT_EQ(r.S.FrameRandom, timer % 251) << timer;
    EXPECT_EQ(r.S.FrameLot, timer % 7) << timer;
  }
}

// Of the nine outcomes five start the demo, which ends the frame undrawn; the other four open a screen.
TEST(MainMenu, TheDemoIsFiveOfTheNineAttractionsAndEndsTheFrameUndrawn) {
  int demos = 0, screens = 0;
  for (std::uint32_t seed = 0; seed < 90; ++seed) {
    TMenuRig r;
    MainMenu(r);
    // Puts a sprite into the world, so that the count of 0 after a demo start shows that the
    // sprites were cleared.
    r.form->CreateShowMonster(0, 300, 2, 2, 520);
    // Seeded after the set-up, so random numbers used there do not shift the draw made in the next
    // frame.
    r.form->Random.FixSeed(seed);
    // From 1001 the very next frame starts an attraction, which spares each of the 90 runs the
    // long wait.
    r.S.ScreenTimer = 1001;
    const long presented = r.form->KeshScreen.FramesPresented();
    r.Tick();
    // The fade state alone does not mean a demo, since the score table is reached through it too;
    // ResumeState decides.
    if (r.S.GameState == gsMenuFade && r.S.ResumeState == gsDemo) {
      ++demos;
      EXPECT_EQ(r.form->KeshScreen.FramesPresented(), presented) << "no menu frame drawn";
      EXPECT_EQ(r.S.ScreenTimer, 120);
      EXPECT_EQ(r.form->Keshsprite.Count(), 0);
    } else {
      ++screens;
      EXPECT_TRUE(r.S.GameState == gsCredits || r.S.GameState == gsMenuFade || r.S.GameState == gsBestiary || r.S.GameState == gsItemGuide)
          << int(r.S.GameState);
    }
  }
  // 50 and 40 expected; far off either means the split is not five to four.
  EXPECT_GT(demos, 35);
  // The two counts add up to 90, so fewer than 65 demos and more than 25 screens are the same
  // limit.
  EXPECT_LT(demos, 65);
  EXPECT_GT(screens, 25);
}

TEST(MainMenu, ATimerOutsideTheRandomTableStillGivesFrameValuesInRange) {
  TMenuRig r;
  r.Open(r.form->MainMenuPage, 0, r.form->MainMenuButtons[0]);
  // Set after Open, so that the first frame checked already starts from a timer that cannot be an
  // index into the table.
  r.S.ScreenTimer = -500;
  for (int i = 0; i < 50; ++i) {
    r.Tick();
    EXPECT_GE(r.S.FrameRandom, 0);
    EXPECT_LE(r.S.FrameRandom, 254);
    EXPECT_GE(r.S.FrameLot, 0);
    EXPECT_LE(r.S.FrameLot, 3);
  }
}

TEST(MainMenu, MediaProblemsShowTwoWarningLines) {
  for (bool problem : {false, true}) {
    TMenuRig r;
    // Set before the menu opens, because the opening frame is the only one this test runs.
    r.S.MediaProblem = problem;
    MainMenu(r);
    EXPECT_EQ(r.Texts("PROBLEMS LOADING SPEECH AND MUSIC.").size(), problem ? 1u : 0u);
    EXPECT_EQ(r.Texts("INSTALL AN MP3 CODEC OR REINSTALL KESHVALE.").size(), problem ? 1u : 0u);
  }
}
