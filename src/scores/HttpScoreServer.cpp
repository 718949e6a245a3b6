// The score server over plain HTTP (cpp-httplib), with one time limit over the whole request and a
// size limit on the answer.
#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <thread>

#include "scores/ScoreServer.h"

namespace {
class THttpScoreServer final : public TScoreServer {
public:
  THttpScoreServer(const std::string& host, int port, int timeoutSeconds)
      : client_(host, port), timeout_(std::chrono::seconds(timeoutSeconds)) {
    client_.set_connection_timeout(timeoutSeconds, 0);
    client_.set_read_timeout(timeoutSeconds, 0);
    client_.set_write_timeout(timeoutSeconds, 0);
    client_.set_keep_alive(false);
  }

  std::optional<std::string> Get(const std::string& target) override {
    // The client's own timeouts are per read: a server that drips its status line, headers or body
    // a byte at a time would hold the game for ever. A watchdog cuts the request at the deadline.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false, cut = false;
    std::thread watchdog([&] {
      std::unique_lock lock(mutex);
      if (!finished.wait_until(lock, deadline, [&] { return done; })) {
        cut = true;
        client_.stop();
      }
    });
    std::string body;
    bool refused = false;
    const httplib::Result result = client_.Get(
        target, [](const httplib::Response& response) { return response.status == 200; },
        [&](const char* data, std::size_t length) {
          if (body.size() + length > kMaxAnswerBytes) {
            refused = true;
            return false;
          }
          body.append(data, length);
          return true;
        });
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    finished.notify_one();
    watchdog.join();
    if (!result || result->status != 200 || refused || cut) return std::nullopt;
    return body;
  }

private:
  httplib::Client client_;
  std::chrono::steady_clock::duration timeout_;
};
} // namespace

std::shared_ptr<TScoreServer> MakeHttpScoreServer(const std::string& host, int port, int timeoutSeconds) {
  return std::make_shared<THttpScoreServer>(host, port, timeoutSeconds);
}
