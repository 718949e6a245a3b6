// The score server over plain HTTP (cpp-httplib), with a time limit and a size limit on every request.
#include <chrono>
#include <httplib.h>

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
    // The read timeout is per read: a server that drips bytes is cut off by the whole request's deadline.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    std::string body;
    bool refused = false;
    const httplib::Result result = client_.Get(
        target, [](const httplib::Response& response) { return response.status == 200; },
        [&](const char* data, std::size_t length) {
          if (body.size() + length > kMaxAnswerBytes || std::chrono::steady_clock::now() > deadline) {
            refused = true;
            return false;
          }
          body.append(data, length);
          return true;
        });
    if (!result || result->status != 200 || refused) return std::nullopt;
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
