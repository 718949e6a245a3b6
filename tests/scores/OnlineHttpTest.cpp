// The HTTP client of the online list against servers on 127.0.0.1, and the whole road through the score server tool.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "scores/ScoreServer.h"
#include "support/KeshFixture.h"
#include "support/LoopbackSocket.h"
#include "support/ScoreServerTool.h"

namespace {
// An HTTP server of the test's own on a free port of 127.0.0.1, stopped at the end.
struct TLocalServer {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  // Add the handlers before calling this. The port is bound first, so its number is known before
  // the thread starts, and the listening goes to a thread because it blocks. Waiting until the
  // server runs keeps a request, or the stop in the destructor, from coming too early.
  void Start() {
    port = server.bind_to_any_port("127.0.0.1");
    // A failed assertion returns from Start without a thread, which is why the destructor asks
    // whether there is one to join.
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~TLocalServer() {
    // Stopping comes first because it ends the listening call; joining before it would wait for
    // ever.
    server.stop();
    if (thread.joinable()) thread.join();
  }
};
} // namespace

TEST(OnlineHttp, GetsTheBodyOfA200Answer) {
  TLocalServer local;
  // Sends the request's own parameters back as a row, so the expected 1:100 shows that kListPath
  // asks for game 1 and a hundred rows.
  local.server.Get("/highscores/highscore.php", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("Level<BR>" + req.get_param_value("gameid") + ":" + req.get_param_value("show") + ":", "text/html");
  });
  local.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  local.server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
    // One byte more than the limit, the smallest body that has to be refused.
    res.set_content(std::string(kMaxAnswerBytes + 1, 'x'), "text/html");
  });
  local.Start();
  const auto client = MakeHttpScoreServer("127.0.0.1", local.port, 5);
  EXPECT_EQ(client->Get(kListPath), "Level<BR>1:100:");
  EXPECT_EQ(client->Get("/missing"), std::nullopt) << "another status is no answer";
  EXPECT_EQ(client->Get("/huge"), std::nullopt) << "an answer beyond the limit is refused";
}

TEST(OnlineHttp, AServerThatDoesNotAnswerIsGivenUpWithinTheTimeLimit) {
  TLocalServer local;
  local.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    res.set_content("late", "text/plain");
  });
  local.Start();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(MakeHttpScoreServer("127.0.0.1", local.port, 1)->Get("/slow"), std::nullopt);
  // The bound lies between the client's limit of one second and the 1500 ms the server takes, so a
  // client that waited for the late answer would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
}

TEST(OnlineHttp, AServerThatDripsItsHeadIsGivenUpWithinTheTimeLimit) {
  // A server of raw sockets that sends its status line and headers one byte every 100 ms, each
  // byte well within the client's per-read timeout, for far longer than the request's limit.
  kesh_test::TLoopbackListener listener;
  ASSERT_GT(listener.Port(), 0);
  // Shared by both threads, hence atomic: it tells the dripping thread to stop once the client has
  // returned.
  std::atomic<bool> over{false};
  std::thread dripper([&] {
    kesh_test::TLoopbackConnection peer = listener.Accept();
    // The head is 17 + 200 + 12 = 229 bytes, which at 100 ms each takes about 23 seconds against a
    // limit of one.
    const std::string head = "HTTP/1.1 200 OK\r\n" + std::string(200, 'X') + ": y\r\n\r\nLevel";
    for (std::size_t i = 0; i < head.size() && !over; ++i) {
      if (!peer.Send(head.substr(i, 1))) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(MakeHttpScoreServer("127.0.0.1", listener.Port(), 1)->Get(kListPath), std::nullopt);
  const auto took = std::chrono::steady_clock::now() - start;
  // Set before the join, so that the thread does not go on through the rest of its bytes while the
  // test waits for it.
  over = true;
  dripper.join();
  // The lower bound tells a request that ran into its deadline from one that failed at once, for
  // example because it never connected.
  EXPECT_GE(took, std::chrono::milliseconds(900)) << "given up before its time";
  EXPECT_LT(took, std::chrono::milliseconds(2500)) << "the drip held the game past its deadline";
}

TEST(OnlineHttp, NothingListeningIsNoConnection) {
  // A port that was free a moment ago and is closed again.
  const int port = kesh_test::TLoopbackListener().Port();
  ASSERT_GT(port, 0);
  EXPECT_EQ(MakeHttpScoreServer("127.0.0.1", port, 2)->Get(kListPath), std::nullopt);

  auto form = kesh_test::MakeHeadlessForm();
  kesh_test::TTempFolder home;
  form->S.ProgramFolder = home.Path();
  form->S.ScoreServerPort = port;
  // The same failure seen through the form: the missing answer becomes the message that the send
  // screen shows.
  form->ButtonSendClick();
  EXPECT_EQ(form->ServerMessage, kNoConnection);
  form->S.ScoreServerPort = 70000; // out of range: no request at all
  // Lets go of the server object, so that one kept from the send above cannot answer for the
  // earlier port.
  form->ScoreServer = nullptr;
  EXPECT_FALSE(form->DownloadToFile(kListPath, kListFile));
}

#ifdef KESH_TOOL_TESTS_LEFT_OUT
// The score server is one of the build machine's tools, which a cross build leaves out.
TEST(OnlineHttp, SendAndListThroughTheScoreServerTool) {
  GTEST_SKIP() << "the score server tool is not cross-built";
}
TEST(OnlineHttp, TheScoreServerToolRefusesBadOptions) {
  GTEST_SKIP() << "the score server tool is not cross-built";
}
#else
TEST(OnlineHttp, SendAndListThroughTheScoreServerTool) {
  // The tool and the form must use the same multiplier, because the server refuses an entry whose
  // check number differs from its own.
  constexpr std::int32_t kMultiplier = 48271;
  kesh_test::TScoreServerTool tool({"--multiplier", std::to_string(kMultiplier), "--db", ":memory:"}, 30);
  ASSERT_GT(tool.Port(), 0) << "the score server did not start";

  auto form = kesh_test::MakeHeadlessForm();
  form->BuildMenuPages();
  kesh_test::TTempFolder home;
  form->S.ProgramFolder = home.Path();
  form->S.ScoreServerHost = "127.0.0.1";
  form->S.ScoreServerPort = tool.Port();
  form->S.UploadCheckMultiplier = kMultiplier;

  // Does what the send screen does after a game and returns the text shown to the player. The
  // entries stay in the tool's list from call to call, so each expected rank depends on the sends
  // before it.
  const auto send = [&](const std::string& name, std::int32_t score, const std::string& statement) {
    form->EnteredName = name;
    form->EnteredStatement = statement;
    form->S.FinalScore = score;
    form->ButtonSendClick();
    return ReadAnswer(form->ServerMessage).Text;
  };
  EXPECT_EQ(send("Ann", 5000, "first!"), "CONGRATULATIONS, YOU REACHED RANK NO 1");
  // 1000000 * 48271 is 48271000000; less 11 * 2^32 that leaves 1026359744, which both sides have
  // to reach.
  EXPECT_EQ(send("B::o<BR>b", 1000000, "a:b & c%"), "CONGRATULATIONS, YOU REACHED RANK NO 1")
      << "a score whose check number wraps, and a name with the list's own marks";
  EXPECT_EQ(send("Cid", 7000, ""), "CONGRATULATIONS, YOU REACHED RANK NO 2");
  // A lower score under a known name changes nothing: the answer gives the 5000 that stands, and
  // the list below still has it with its first statement.
  EXPECT_EQ(send("Ann", 10, "worse"), "THERE WAS ALREADY YOUR NAME WITH SCORE: 5000");
  EXPECT_EQ(send("Cid", 8000, "better"), "CONGRATULATIONS, YOU REACHED RANK NO 2") << "a better score replaces the row";
  // The order is now B::o<BR>b with 1000000, Cid with 8000, then Dan and Ann with 5000 each.
  EXPECT_EQ(send("Dan", 5000, "tie"), "CONGRATULATIONS, YOU REACHED RANK NO 3") << "above the earlier equal score";

  form->S.UploadCheckMultiplier = kMultiplier + 1; // a game that does not agree with this server
  EXPECT_EQ(ReadAnswer(send("Eve", 9999999, "cheat")).Kind, TServerAnswer::Unreadable);

  form->ButtonloadonlineClick();
  ASSERT_EQ(form->S.GameState, gsOnlineList);
  EXPECT_TRUE(form->OnlineListMessage.empty());
  const TOnlineTable& t = form->OnlineTable;
  // Colons and <BR> separate the fields and rows of the list page, so inside a name they come back
  // as semicolons and round brackets. The same holds for the colon in the statement below.
  EXPECT_EQ(t[0].Name, "B;;o(BR)b");
  EXPECT_EQ(t[0].Score, 1000000);
  EXPECT_EQ(t[0].Statement, "a;b & c%");
  EXPECT_EQ(t[1].Name, "Cid");
  EXPECT_EQ(t[1].Score, 8000);
  EXPECT_EQ(t[1].Statement, "better");
  EXPECT_EQ(t[2].Name, "Dan");
  EXPECT_EQ(t[3].Name, "Ann");
  EXPECT_EQ(t[3].Score, 5000);
  EXPECT_EQ(t[3].Statement, "first!");
  EXPECT_EQ(t[4].Name, "") << "one row a name, and Eve's entry was refused";
}

TEST(OnlineHttp, TheScoreServerToolRefusesBadOptions) {
  const std::string tool = std::string(KESH_BIN_DIR) + "/scoreserver";
  // Each would start a server that stops after its two-second lifetime, with exit status 0.
  const std::vector<std::vector<std::string>> cases = {
      {"--db"},                 // the list would stay in memory and be lost
      {"--port"},               // a port of its own choosing instead
      {"--multiplier", "0"},    // every check number would be 0
      {"--multiplier", "-7"},
      {"--port", "70000"},
      {"--colour", "red"},
  };
  for (const auto& extra : cases) {
    // The case under test goes at the end, so a bare --db or --port has no value after it.
    std::vector<std::string> args = {tool, "--lifetime", "2", "--db", ":memory:"};
    args.insert(args.end(), extra.begin(), extra.end());
    SCOPED_TRACE(args.back());
    EXPECT_EQ(kesh_test::RunProgram(args), 1);
  }
}
#endif

TEST(OnlineSettings, TheServerAndTheMultiplierComeFromTheConfiguration) {
  kesh_test::TTempFolder home;
  auto form = kesh_test::MakeHeadlessForm();
  form->ConfigurationFile = home.Path() + "Keshvale.ini";
  // This file has no ONLINE section, so the four values checked below are the defaults.
  home.WriteFile("Keshvale.ini", "[Keshvale]\nOnline=0\n");
  form->ReadConfiguration();
  EXPECT_EQ(form->S.ScoreServerHost, "127.0.0.1");
  EXPECT_EQ(form->S.ScoreServerPort, 8080);
  EXPECT_EQ(form->S.UploadCheckMultiplier, 7919);
  EXPECT_EQ(form->S.ScoreServerTimeout, 10);
  // Replaces the file and reads it again into the same form: the new values must take the place of
  // the defaults, and the negative multiplier keeps its sign.
  home.WriteFile("Keshvale.ini", "[ONLINE]\nHost=scores.example\nPort=8123\nCheckMultiplier=-17\nTimeout=3\n");
  form->ReadConfiguration();
  EXPECT_EQ(form->S.ScoreServerHost, "scores.example");
  EXPECT_EQ(form->S.ScoreServerPort, 8123);
  EXPECT_EQ(form->S.UploadCheckMultiplier, -17);
  EXPECT_EQ(form->S.ScoreServerTimeout, 3);
}
