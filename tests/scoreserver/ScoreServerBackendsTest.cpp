// The same rules on both stores: SQLite in a file and PostgreSQL, each run through the server.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "scores/OnlineFormats.h"
#include "support/KeshFixture.h"
#include "support/LocalPostgres.h"
#include "support/ScoreServerTool.h"

using namespace kesh_test;

namespace {
// Only the uploads are given this number; Server() passes no option for it, so a change here has
// to fit the value the server works with.
constexpr int kMultiplier = 7919;

// A database of the backend under test, and servers on it.
class ScoreServerBackends : public ::testing::TestWithParam<const char*> {
protected:
  // Runs before each test and each store, so every test starts with an empty database. A
  // PostgreSQL that does not start ends the test here, before its body runs.
  void SetUp() override {
    if (std::string(GetParam()) == "postgresql") {
      postgres_ = std::make_unique<TLocalPostgres>();
      ASSERT_TRUE(postgres_->Running()) << postgres_->Problem();
      db_ = postgres_->Url();
    } else {
      db_ = home_.Path() + "list.db";
    }
  }
  std::unique_ptr<TScoreServerTool> Server(std::vector<std::string> extra = {}) {
    // Zero switches the rate limits off, and the cap per address is raised because all uploads
    // come from the same loopback address.
    std::vector<std::string> args = {"--db", db_, "--upload-rate", "0", "--list-rate", "0", "--max-per-address", "100"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto server = std::make_unique<TScoreServerTool>(args);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // one.
    EXPECT_GT(server->Port(), 0) << server->Errors();
    return server;
  }
  std::string Upload(int port, const std::string& name, int score, const std::string& statement = "") {
    return Get(port, UploadTarget(name, score, statement, kMultiplier));
  }
  // The fixture's members outlive the servers, which are locals of the tests, so the store is
  // still there while a server shuts down.
  TTempFolder home_;
  std::unique_ptr<TLocalPostgres> postgres_;
  std::string db_;
};
} // namespace

TEST_P(ScoreServerBackends, BestScorePerNameLatestFirstAmongEqualsAndAnOrderedList) {
  const auto server = Server({"--list-size", "100"});
  const int port = server->Port();
  EXPECT_EQ(Upload(port, "Ann", 5000, "first"), "ENTERED AT Platz[1]");
  EXPECT_EQ(Upload(port, "Bob", 7000), "ENTERED AT Platz[1]");
  EXPECT_EQ(Upload(port, "Ann", 10, "worse"), "THIS NAME IS ALREADY LISTED (SCORE von 5000)");
  // An equal score by the same name does not replace the row, while an equal score by another
  // name, as Dan's below, is placed above it.
  EXPECT_EQ(Upload(port, "Ann", 5000, "equal"), "THIS NAME IS ALREADY LISTED (SCORE von 5000)");
  EXPECT_EQ(Upload(port, "Dan", 5000, "tie"), "ENTERED AT Platz[2]") << "above the earlier equal score";
  EXPECT_EQ(Upload(port, "Cid", 6000), "ENTERED AT Platz[2]");
  EXPECT_EQ(Upload(port, "Ann", 8000, "better"), "ENTERED AT Platz[1]");
  TOnlineTable t;
  ASSERT_EQ(ParseOnlineList(Get(port, kListPath), t), TListRead::Read);
  const std::vector<std::pair<std::string, int>> expected = {{"Ann", 8000}, {"Bob", 7000}, {"Cid", 6000}, {"Dan", 5000}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(t[i].Name, expected[i].first);
    EXPECT_EQ(t[i].Score, expected[i].second);
  }
  EXPECT_EQ(t[0].Statement, "better");
  // Ann's better score replaced her row, so five names entered would be one too many: the list
  // ends after four.
  EXPECT_EQ(t[4].Name, "");

  // The cap: a hundred more, and the lowest go in the same uploads.
  for (int i = 0; i < 100; ++i) Upload(port, "Q" + std::to_string(i), 100000 + i);
  ASSERT_EQ(ParseOnlineList(Get(port, kListPath), t), TListRead::Read);
  EXPECT_EQ(t[0].Name, "Q99");
  EXPECT_EQ(t[99].Name, "Q0");
  EXPECT_EQ(Upload(port, "Ann", 9000), "ENTERED AT Platz[101]") << "entered below the cap, and gone with it";

  // Search and places on the web page, and the operator's commands on the same database.
  const std::string page = Get(port, "/?name=q9");
  EXPECT_NE(page.find("<td class=\"place\">1</td><td class=\"name\">Q99</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("<td class=\"place\">10</td><td class=\"name\">Q90</td>"), std::string::npos);
  EXPECT_EQ(page.find("Q89"), std::string::npos);
  EXPECT_EQ(RunProgram({ScoreServerProgram(), "--db", db_, "admin", "remove", "Q99"}), 0);
  EXPECT_EQ(RunProgram({ScoreServerProgram(), "--db", db_, "admin", "ban", "127.0.0.1"}), 0);
  int status = 0;
  Get(port, UploadTarget("Zed", 1, "", kMultiplier), &status);
  EXPECT_EQ(status, 403);
  // The ban stops uploads only; the same address still gets the list, now without the removed row.
  ASSERT_EQ(ParseOnlineList(Get(port, kListPath), t), TListRead::Read);
  EXPECT_EQ(t[0].Name, "Q98");
}

TEST_P(ScoreServerBackends, TwoInstancesShareTheList) {
  // Without the list cache both instances answer from the database, so their lists can be compared
  // as soon as all uploads are done.
  const auto a = Server({"--list-cache", "0"}), b = Server({"--list-cache", "0"});
  std::atomic<int> entered{0};
  std::vector<std::thread> players;
  // Every name twice, on both servers at once: each name ends with its better score, nothing fails.
  for (int i = 0; i < 80; ++i)
    players.emplace_back([&, i] {
      // Even i goes to b and odd i to a, so the two uploads of a name race each other. P39 is sent
      // with 1078 and 1079, and 1079 must win in either order.
      const std::string answer = Upload(i % 2 ? a->Port() : b->Port(), "P" + std::to_string(i / 2), 1000 + i);
      // Both answers are right: if the better score arrives first, the lower one is told that the
      // name is listed.
      if (answer.rfind("ENTERED AT", 0) == 0 || answer.rfind("THIS NAME IS ALREADY LISTED", 0) == 0) ++entered;
    });
  for (std::thread& t : players) t.join();
  EXPECT_EQ(entered, 80);
  const std::string list = Get(a->Port(), kListPath);
  EXPECT_EQ(list, Get(b->Port(), kListPath));
  TOnlineTable t;
  ASSERT_EQ(ParseOnlineList(list, t), TListRead::Read);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(t[static_cast<std::size_t>(i)].Name, "P" + std::to_string(39 - i));
    EXPECT_EQ(t[static_cast<std::size_t>(i)].Score, 1000 + 2 * (39 - i) + 1);
  }
}

// SetUp compares only with "postgresql"; the other value takes the SQLite file.
INSTANTIATE_TEST_SUITE_P(Stores, ScoreServerBackends, ::testing::Values("sqlite", "postgresql"));
