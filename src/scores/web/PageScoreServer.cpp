// In the browser the score server is the page's own (host and port come from the page's address,
// not from the configuration), reached through the page's fetch with a relative URL.
#include "engine/PageFetch.h"
#include "scores/ScoreServer.h"

namespace {
class TPageScoreServer final : public TScoreServer {
public:
  explicit TPageScoreServer(int timeoutSeconds) : timeout_(timeoutSeconds) {}

  std::optional<std::string> Get(const std::string& target) override {
    // "/highscores/..." relative to the page, so a game hosted under a sub-path finds its server.
    const std::string relative = !target.empty() && target[0] == '/' ? target.substr(1) : target;
    if (!Set()) return std::nullopt;
    return PageFetch(relative, timeout_, kMaxAnswerBytes);
  }

  bool Set() const override { return PageHasServer(); }

private:
  int timeout_;
};
} // namespace

std::shared_ptr<TScoreServer> MakeHttpScoreServer(const std::string&, int, int timeoutSeconds) {
  return std::make_shared<TPageScoreServer>(timeoutSeconds);
}
