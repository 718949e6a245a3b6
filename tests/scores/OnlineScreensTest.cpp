// The send-score and online-list screens against a fake score server: answers shown, no connection, paging.
#include <gtest/gtest.h>

#include "creatures/FloatingText.h"
#include "frontend/MenuRig.h"
#include "scores/ScoreServer.h"

namespace {
// Answers by path prefix; no answer (the server cannot be reached) for anything else.
struct TFakeServer final : TScoreServer {
  // The bodies handed back for an upload and for the list. Left empty they still count as an
  // answer, an empty body and not nullopt, so a test that sets only upload gets a list request
  // that succeeds with nothing in it.
  std::string upload, list;
  // Two different ways to fail: with set false the screens must not ask at all, with reachable
  // false they ask and get nullopt.
  bool reachable = true, set = true;
  // Each requested target in order. It is recorded before reachable is looked at, so a failed
  // request counts too and a test can tell "asked in vain" from "never asked".
  std::vector<std::string> targets;
  bool Set() const override { return set; }
  std::optional<std::string> Get(const std::string& target) override {
    targets.push_back(target);
    if (!reachable) return std::nullopt;
    // An upload target carries the encoded entry behind the path, so only its start is compared;
    // the list target has nothing behind it and must match whole.
    if (target.rfind(kUploadPath, 0) == 0) return upload;
    if (target == kListPath) return list;
    return std::nullopt;
  }
};

// The menu rig with a temporary program folder, so saved lists and the error log of one test never
// meet those of another. The fake server is shared with the form, which lets a test change its
// answers while a screen is open.
struct TOnlineRig : menu_test::TMenuRig {
  kesh_test::TTempFolder home;
  std::shared_ptr<TFakeServer> server = std::make_shared<TFakeServer>();
  TOnlineRig() {
    S.ProgramFolder = home.Path();
    form->ScoreServer = server;
    // A round factor keeps the check number readable: a score of 4321 gives 4321000 as the last
    // field of the upload.
    S.UploadCheckMultiplier = 1000;
  }
  // Name entry's hand-over to the send-score screen.
  void OpenSendScore() {
    form->EnteredName = "Ann";
    form->EnteredStatement = "Hi there";
    S.FinalScore = 4321;
    // Emptied before the page opens, so an answer from an earlier send cannot decide what the page
    // shows.
    form->ServerMessage.clear();
    Open(form->SendScorePage, 13, form->SendScoreButtons[0]);
  }
  bool Shown(const std::string& text) const { return !Texts(text).empty(); }
  // The texts of the drifting lines alive now.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    // The sprite list can hold other kinds, which the cast passes over, and dead lines that are
    // not yet removed, which must not count as shown.
    for (const auto& s : form->Keshsprite.Sprites())
      if (const auto* t = dynamic_cast<const TText*>(s.get()); t && !t->IsDead()) out.push_back(t->Text);
    return out;
  }
  // Compares whole lines, so "PLAYER1" is not found in "PLAYER10" or "PLAYER21"; the checks that
  // the first row is gone rest on this.
  bool HasLine(const std::string& text) const {
    const auto lines = Lines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
};

// Builds a list page with falling scores, already in rank order: row 3 is "player3:9997:said 3:".
// The screen shows names and statements in capitals and pads the score to six digits, so row 1
// appears as "PLAYER1" and "009999".
std::string ListPage(int rows) {
  std::string page = "<html>ONLINE Level 1\n";
  for (int r = 1; r <= rows; ++r) page += "<BR>player" + std::to_string(r) + ":" + std::to_string(10000 - r) + ":said " + std::to_string(r) + ":\n";
  return page + "</html>";
}
} // namespace

TEST(SendScore, AskingShowsTheQuestionAndTheThreeButtons) {
  TOnlineRig r;
  r.OpenSendScore();
  r.Tick();
  EXPECT_TRUE(r.Shown("DO YOU WANT TO SEND YOUR SCORE"));
  EXPECT_TRUE(r.Shown("NAME: ANN"));
  EXPECT_TRUE(r.Shown("STATEMENT: HI THERE"));
  EXPECT_TRUE(r.Shown("4321"));
  EXPECT_EQ(r.VisiblePage(), r.form->SendScorePage);
  EXPECT_EQ(r.S.PreviousState, gsNameEntry);
  // Opening the page only asks the player; no request may leave before the send button is used.
  EXPECT_TRUE(r.server->targets.empty());
}

TEST(SendScore, SendingUploadsTheEncodedEntryAndShowsTheRank) {
  TOnlineRig r;
  r.OpenSendScore();
  // The line breaks are there to be dropped: ServerMessage must come out as one line. The rank is
  // read as a number, so "07" is shown as 7.
  r.server->upload = "<html>\r\nYou are on\r\n\r\nPlatz[07]";
  r.server->list = ListPage(3);
  r.Press(inFire);
  r.Tick();
  // One send makes two requests, the upload and then, once that is answered, the list download.
  ASSERT_EQ(r.server->targets.size(), 2u);
  // The last field is the score times UploadCheckMultiplier, here 4321 * 1000.
  EXPECT_EQ(r.server->targets[0], kUploadPath + EncodeEntry("::1::Ann::4321::Hi there::4321000"));
  EXPECT_EQ(r.server->targets[1], kListPath);
  EXPECT_EQ(r.form->ServerMessage, "<html>You are onPlatz[07]");
  EXPECT_TRUE(r.Shown("CONGRATULATIONS, YOU REACHED RANK NO 7"));
  EXPECT_TRUE(r.Shown("YOU CAN MINIMIZE KESHVALE AND DISCONNECT NOW."));
  EXPECT_FALSE(r.Shown("DO YOU WANT TO SEND YOUR SCORE"));
  EXPECT_EQ(r.VisiblePage(), r.form->SentScorePage);
  EXPECT_EQ(r.home.ReadFile(kListFile), ListPage(3)) << "the fresh list is saved for the list button";
}

TEST(SendScore, AfterTheAnswerTheKeysStillWalkTheThreeSendPositions) {
  TOnlineRig r;
  r.OpenSendScore();
  r.server->upload = "Platz[3]";
  r.Press(inFire);
  r.Tick();
  const auto& b = r.form->SendScoreButtons;
  // Focus starts on position 0, so three steps down pass 1 and 2 and wrap to 0. The step up after
  // the loop wraps the other way, from 0 to 2.
  for (int k : {1, 2, 0}) {
    r.Press(inDown);
    r.Tick();
    EXPECT_EQ(r.Focused(), b[static_cast<std::size_t>(k)]->Id());
  }
  r.Press(inUp);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[2]->Id());
  r.Press(inDown);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[0]->Id());
  r.Press(inFire);
  r.Tick();
  // Two sends of two requests each, upload and list.
  EXPECT_EQ(r.server->targets.size(), 4u) << "Fire on the first position sends again";
}

TEST(SendScore, FireRightAfterNameEntrySendsAndEntersTheRowNoSecondTime) {
  TOnlineRig r;
  r.S.OnlineSetting = false;
  r.server->upload = "Platz[1]";
  r.form->ShowPage(r.form->NameEntryPage);
  r.S.FinalScore = 800;
  r.S.GameState = gsNameEntry;
  r.Tick();
  r.form->NameEdit->Text = "ANN";
  r.form->ButtonEditClick(); // OK clicked
  ASSERT_EQ(r.S.GameState, gsSendScore);
  EXPECT_EQ(r.Focused(), r.form->SendScoreButtons[0]->Id()) << "the send button, at once";
  r.Press(inFire);
  r.Tick();
  EXPECT_EQ(r.server->targets.size(), 2u) << "Fire sent the score";
  EXPECT_EQ(r.form->HighScoreTable[0].Name, "ANN");
  EXPECT_EQ(r.form->HighScoreTable[1].Score, 0) << "the row stands once";
  // By now the state is gsSendScore, so the handler of the name page must neither enter the row
  // again nor change the state.
  r.form->ButtonEditClick(); // a stray click of the hidden OK button
  EXPECT_EQ(r.form->HighScoreTable[1].Score, 0);
  EXPECT_EQ(r.S.GameState, gsSendScore);
}

TEST(SendScore, TheKeysLightTheFocusedButtonUntilTheAnswerPageIsShown) {
  TOnlineRig r;
  r.OpenSendScore();
  const auto& b = r.form->SendScoreButtons;
  r.Press(inDown);
  r.Tick();
  EXPECT_EQ(r.form->KeshGUI.Hovered(), b[1]) << "the cursor on the score-table button's corner";
  EXPECT_EQ(b[1]->State(), gsHover);
  // The answer is set before the send, then Up brings the focus back from the second button to the
  // first, so that Fire sends and does not open the score table.
  r.server->upload = "Platz[3]";
  r.Press(inUp);
  r.Tick();
  r.Press(inFire);
  r.Tick(); // answered: the two-button page
  ASSERT_TRUE(r.form->SentScorePage->Visible);
  // The focus still moves among the three send buttons although their page is hidden. The cursor
  // goes to the second one's corner, where the visible two-button page has nothing to light.
  r.Press(inDown);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[1]->Id());
  EXPECT_EQ(r.form->KeshGUI.Hovered(), nullptr) << "just outside the corner: no answer-page button entered";
}

TEST(SendScore, AnUnreachableServerIsNoConnectionAndTheQuestionStays) {
  TOnlineRig r;
  r.OpenSendScore();
  r.server->reachable = false;
  r.Press(inFire);
  r.Tick();
  EXPECT_EQ(r.form->ServerMessage, kNoConnection);
  EXPECT_TRUE(r.Shown(kNoConnection));
  EXPECT_TRUE(r.Shown("DO YOU WANT TO SEND YOUR SCORE"));
  EXPECT_EQ(r.VisiblePage(), r.form->SendScorePage);
  EXPECT_EQ(r.server->targets.size(), 1u) << "no list download after a failed upload";
  // Connected again, the next send gets through.
  r.server->reachable = true;
  r.server->upload = "Platz[1]";
  r.Press(inFire);
  r.Tick();
  EXPECT_TRUE(r.Shown("CONGRATULATIONS, YOU REACHED RANK NO 1"));
}

// A web page served without a score server beside it: the pages say so and ask nothing.
TEST(SendScore, WithoutAServerSetThePagesSaySoAndSendNothing) {
  TOnlineRig r;
  r.server->set = false;
  r.OpenSendScore();
  r.Press(inFire);
  r.Tick();
  EXPECT_EQ(r.form->ServerMessage, kNoServer);
  EXPECT_TRUE(r.Shown(kNoServer));
  EXPECT_FALSE(r.Shown(kNoConnection));
  EXPECT_TRUE(r.Shown("DO YOU WANT TO SEND YOUR SCORE")) << "the question stays";
  EXPECT_EQ(r.VisiblePage(), r.form->SendScorePage);
  // Opens the list screen without a saved list and then reloads. The reload is the step that would
  // ask the server, and its message must be the one that remains.
  r.form->ButtonloadonlineClick();
  r.form->ButtonreloadClick();
  EXPECT_EQ(r.form->OnlineListMessage, kNoServer);
  // Covers the send attempt above as well as the reload: none of them made a request.
  EXPECT_TRUE(r.server->targets.empty());
  // A server that turns up later is asked.
  r.server->set = true;
  r.server->list = ListPage(3);
  r.form->ButtonreloadClick();
  EXPECT_TRUE(r.form->OnlineListMessage.empty());
  EXPECT_EQ(r.form->OnlineTable[2].Name, "player3");
}

TEST(SendScore, TakenNamesAndGarbageAnswersAreShownAsSuch) {
  // The first answer yields the score behind "von"; the second has no known marker; the third has
  // the rank marker but no number in it. All three are answers, so the page changes, unlike with a
  // failed connection.
  const struct {
    const char* answer;
    const char* shown;
  } cases[] = {
      {"NAME TAKEN (von 9999)", "THERE WAS ALREADY YOUR NAME WITH SCORE: 9999"},
      {"<html>Internal error</html>", "THE ANSWER OF THE HIGH-SCORE SERVER COULD NOT BE READ."},
      {"Platz[twelve]", "THE ANSWER OF THE HIGH-SCORE SERVER COULD NOT BE READ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // A new rig for each case, so no message or page state carries over.
    TOnlineRig r;
    r.OpenSendScore();
    r.server->upload = c.answer;
    r.form->ButtonSendClick();
    r.Tick();
    EXPECT_TRUE(r.Shown(c.shown));
    EXPECT_EQ(r.VisiblePage(), r.form->SentScorePage);
  }
}

TEST(SendScore, AnAnswerSpeakingOfNoConnectionAsksAgainWithNothingOverTheQuestion) {
  TOnlineRig r;
  r.OpenSendScore();
  // The server did answer here, but the text itself reports no connection. It is treated like a
  // failed send: the question page stays and the unreadable-answer note must not appear on top of
  // it.
  r.server->upload = "DATABASE: NO CONNECTION";
  r.form->ButtonSendClick();
  r.Tick();
  EXPECT_TRUE(r.Shown("DO YOU WANT TO SEND YOUR SCORE"));
  EXPECT_TRUE(r.Shown("YOU CAN MINIMIZE KESHVALE AND ESTABLISH IT MANUALLY."));
  EXPECT_FALSE(r.Shown("THE ANSWER OF THE HIGH-SCORE SERVER COULD NOT BE READ."));
  EXPECT_EQ(r.VisiblePage(), r.form->SendScorePage);
}

TEST(SendScore, AFailedListDownloadAfterTheUploadIsIgnored) {
  TOnlineRig r;
  r.OpenSendScore();
  r.home.WriteFile(kListFile, "old list");
  // Answers the upload and refuses the list, which TFakeServer cannot do with its single reachable
  // switch. Set() is left to the base class.
  struct TUploadOnly final : TScoreServer {
    std::optional<std::string> Get(const std::string& target) override {
      if (target == kListPath) return std::nullopt;
      return std::string("Platz[2]");
    }
  };
  r.form->ScoreServer = std::make_shared<TUploadOnly>();
  r.form->ButtonSendClick();
  EXPECT_EQ(r.form->ServerMessage, "Platz[2]");
  // The saved list is replaced only by a download that succeeded; the upload's answer stands on
  // its own.
  EXPECT_EQ(r.home.ReadFile(kListFile), "old list");
}

TEST(OnlineListScreen, OpensOnTheFirstPageAndRowsFlyIn) {
  TOnlineRig r;
  r.home.WriteFile(kListFile, ListPage(25));
  r.form->ButtonloadonlineClick();
  EXPECT_EQ(r.S.GameState, gsOnlineList);
  EXPECT_EQ(r.S.PageIndex, 0);
  EXPECT_EQ(r.S.ScreenTimer, 1000);
  EXPECT_EQ(r.VisiblePage(), r.form->OnlineListPage);
  EXPECT_TRUE(r.server->targets.empty()) << "opening reads the saved list without downloading";
  // The rows come in over a number of ticks; after forty the last row of the page, "20", is there.
  r.Tick(40);
  EXPECT_TRUE(r.HasLine("01"));
  EXPECT_TRUE(r.HasLine("PLAYER1"));
  EXPECT_TRUE(r.HasLine("009999"));
  EXPECT_TRUE(r.HasLine("SAID 1"));
  EXPECT_TRUE(r.HasLine("20"));
  EXPECT_FALSE(r.HasLine("21")) << "twenty rows a page";
  // The table has a hundred places at twenty a page, so there are five pages even though this list
  // fills only 25 rows.
  EXPECT_TRUE(r.Shown("PAGE 1/5"));
  EXPECT_TRUE(r.form->OnlineListMessage.empty());
}

TEST(OnlineListScreen, PagesTurnAndWrapAndShowEmptyRowsBeyondTheList) {
  TOnlineRig r;
  r.home.WriteFile(kListFile, ListPage(25));
  r.form->ButtonloadonlineClick();
  // Back from page index 0 wraps to 4, whose rows are 4 * 20 + 1 = 81 to 100, all beyond the 25
  // entries.
  r.form->ButtonprevClick();
  EXPECT_EQ(r.S.PageIndex, 4);
  EXPECT_EQ(r.S.ScreenTimer, 1000);
  r.Tick(40);
  EXPECT_TRUE(r.HasLine("81"));
  EXPECT_TRUE(r.HasLine("100"));
  EXPECT_TRUE(r.HasLine("000000")) << "rows beyond the list show a score of six zeros";
  EXPECT_FALSE(r.HasLine("PLAYER1"));
  EXPECT_TRUE(r.Shown("PAGE 5/5"));
  r.form->ButtonnextClick();
  EXPECT_EQ(r.S.PageIndex, 0) << "forward from page 5 is page 1";
  r.form->ButtonnextClick();
  EXPECT_EQ(r.S.PageIndex, 1);
  r.Tick(40);
  // Page index 1 covers rows 21 to 40, so the last five entries of the list are on it.
  EXPECT_TRUE(r.HasLine("PLAYER21"));
  EXPECT_TRUE(r.HasLine("PLAYER25"));
  EXPECT_FALSE(r.HasLine("PLAYER1")) << "the old page's lines are gone";
}

TEST(OnlineListScreen, LeftAndRightWalkTheFourButtons) {
  TOnlineRig r;
  r.home.WriteFile(kListFile, ListPage(1));
  r.form->ButtonloadonlineClick();
  r.Tick();
  const auto& b = r.form->OnlineListButtons;
  ASSERT_EQ(r.Focused(), b[0]->Id());
  // Left from the first button wraps to the fourth; the first Right wraps back to the first and
  // the second reaches the next one.
  r.Press(inLeft);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[3]->Id());
  r.Press(inRight);
  r.Tick();
  r.Press(inRight);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[1]->Id());
}

TEST(OnlineListScreen, GarbageOrAMissingListStillOpensWithANote) {
  struct TCase {
    const char* file; // nullptr: no file at all
    bool logged;      // a missing file and a score that is no number are errors; a page without a list is not
  };
  // An empty file has no list in it and is only noted on the screen. The second page does have a
  // list row, but its score cannot be read, and that is logged with the file's name.
  for (const TCase c : {TCase{"", false}, TCase{"<html>Level<BR>Ann:not a number:x:</html>", true}, TCase{nullptr, true}}) {
    SCOPED_TRACE(c.file ? c.file : "(none)");
    TOnlineRig r;
    if (c.file) r.home.WriteFile(kListFile, c.file);
    r.form->ButtonloadonlineClick();
    r.Tick();
    EXPECT_EQ(r.S.GameState, gsOnlineList);
    EXPECT_TRUE(r.Shown("THE ONLINE LIST COULD NOT BE READ."));
    EXPECT_EQ(r.S.ErrorCount, c.logged ? 1 : 0);
    if (c.logged) {
      EXPECT_NE(r.home.ReadFile("Errorlog.txt").find(kListFile), std::string::npos);
    }
  }
}

TEST(OnlineListScreen, ReloadDownloadsAndRereadsOrSaysWhatWentWrong) {
  TOnlineRig r;
  r.home.WriteFile(kListFile, ListPage(1));
  r.form->ButtonloadonlineClick();
  // Thirty rows against the saved one: index 29 can be filled only if the download was saved and
  // read again.
  r.server->list = ListPage(30);
  r.form->ButtonreloadClick();
  EXPECT_EQ(r.form->OnlineTable[29].Name, "player30");
  EXPECT_TRUE(r.form->OnlineListMessage.empty());
  r.server->reachable = false;
  r.form->ButtonreloadClick();
  EXPECT_EQ(r.form->OnlineListMessage, kNoConnection);
  EXPECT_EQ(r.form->OnlineTable[29].Name, "player30") << "a failed reload keeps the rows";
  r.server->reachable = true;
  // The server answers, but with a page that holds no list. The message differs from the one for
  // no connection, yet the rows are kept in both cases.
  r.server->list = "<html>Server busy</html>";
  r.form->ButtonreloadClick();
  EXPECT_EQ(r.form->OnlineListMessage, "THE ONLINE LIST COULD NOT BE READ.");
  EXPECT_EQ(r.form->OnlineTable[29].Name, "player30");
}

TEST(OnlineListScreen, QuitOrTheTimerReturnsToTheMainMenu) {
  TOnlineRig r;
  r.home.WriteFile(kListFile, ListPage(1));
  r.form->ButtonloadonlineClick();
  r.Tick();
  r.Press(inQuit);
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.S.ScreenTimer, 255);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);

  r.form->ButtonloadonlineClick();
  // The screen opens with a timer of 1000: after 999 ticks it must still be open, and the next
  // tick ends it.
  r.Tick(999);
  EXPECT_EQ(r.S.GameState, gsOnlineList);
  r.Tick();
  EXPECT_EQ(r.S.GameState, gsMenu);
}
