// The score server tool as a child process on a free port of 127.0.0.1, and raw HTTP over a
// socket for the requests a well-behaved client would never send.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace kesh_test {

// Runs build/bin/scoreserver with args plus "--port 0" (unless args name a port) and a lifetime, so
// that it stops by itself even if the test does not get to stop it.
class TScoreServerTool {
public:
  explicit TScoreServerTool(std::vector<std::string> args, int lifetimeSeconds = 60);
  ~TScoreServerTool();
  TScoreServerTool(const TScoreServerTool&) = delete;
  TScoreServerTool& operator=(const TScoreServerTool&) = delete;
  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  // SIGTERM, then the exit status (-1 when it did not exit normally).
  int Stop();
  // What it wrote on standard error (complete once it has stopped).
  std::string Errors() const;

private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string errorFile_;
};

// The scoreserver program.
std::string ScoreServerProgram();
// Runs a program to its end with its output into files; the exit status, or -1.
int RunProgram(const std::vector<std::string>& argv, std::string* out = nullptr, std::string* err = nullptr);

// A TCP connection to 127.0.0.1:port, or -1; from another loopback address (127.0.0.2, ...) when
// `from` names one, to stand for a second client machine.
int ConnectLoopback(int port, const char* from = nullptr);
// Everything the peer sends until it closes or `seconds` pass.
std::string ReadUntilClosed(int fd, double seconds);
// Sends request on a fresh connection and returns the whole answer (until the server closes).
std::string RawExchange(int port, const std::string& request, double seconds = 10);
// The status code of an HTTP answer's first line, or 0.
int StatusOf(const std::string& answer);
// The encoded "sequence" of an upload as the game builds it.
std::string UploadTarget(const std::string& name, int score, const std::string& statement, int multiplier);
// The body of a GET through the game's own client, or "" when it failed; *status gets the status.
std::string Get(int port, const std::string& target, int* status = nullptr);

} // namespace kesh_test
