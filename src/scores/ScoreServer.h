// The high-score server as the game sees it: one GET of a path with its query, the body of the answer.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Answers longer than this are refused: the list of a hundred rows is a few kilobytes.
inline constexpr std::size_t kMaxAnswerBytes = 256 * 1024;

class TScoreServer {
public:
  virtual ~TScoreServer() = default;
  // The body of a 200 answer to GET target, or nothing when the server cannot be reached, answers
  // with another status, sends more than kMaxAnswerBytes or takes longer than its time limit.
  virtual std::optional<std::string> Get(const std::string& target) = 0;
  // False when there is no server to ask at all (a web page served without one beside it).
  virtual bool Set() const { return true; }
};

// Plain HTTP to host:port; each request, connecting included, gives up after timeoutSeconds.
std::shared_ptr<TScoreServer> MakeHttpScoreServer(const std::string& host, int port, int timeoutSeconds);
