// Name entry: skipped below the table, typed text reaching the table and the file, and where it leads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../frontend/MenuRig.h"

namespace {

// DirectInput scan codes, as SetKey takes them. Characters go in separately through TypeText, so a
// key pressed here puts no letter into a field.
constexpr int kDikTab = 15, kDikEnter = 28, kDikDown = 208;

// A test sets up the finished game with EndGame, then needs one Tick before the screen has judged
// the score; only after that do typed text, keys and clicks make sense. Input given to Backend()
// likewise takes effect in a later Tick.
struct TNameEntry : ::testing::Test, menu_test::TMenuRig {
  // The end of a game with this score, as game over leaves it.
  void EndGame(std::int32_t score) {
    form->ShowPage(form->NameEntryPage);
    S.FinalScore = score;
    S.ResumeState = gsScoreTable;
    S.GameState = gsNameEntry;
  }
  // Takes two frames: one sees the key down, the next sees it up. Without the second, the two
  // Enters of Confirm would run together as one held key.
  void PressKey(int dik) {
    Backend().SetKey(dik, true);
    Tick();
    Backend().SetKey(dik, false);
    Tick();
  }
  void PressEnter() { PressKey(kDikEnter); }
  // Enter in the name moves on to the statement, Enter there confirms.
  void Confirm() {
    // Counts on the typing being in the name field. A test that has already moved to the statement
    // must call PressEnter once instead.
    PressEnter();
    PressEnter();
  }
  void FillTable(std::int32_t score) {
    for (HighScoreEntry& e : form->HighScoreTable) e = {score, "OLD", ""};
  }
  // A file that cannot be opened gives an empty vector, so check the size before indexing.
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(S.ProgramFolder + "Keshvale.HSC", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool OnlyVisible(TOmegaGUIList* page) const { return VisiblePage() == page; }
};

TEST_F(TNameEntry, AScoreBelowTheTableGoesStraightToTheTableWithoutDrawing) {
  FillTable(100);
  // Something to clear away: the sprite count of 0 below would prove nothing without it.
  form->SpawnBackdropCreature(2);
  EndGame(0);
  // Taken before the Tick, so that an equal count afterwards shows that no frame was presented on
  // the way through.
  const long presented = form->KeshScreen.FramesPresented();
  Tick();
  EXPECT_EQ(S.GameState, gsScoreTable);
  EXPECT_EQ(S.ScreenTimer, 1000);
  EXPECT_TRUE(OnlyVisible(form->ScoreTablePage));
  EXPECT_EQ(form->Keshsprite.Count(), 0);
  EXPECT_EQ(form->KeshScreen.FramesPresented(), presented);
  EXPECT_FALSE(std::filesystem::exists(S.ProgramFolder + "Keshvale.HSC")); // nothing was entered
  Tick(); // the table's first frame: the cursor reached Back
  EXPECT_EQ(Focused(), form->ScoreTableButtons[0]->Id());
}

TEST_F(TNameEntry, TypedNameAndStatementReachTheTableAndTheFile) {
  FillTable(100);
  EndGame(1234);
  Tick();
  ASSERT_EQ(S.GameState, gsNameEntry);
  Backend().TypeText("anna");
  Tick();
  EXPECT_EQ(form->NameEdit->Text, "ANNA");
  ClickOn(*form->StatementEdit);
  Backend().TypeText("hi there");
  Tick();
  EXPECT_EQ(form->StatementEdit->Text, "HI THERE");
  EXPECT_EQ(form->NameEdit->Text, "ANNA");
  // One Enter is enough, since the click already moved the typing to the statement.
  PressEnter();

  EXPECT_EQ(S.GameState, gsScoreTable);
  EXPECT_TRUE(OnlyVisible(form->ScoreTablePage));
  EXPECT_EQ(form->EnteredName, "ANNA");
  EXPECT_EQ(form->EnteredStatement, "HI THERE");
  EXPECT_EQ(form->HighScoreTable[0].Score, 1234);
  EXPECT_EQ(form->HighScoreTable[0].Name, "ANNA");
  EXPECT_EQ(form->HighScoreTable[0].Statement, "HI THERE");
  EXPECT_EQ(form->HighScoreTable[19].Score, 100);
  const std::vector<std::uint8_t> b = FileBytes();
  // Must stop the test on failure, because the next lines index into the bytes.
  ASSERT_EQ(b.size(), 1200u);
  // The score is stored low byte first: 1234 is 210 + 4 * 256, so b[0] is 210 and b[1] is 4. Byte
  // 4 holds the name's length, and its characters start at byte 5.
  EXPECT_EQ(b[0] | b[1] << 8, 1234);
  EXPECT_EQ(std::string(b.begin() + 5, b.begin() + 9), "ANNA");
}

TEST_F(TNameEntry, TheKeyboardAloneReachesBothFields) {
  // Enter, Tab and Down each move the typing from the name to the statement; Enter there confirms.
  std::int32_t score = 1000; // each game higher, so its row is the first
  for (const int key : {kDikEnter, kDikTab, kDikDown}) {
    EndGame(score += 100);
    Tick();
    ASSERT_EQ(S.GameState, gsNameEntry);
    // The fields keep their texts from one game to the next, so the second pass would otherwise
    // add to the first one's ANN.
    form->NameEdit->Text.clear();
    form->StatementEdit->Text.clear();
    Backend().TypeText("ann");
    Tick();
    PressKey(key);
    // The key may only move the typing; if it confirmed, the statement below would have no field
    // to go to.
    ASSERT_EQ(S.GameState, gsNameEntry) << key;
    Backend().TypeText("hello world");
    Tick();
    EXPECT_EQ(form->NameEdit->Text, "ANN") << key;
    EXPECT_EQ(form->StatementEdit->Text, "HELLO WORLD") << key;
    PressEnter();
    EXPECT_EQ(S.GameState, gsScoreTable) << key;
    EXPECT_EQ(form->HighScoreTable[0].Score, score);
    EXPECT_EQ(form->HighScoreTable[0].Statement, "HELLO WORLD") << key;
  }
}

TEST_F(TNameEntry, TheNextNameEntryStartsInTheNameField) {
  EndGame(500);
  Tick();
  PressKey(kDikTab);
  PressEnter(); // confirmed from the statement
  ASSERT_EQ(S.GameState, gsScoreTable);
  Tick();
  // Lower than the 500 before it, but the table still has empty rows with score 0, so the name is
  // asked for again.
  EndGame(400);
  Tick();
  Backend().TypeText("z");
  Tick();
  EXPECT_EQ(form->NameEdit->Text, "Z");
}

// The pad cannot type; its A (the joystick's Fire) confirms the texts in either input choice.
struct TNameEntryByPad : TNameEntry, ::testing::WithParamInterface<bool> {};

// A single press of A confirms straight from the name field, where Enter would first go on to the
// statement. B is tried first and has to leave the screen as it is.
TEST_P(TNameEntryByPad, ThePadsAConfirmsAndItsBDoesNot) {
  S.JoystickMode = GetParam();
  EndGame(600);
  Tick();
  form->NameEdit->Text = "PAD";
  Backend().SetJoystick({true, 0, 0, 1u << pbB});
  Tick();
  EXPECT_EQ(S.GameState, gsNameEntry);
  Backend().SetJoystick({true, 0, 0, 1u << pbA}); // button 1: Fire
  Tick();
  Backend().SetJoystick({true, 0, 0, 0});
  EXPECT_EQ(S.GameState, gsScoreTable);
  EXPECT_EQ(form->HighScoreTable[0].Name, "PAD");
}

INSTANTIATE_TEST_SUITE_P(InputChoice, TNameEntryByPad, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Joystick" : "Keyboard"; });

TEST_F(TNameEntry, TheKeyboardsFireKeyIsTextInTheName) {
  EndGame(600);
  Tick();
  form->NameEdit->Text.clear();
  // The key state and the character arrive in the same frame, as from a real keyboard. Fire must
  // not confirm here as it does from the pad, neither on the press nor on the release.
  Hold(inFire); // the digit 1 by default
  Backend().TypeText("1");
  Tick();
  Hold(0);
  Tick();
  EXPECT_EQ(S.GameState, gsNameEntry);
  EXPECT_EQ(form->NameEdit->Text, "1");
}

TEST_F(TNameEntry, TheOkButtonClickedWithTheMouseConfirms) {
  EndGame(50);
  Tick();
  Backend().TypeText("bo");
  Tick();
  ClickOn(*form->NameOkButton);
  EXPECT_EQ(S.GameState, gsScoreTable);
  EXPECT_EQ(form->HighScoreTable[0].Name, "BO");
}

TEST_F(TNameEntry, WithoutTheOnlineSettingTheOfferToSendFollows) {
  S.OnlineSetting = false;
  // A leftover text, so that the empty message below shows it was cleared before the offer
  // appears.
  form->ServerMessage = "an old answer";
  EndGame(700);
  Tick();
  Confirm();
  EXPECT_EQ(S.GameState, gsSendScore);
  EXPECT_EQ(S.ScreenTimer, 5000);
  EXPECT_TRUE(form->ServerMessage.empty());
  EXPECT_TRUE(form->SendScorePage->Visible);
  EXPECT_EQ(form->HighScoreTable[0].Score, 700);
}

// Nothing is typed in the second game: its name is the kept FIRST plus the X. Both score 300, and
// the newer row goes in above the older, leaving row 2 empty.
TEST_F(TNameEntry, TheNextGameStartsWithTheLastTextsAndAnEqualScoreStandsAbove) {
  EndGame(300);
  Tick();
  Backend().TypeText("first");
  Tick();
  Confirm();
  ASSERT_EQ(S.GameState, gsScoreTable);
  form->NameEdit->Text += "X"; // the player changes one letter next time
  EndGame(300);
  Tick();
  EXPECT_EQ(S.GameState, gsNameEntry);
  Confirm();
  EXPECT_EQ(form->HighScoreTable[0].Name, "FIRSTX");
  EXPECT_EQ(form->HighScoreTable[1].Name, "FIRST");
  EXPECT_EQ(form->HighScoreTable[2].Score, 0);
}

TEST_F(TNameEntry, ALongerNameIsStoredWithItsFirstTwentyCharacters) {
  EndGame(10);
  Tick();
  // Set directly, so no limit on typing applies and the cut has to happen on confirming: 25
  // characters in, 20 stored.
  form->NameEdit->Text = std::string(25, 'Q'); // an edit that took more than the table holds
  Confirm();
  EXPECT_EQ(form->EnteredName, std::string(20, 'Q'));
  EXPECT_EQ(form->HighScoreTable[0].Name, std::string(20, 'Q'));
  // The length byte in the file has to agree with the shortened name, not with the 25 characters
  // in the field.
  EXPECT_EQ(FileBytes()[4], 20);
}

TEST_F(TNameEntry, AFileThatCannotBeWrittenKeepsOneRowAndLeavesTheScreen) {
  // This folder is never created, so writing the table fails while the row in memory stays.
  S.ProgramFolder = data.Path() + "missing-folder/";
  EndGame(900);
  Tick();
  Confirm();
  EXPECT_EQ(S.GameState, gsScoreTable);
  EXPECT_EQ(S.ErrorCount, 1);
  PressEnter(); // Enter again on the table screen enters nothing
  EXPECT_EQ(form->HighScoreTable[0].Score, 900);
  EXPECT_EQ(form->HighScoreTable[1].Score, 0);
}

TEST_F(TNameEntry, DrawsTheScreenWithTheScoreCentredAndABlinkingCursor) {
  struct TCase {
    std::int32_t score;
    float x;
  };
  // The x depends on the number of digits, from 390 for one down to 210 for six. No case is
  // confirmed; each EndGame simply replaces the score on show.
  for (const TCase c : {TCase{7, 390}, TCase{123, 360}, TCase{4321, 330}, TCase{54321, 270}, TCase{654321, 210}}) {
    EndGame(c.score);
    Tick();
    const auto shown = Texts(std::to_string(c.score));
    ASSERT_EQ(shown.size(), 1u) << c.score;
    EXPECT_EQ(shown[0].x, c.x) << c.score;
    EXPECT_EQ(shown[0].list, "ScoreFont");
  }
  EXPECT_EQ(Texts("PLEASE ENTER YOUR NAME").size(), 1u);
  EXPECT_EQ(Texts("ADDITIONAL STATEMENT").size(), 1u);
  EXPECT_EQ(Texts("SOMETHING YOU WANT TO TELL THE WORLD").size(), 1u);
  form->NameEdit->Text = "ANNA";
  int withCursor = 0, without = 0;
  // Twenty frames in a row meet each remainder of 20 once, so the split is ten and ten wherever
  // the counter starts. From 13, for example: seven without the cursor, ten with it, three
  // without.
  for (int i = 0; i < 20; ++i) {
    Tick();
    const bool shown = S.FrameCounter % 20 < 10;
    EXPECT_EQ(Texts("ANNA_").size(), shown ? 1u : 0u);
    // Texts matches whole strings, so ANNA_ does not count as ANNA.
    EXPECT_EQ(Texts("ANNA").size(), shown ? 0u : 1u);
    (shown ? withCursor : without)++;
  }
  EXPECT_EQ(withCursor, 10);
  EXPECT_EQ(without, 10);
  // The two torches over the wall.
  int torches = 0;
  // Counted by list and image number alone; where the torches stand is not checked.
  for (const TDrawCall& call : LastFrame().calls)
    if (call.list == "Imagelistwall" && call.image == 7) ++torches;
  EXPECT_EQ(torches, 2);
}

} // namespace
