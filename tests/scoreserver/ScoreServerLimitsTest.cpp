// The score server under the attacks a public service meets: slow and idle clients, oversized
// requests, ranges, a taken port, many clients at once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "scores/OnlineFormats.h"
#include "support/KeshFixture.h"
#include "support/ScoreServerTool.h"

using namespace kesh_test;
using TClock = std::chrono::steady_clock;

namespace {
double SecondsSince(TClock::time_point t) { return std::chrono::duration<double>(TClock::now() - t).count(); }
} // namespace

TEST(ScoreServerLimits, SlowHeadersAreCutAtTheDeadlineWithoutHoldingUpOthers) {
  TScoreServerTool server({"--db", ":memory:", "--header-timeout", "1", "--workers", "2", "--list-rate", "0"});
  ASSERT_GT(server.Port(), 0);
  // Far more slow clients than workers, from one address, each sending a header line every 300 ms
  // for ever; the normal client comes from another.
  std::vector<int> slow;
  for (int i = 0; i < 30; ++i) {
    slow.push_back(ConnectLoopback(server.Port(), "127.0.0.2"));
    ASSERT_GE(slow.back(), 0);
    send(slow.back(), "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
  }
  std::atomic<bool> over{false};
  std::thread dripper([&] {
    while (!over) {
      for (const int fd : slow) send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  });
  const auto start = TClock::now();
  int status = 0;
  EXPECT_NE(Get(server.Port(), kListPath, &status).find("Level"), std::string::npos);
  EXPECT_EQ(status, 200);
  EXPECT_LT(SecondsSince(start), 2.0) << "the slow clients held up a normal one";
  // Each slow client is told its time is up and closed, within the deadline and a margin.
  for (const int fd : slow) EXPECT_EQ(StatusOf(ReadUntilClosed(fd, 5)), 408);
  EXPECT_LT(SecondsSince(start), 8.0);
  over = true;
  dripper.join();
  for (const int fd : slow) close(fd);
}

TEST(ScoreServerLimits, IdleSocketsCostNothingAndAreClosed) {
  TScoreServerTool server({"--db", ":memory:", "--header-timeout", "3", "--workers", "2", "--list-rate", "0",
                           "--max-per-address", "100"});
  ASSERT_GT(server.Port(), 0);
  // Two hundred idle sockets from one address: the first hundred are held until their deadline,
  // the rest closed at once; a client elsewhere is not held up by any of them.
  const auto start = TClock::now();
  std::vector<int> idle;
  for (int i = 0; i < 200; ++i) idle.push_back(ConnectLoopback(server.Port(), "127.0.0.2"));
  for (int i = 0; i < 20; ++i) EXPECT_NE(Get(server.Port(), kListPath).find("Level"), std::string::npos);
  EXPECT_LT(SecondsSince(start), 2.5) << "twenty list requests behind two hundred idle sockets";
  // By now the refused ones have seen their end; the others wait for their deadline.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto closed = [](int fd) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return poll(&p, 1, 0) == 1 && recv(fd, &c, 1, 0) == 0;
  };
  int refused = 0, held = 0;
  for (const int fd : idle) (closed(fd) ? refused : held) += 1;
  if (SecondsSince(start) < 2.9) {
    EXPECT_EQ(refused, 100) << "the connections past the address's limit are closed at once";
    EXPECT_EQ(held, 100);
  }
  for (const int fd : idle) {
    EXPECT_EQ(ReadUntilClosed(fd, 10), "") << "an idle socket is closed without an answer";
    close(fd);
  }
}

TEST(ScoreServerLimits, RequestsBeyondTheLimitsAreRefusedUnread) {
  TScoreServerTool server({"--db", ":memory:", "--list-rate", "0"});
  ASSERT_GT(server.Port(), 0);
  std::string manyHeaders = "GET / HTTP/1.1\r\nHost: x\r\n";
  for (int i = 0; i < 100; ++i) manyHeaders += "X-H" + std::to_string(i) + ": v\r\n";
  const struct {
    const char* what;
    std::string request;
    int status;
  } cases[] = {
      // Only the head of these is ever sent: the answer must not wait for the body.
      {"a huge body", "POST /highscores/highscore.php HTTP/1.1\r\nHost: x\r\nContent-Length: 400000000\r\n\r\n", 413},
      {"a chunked body", "GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", 413},
      {"a small body on a GET", "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", 413},
      {"many headers", manyHeaders + "\r\n", 431},
      {"one huge header", "GET / HTTP/1.1\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n", 431},
      {"a folded header", "GET / HTTP/1.1\r\nHost: x\r\n continued\r\n\r\n", 400},
      {"a target that is no path", "GET http://elsewhere/ HTTP/1.1\r\n\r\n", 400},
      {"another protocol", "GET / HTTP/2.0\r\n\r\n", 505},
      {"a delete", "DELETE / HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"an unknown page", "GET /admin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto start = TClock::now();
    EXPECT_EQ(StatusOf(RawExchange(server.Port(), c.request, 5)), c.status);
    EXPECT_LT(SecondsSince(start), 2.0);
  }
  // The server stayed small: it never took the announced bodies in.
  std::string status;
  RunProgram({"cat", "/proc/" + std::to_string(server.Pid()) + "/status"}, &status);
  const std::size_t rss = status.find("VmRSS:");
  ASSERT_NE(rss, std::string::npos);
  EXPECT_LT(std::atol(status.c_str() + rss + 6), 100 * 1024) << "kilobytes resident";
}

TEST(ScoreServerLimits, RangesGetTheWholeList) {
  TScoreServerTool server({"--db", ":memory:", "--list-rate", "0"});
  ASSERT_GT(server.Port(), 0);
  std::string ranges;
  for (int i = 0; i < 2700; ++i) ranges += (i ? "," : "") + std::to_string(i % 50) + "-" + std::to_string(i % 50 + 10);
  const std::string answer = RawExchange(server.Port(), "GET /highscores/highscore.php?gameid=1&show=100 HTTP/1.1\r\n"
                                                        "Host: x\r\nConnection: close\r\nRange: bytes=0-3\r\n\r\n");
  EXPECT_EQ(StatusOf(answer), 200);
  EXPECT_EQ(answer.find("Content-Range"), std::string::npos);
  EXPECT_NE(answer.find("Level"), std::string::npos);
  const std::string many = RawExchange(server.Port(), "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\nRange: bytes=" +
                                                          ranges.substr(0, 7000) + "\r\n\r\n");
  EXPECT_EQ(StatusOf(many), 200);
  EXPECT_LT(many.size(), 20000u) << "one copy of the page, not one per range";
}

TEST(ScoreServerLimits, ASecondServerOnTheSamePortIsRefused) {
  TScoreServerTool first({"--db", ":memory:"});
  ASSERT_GT(first.Port(), 0);
  std::string err;
  EXPECT_EQ(RunProgram({ScoreServerProgram(), "--db", ":memory:", "--lifetime", "2", "--port", std::to_string(first.Port())},
                       nullptr, &err),
            1);
  EXPECT_NE(err.find("already in use"), std::string::npos) << err;
}

TEST(ScoreServerLimits, KeepAliveIsBounded) {
  TScoreServerTool server({"--db", ":memory:", "--keepalive-requests", "3", "--list-rate", "0"});
  ASSERT_GT(server.Port(), 0);
  // Five requests pipelined on one connection: three answers, the last of them closing it.
  std::string five;
  for (int i = 0; i < 5; ++i) five += "GET /highscores/highscore.php HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::string answers = RawExchange(server.Port(), five, 5);
  std::size_t count = 0;
  for (std::size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos; at = answers.find("HTTP/1.1 200", at + 1)) ++count;
  EXPECT_EQ(count, 3u);
  EXPECT_NE(answers.find("Connection: close"), std::string::npos);
}

TEST(ScoreServerLimits, PastTheQueueTheAnswerIsBusy) {
  TTempFolder home;
  const std::string db = home.Path() + "list.db";
  TScoreServerTool server({"--db", db, "--workers", "1", "--queue", "1", "--list-rate", "0", "--upload-rate", "0",
                           "--list-cache", "0"});
  ASSERT_GT(server.Port(), 0);
  // The one worker waits on a lock held here; one request waits in the queue; the next is refused.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  int first = 0, second = 0;
  std::thread a([&] { Get(server.Port(), UploadTarget("Ann", 10, "", 7919), &first); });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::thread b([&] { Get(server.Port(), UploadTarget("Bob", 20, "", 7919), &second); });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(StatusOf(RawExchange(server.Port(), "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")), 503);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  a.join();
  b.join();
  EXPECT_EQ(first, 200);
  EXPECT_EQ(second, 200);
}

TEST(ScoreServerLimits, ManyClientsAtOnceAreAllAnswered) {
  TScoreServerTool server({"--db", ":memory:", "--list-rate", "0", "--upload-rate", "0", "--max-per-address", "1000"});
  ASSERT_GT(server.Port(), 0);
  // More clients connecting at once than the old listen queue of five ever held.
  std::atomic<int> good{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < 300; ++i)
    clients.emplace_back([&, i] {
      const std::string target = i % 3 ? std::string(kListPath) : UploadTarget("P" + std::to_string(i), i, "", 7919);
      int status = 0;
      Get(server.Port(), target, &status);
      if (status == 200) ++good;
    });
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(good, 300);
}
