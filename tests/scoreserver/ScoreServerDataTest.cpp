// The score server's data: a file by default, locks held by others, a second instance on the
// same file, a million rows, the list's cap, what an entry may hold, and the operator's commands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <thread>
#include <vector>

#include "scores/OnlineFormats.h"
#include "support/KeshFixture.h"
#include "support/ScoreServerTool.h"

using namespace kesh_test;
using TClock = std::chrono::steady_clock;

namespace {
constexpr int kMultiplier = 7919;
// Zero switches both rate limits off, so tests with many requests are not turned away with 429.
// The rate test starts its servers without these options.
constexpr const char* kFree[] = {"--upload-rate", "0", "--list-rate", "0"};

std::vector<std::string> Args(std::initializer_list<std::string> extra) {
  std::vector<std::string> a(std::begin(kFree), std::end(kFree));
  a.insert(a.end(), extra);
  return a;
}

std::string Upload(int port, const std::string& name, int score, const std::string& statement = "", int* status = nullptr) {
  return Get(port, UploadTarget(name, score, statement, kMultiplier), status);
}

// One number from the database file.
std::int64_t Query(const std::string& db, const char* sql) {
  sqlite3* c = nullptr;
  sqlite3_open(db.c_str(), &c);
  sqlite3_stmt* s = nullptr;
  // Stays -1 when the statement cannot be prepared or gives no row, so a table that does not exist
  // cannot pass for an empty one with a count of 0.
  std::int64_t v = -1;
  if (sqlite3_prepare_v2(c, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) v = sqlite3_column_int64(s, 0);
  // The statement goes before the connection, because sqlite3_close refuses to close while a
  // statement is open. Finalizing a null statement, left by a failed prepare, does nothing.
  sqlite3_finalize(s);
  sqlite3_close(c);
  return v;
}

// Returns void because ASSERT needs it. A failure leaves only this function: the calling test is
// marked as failed but runs on.
void Exec(sqlite3* c, const char* sql) { ASSERT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(c); }
} // namespace

TEST(ScoreServerData, TheListIsAFileInTheWorkingFolderByDefault) {
  TTempFolder home;
  const std::string db = home.Path() + "scores.db";
  std::string out;
  // Run from the folder: the default file lands there and outlives the server.
  EXPECT_EQ(RunProgram({"sh", "-c", "cd '" + home.Path() + "' && exec '" + ScoreServerProgram() + "' --lifetime 1"}, &out), 0);
  EXPECT_EQ(Query(db, "SELECT COUNT(*) FROM scores"), 0) << "the table exists in " << db;
}

TEST(ScoreServerData, AHeldLockDelaysAnUploadInsteadOfFailingIt) {
  TTempFolder home;
  const std::string db = home.Path() + "list.db";
  TScoreServerTool server(Args({"--db", db}));
  ASSERT_GT(server.Port(), 0);
  EXPECT_EQ(Upload(server.Port(), "Ann", 10), "ENTERED AT Platz[1]");
  // Another program (a backup, a second instance) holds the write lock for a second.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once, not at the first write, so it is held before the upload is sent.
  Exec(other, "BEGIN EXCLUSIVE");
  // Releases the lock from a second thread, since this one is blocked in the upload until the lock
  // is gone. Nothing else uses the connection before the join.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_NE(Get(server.Port(), kListPath).find("<BR>Ann:10:"), std::string::npos) << "the list is read meanwhile";
  int status = 0;
  // Bob's 20 beats Ann's 10, so he is first; the wait must show neither in the text nor in the
  // status.
  EXPECT_EQ(Upload(server.Port(), "Bob", 20, "", &status), "ENTERED AT Platz[1]");
  EXPECT_EQ(status, 200);
  release.join();
  sqlite3_close(other);
}

TEST(ScoreServerData, TwoInstancesOnOneFileLoseNoUpload) {
  TTempFolder home;
  const std::string db = home.Path() + "list.db";
  // All sixty names come from the loopback address, so the limit per address has to be above
  // sixty.
  TScoreServerTool a(Args({"--db", db, "--max-per-address", "100"})), b(Args({"--db", db, "--max-per-address", "100"}));
  ASSERT_GT(a.Port(), 0);
  ASSERT_GT(b.Port(), 0);
  std::atomic<int> entered{0};
  std::vector<std::thread> players;
  for (int i = 0; i < 60; ++i)
    players.emplace_back([&, i] {
      // Only the start of the answer is checked, because the place depends on the order in which
      // the threads get through.
      if (Upload(i % 2 ? a.Port() : b.Port(), "P" + std::to_string(i), 100 + i).rfind("ENTERED AT Platz[", 0) == 0) ++entered;
    });
  for (std::thread& t : players) t.join();
  EXPECT_EQ(entered, 60);
  EXPECT_EQ(Query(db, "SELECT COUNT(*) FROM scores"), 60);
  EXPECT_EQ(Get(a.Port(), kListPath), Get(b.Port(), kListPath));
}

TEST(ScoreServerData, AMillionRowsStillAnswerTheListQuickly) {
  TTempFolder home;
  const std::string db = home.Path() + "big.db";
  // A first short run creates the tables and ends before the test writes to the file itself.
  EXPECT_EQ(RunProgram({ScoreServerProgram(), "--db", db, "--lifetime", "1"}), 0);
  sqlite3* c = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
  // Filled without the rank index, which the server builds again when it opens the file.
  Exec(c, "PRAGMA synchronous=OFF");
  Exec(c, "DROP INDEX scores_rank");
  // Multiplying modulo the prime 1000003 scatters the scores without repeating one: x = 1 gives
  // 7919 and x = 127 gives 5710. The two remainders left out, for x = 1000001 and 1000002, are
  // 984165 and 992084, so the highest score, 1000002, is among the rows.
  Exec(c, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1000000) "
          "INSERT INTO scores (name, score, statement) SELECT 'p' || x, (x * 7919) % 1000003, 's' FROM n");
  sqlite3_close(c);
  // The list size lies above the row count, so nothing is trimmed, and without the cache each of
  // the fifty requests has to read the database.
  TScoreServerTool server(Args({"--db", db, "--list-size", "2000000", "--list-cache", "0"}));
  ASSERT_GT(server.Port(), 0);
  const auto start = TClock::now();
  std::string list;
  for (int i = 0; i < 50; ++i) list = Get(server.Port(), kListPath);
  // Without the rank index each of these sorted the whole table (about 80 ms); with it, about 1 ms.
  EXPECT_LT(std::chrono::duration<double>(TClock::now() - start).count(), 2.0) << "fifty list requests";
  TOnlineTable table;
  ASSERT_EQ(ParseOnlineList(list, table), TListRead::Read);
  EXPECT_EQ(table[0].Score, 1000002);
  EXPECT_GE(table[0].Score, table[99].Score);
  EXPECT_EQ(Upload(server.Port(), "Top", 2000000), "ENTERED AT Platz[1]");
}

TEST(ScoreServerData, TheListKeepsItsSizeInTheUploadsTransaction) {
  TTempFolder home;
  const std::string db = home.Path() + "list.db";
  TScoreServerTool server(Args({"--db", db, "--list-size", "100"}));
  ASSERT_GT(server.Port(), 0);
  // Scores 10 to 1050 for 100 places: 10, 20, 30, 40 and 50 drop out and 60 is the lowest left.
  // The file is read right after the last answer, so the trimming must be finished by then.
  for (int i = 1; i <= 105; ++i) Upload(server.Port(), "P" + std::to_string(i), i * 10);
  EXPECT_EQ(Query(db, "SELECT COUNT(*) FROM scores"), 100);
  EXPECT_EQ(Query(db, "SELECT MIN(score) FROM scores"), 60) << "the five lowest went";
  EXPECT_EQ(Query(db, "SELECT COUNT(*) FROM scores WHERE name = 'P5'"), 0);
}

TEST(ScoreServerData, EntriesAreCheckedAndCleaned) {
  TScoreServerTool server(Args({"--db", ":memory:", "--max-score", "5000000"}));
  ASSERT_GT(server.Port(), 0);
  // Limits are tried one step beyond: 5000001 against a maximum of 5000000, and a name of 21
  // letters. The name with the control byte is written as two literals because "\x01b" would be
  // read as a single hex escape.
  const struct {
    const char* what;
    std::string name, statement;
    int score;
    bool entered;
  } cases[] = {
      {"a plain entry", "Ann", "hello", 10, true},
      {"UTF-8 text", "Zo\xC3\xAB", "\xE2\x82\xAC uro", 20, true},
      {"a negative score", "Neg", "", -5, false},
      {"a score beyond the maximum", "Big", "", 5000001, false},
      {"an empty name", "", "x", 30, false},
      {"a blank name", "   ", "x", 30, false},
      {"a control byte in the name", "A\x01" "b", "", 30, false},
      {"a line break in the statement", "Cid", "two\nlines", 30, false},
      {"a byte that is no UTF-8", "Dan\xFF", "", 30, false},
      {"an overlong UTF-8 form", "E\xC0\xAF", "", 30, false},
      {"a name too long", std::string(21, 'n'), "", 30, false},
      {"markup", "<b>Eve</b>", "<script>x</script>", 40, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string answer = Upload(server.Port(), c.name, c.score, c.statement);
    EXPECT_EQ(answer.rfind("ENTERED AT Platz[", 0) == 0, c.entered) << answer;
  }
  // The game's list carries the text without its marks; the web page escapes it.
  const std::string list = Get(server.Port(), kListPath);
  // The angle brackets become round ones in the list, whose own rows are marked with <BR>; the
  // colons around the fields stay as they are.
  EXPECT_NE(list.find("<BR>(b)Eve(/b):40:(script)x(/script):"), std::string::npos) << list;
  EXPECT_NE(list.find("<BR>Zo\xC3\xAB:20:\xE2\x82\xAC uro:"), std::string::npos);
  // A raw exchange, because the headers are checked along with the page.
  const std::string answer = RawExchange(server.Port(), "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_NE(answer.find("Content-Type: text/html; charset=utf-8"), std::string::npos);
  EXPECT_NE(answer.find("&lt;b&gt;Eve&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(answer.find("<script>"), std::string::npos);
}

TEST(ScoreServerData, RatesAreLimitedPerAddressAndATrustedProxyNamesTheClient) {
  // The rates are so low that practically nothing is refilled during the test, so the bursts alone
  // decide: two uploads and three lists per address.
  TScoreServerTool server({"--db", ":memory:", "--upload-rate", "0.001", "--upload-burst", "2", "--list-rate", "0.001",
                           "--list-burst", "3", "--trusted-proxy", "127.0.0.1"});
  ASSERT_GT(server.Port(), 0);
  const auto uploadTo = [](int port, const std::string& forwardedFor, const std::string& name) {
    return StatusOf(RawExchange(port, "GET " + UploadTarget(name, 10, "", kMultiplier) +
                                          " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Forwarded-For: " +
                                          forwardedFor + "\r\n\r\n"));
  };
  const auto upload = [&](const std::string& forwardedFor, const std::string& name) {
    return uploadTo(server.Port(), forwardedFor, name);
  };
  EXPECT_EQ(upload("10.0.0.1", "A1"), 200);
  EXPECT_EQ(upload("10.0.0.1", "A2"), 200);
  EXPECT_EQ(upload("10.0.0.1", "A3"), 429) << "the bucket of 10.0.0.1 is empty";
  EXPECT_EQ(upload("10.0.0.2", "B1"), 200) << "another client behind the proxy has its own";
  // A client cannot pick its bucket: the proxy's own address is the last one, and counts.
  EXPECT_EQ(upload("10.0.0.1, 10.0.0.3", "C1"), 200);
  EXPECT_EQ(upload("10.0.0.9, 10.0.0.3", "C2"), 200);
  EXPECT_EQ(upload("10.0.0.7, 10.0.0.3", "C3"), 429);
  int status = 0;
  // These requests carry no forwarded address and count for the peer. Only the third status is
  // kept, and it must still be 200; the fourth request finds the bucket empty.
  for (int i = 0; i < 3; ++i) Get(server.Port(), kListPath, &status);
  EXPECT_EQ(status, 200);
  Get(server.Port(), kListPath, &status);
  EXPECT_EQ(status, 429);

  // Without a trusted proxy the header is ignored: every request counts for the peer.
  TScoreServerTool direct({"--db", ":memory:", "--upload-rate", "0.001", "--upload-burst", "1"});
  ASSERT_GT(direct.Port(), 0);
  // Two different forwarded addresses but one peer, so the single upload allowed is used up by D1.
  EXPECT_EQ(uploadTo(direct.Port(), "10.0.0.1", "D1"), 200);
  EXPECT_EQ(uploadTo(direct.Port(), "10.0.0.2", "D2"), 429);
}

TEST(ScoreServerData, TheOperatorRemovesRowsAndBansAddresses) {
  TTempFolder home;
  const std::string db = home.Path() + "list.db";
  TScoreServerTool server(Args({"--db", db}));
  ASSERT_GT(server.Port(), 0);
  Upload(server.Port(), "Cheat", 2000000000);
  Upload(server.Port(), "Ann", 10);
  // Runs the operator's command as a program of its own on the file the running server has open.
  // The exit code is 0 when done, 1 for a name that is not in the list and 2 for an unknown
  // command.
  const auto admin = [&](std::vector<std::string> words, std::string* out = nullptr) {
    std::vector<std::string> argv = {ScoreServerProgram(), "--db", db, "admin"};
    argv.insert(argv.end(), words.begin(), words.end());
    return RunProgram(argv, out);
  };
  std::string rows;
  EXPECT_EQ(admin({"rows"}, &rows), 0);
  // Place, score, name and statement, separated by tabs; the empty statement leaves a tab at the
  // end of the row.
  EXPECT_EQ(rows, "1\t2000000000\tCheat\t\n2\t10\tAnn\t\n");
  EXPECT_EQ(admin({"remove", "Cheat"}), 0);
  EXPECT_EQ(admin({"remove", "Nobody"}), 1);
  EXPECT_EQ(admin({"ban", "127.0.0.1"}), 0);
  EXPECT_EQ(admin({"frobnicate"}), 2);
  TOnlineTable table;
  ParseOnlineList(Get(server.Port(), kListPath), table);
  EXPECT_EQ(table[0].Name, "Ann");
  int status = 0;
  Upload(server.Port(), "Again", 5, "", &status);
  EXPECT_EQ(status, 403) << "a banned address cannot upload";
  EXPECT_EQ(admin({"unban", "127.0.0.1"}), 0);
  // After the unban the same entry gets in, second behind Ann's 10, as Cheat's row is gone.
  EXPECT_EQ(Upload(server.Port(), "Again", 5), "ENTERED AT Platz[2]");
}

TEST(ScoreServerData, AConfigurationFileAndTheLogs) {
  TTempFolder home;
  // The keys are the command-line options without their dashes.
  home.WriteFile("server.conf", "# the list\ndb = " + home.Path() + "list.db\nlist-size = 100\n"
                                "access-log = " + home.Path() + "access.log\nerror-log = " + home.Path() + "error.log\n"
                                "upload-rate = 0\n");
  TScoreServerTool server({"--config", home.Path() + "server.conf"});
  ASSERT_GT(server.Port(), 0);
  Upload(server.Port(), "Ann", 10);
  Get(server.Port(), kListPath);
  // A path the server does not know, to have a 404 in the access log as well.
  RawExchange(server.Port(), "GET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  // Stopped before the logs and the database are read, so everything the server had to write is
  // there.
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_EQ(Query(home.Path() + "list.db", "SELECT COUNT(*) FROM scores"), 1);
  // time, peer, method and route, status, duration; the query (the player's entry) stays out.
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 GET (\S+) (\d{3}) \d+\.\dms)");
  const std::string log = home.ReadFile("access.log");
  std::vector<std::string> routes;
  // Lines that do not fit the pattern are skipped, so a malformed one shows up as a route lacking
  // in the comparison. A logged query would become part of the route and fail it too.
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
    routes.push_back((*it)[1].str() + " " + (*it)[2].str());
  EXPECT_EQ(routes, (std::vector<std::string>{"/highscores/highscore_upload.php 200", "/highscores/highscore.php 200",
                                              "/nothing 404"}))
      << log;
  EXPECT_NE(home.ReadFile("error.log").find("listening on 127.0.0.1"), std::string::npos);
  // A configuration file that is named but does not exist ends the program with 1; it does not
  // start with defaults.
  EXPECT_EQ(RunProgram({ScoreServerProgram(), "--config", home.Path() + "missing.conf"}), 1);
}

TEST(ScoreServerData, SigtermLetsTheRequestInFlightFinish) {
  TTempFolder home;
  const std::string db = home.Path() + "list.db";
  TScoreServerTool server(Args({"--db", db}));
  ASSERT_GT(server.Port(), 0);
  // The upload waits for a lock this test holds; SIGTERM arrives meanwhile.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
  Exec(other, "BEGIN EXCLUSIVE");
  std::string answer;
  std::thread player([&] { answer = Upload(server.Port(), "Ann", 10); });
  // Gives the upload time to reach the server and wait at the lock before the signal is sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(server.Pid(), SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Tried while the upload is still waiting, so the server has to stop listening before its last
  // request is done, not after.
  const int late = ConnectLoopback(server.Port());
  EXPECT_LT(late, 0) << "no new connections once stopping";
  if (late >= 0) close(late);
  // Only now can the upload go on, long after SIGTERM arrived.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The thread writes answer, so it may be read only after the join.
  player.join();
  EXPECT_EQ(answer, "ENTERED AT Platz[1]");
  // The exit must be an orderly one with code 0, and the row must be in the file, not just
  // promised in the answer.
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_EQ(Query(db, "SELECT COUNT(*) FROM scores"), 1);
}
