// Running the score server tool and talking raw HTTP to it.
#include "support/ScoreServerTool.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "scores/OnlineFormats.h"

// Starts child programs with this process's environment and talks to the score server over HTTP.
// TScoreServerTool keeps one server running: its constructor learns the port from the child's
// first line, Stop ends the child, and the destructor stops it before removing the error file.
// RunProgram instead waits for its child and reads the output back from temporary files.
// RawExchange joins ConnectLoopback and ReadUntilClosed for hand-written requests, whose answers
// StatusOf can read, while Get goes through httplib.
extern char** environ;

namespace kesh_test {
namespace {
std::string TempFile() {
  char path[] = "/tmp/kesh-scoreserver-XXXXXX";
  // mkstemp also creates the file, and it must stay: the spawn actions open it without O_CREAT.
  const int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  return path;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
} // namespace

std::string ScoreServerProgram() { return std::string(KESH_BIN_DIR) + "/scoreserver"; }

TScoreServerTool::TScoreServerTool(std::vector<std::string> args, int lifetimeSeconds) : errorFile_(TempFile()) {
  bool hasPort = false;
  for (const std::string& a : args) hasPort = hasPort || a == "--port";
  std::vector<std::string> all = {ScoreServerProgram()};
  if (!hasPort) all.insert(all.end(), {"--port", "0"});
  all.insert(all.end(), {"--lifetime", std::to_string(lifetimeSeconds)});
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of all, so all must not change from here until the spawn.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, errorFile_.c_str(), O_WRONLY | O_TRUNC, 0);
  if (posix_spawn(&pid_, all[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end still open, a child that died early would never show as end of
  // file, and the loop below would wait for its timeout.
  close(out[1]);
  // "PORT n" within ten seconds.
  std::string line;
  pollfd p{out[0], POLLIN, 0};
  while (pid_ > 0 && line.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
    char buffer[64];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  // "PORT 8123" gives 8123, read from offset 5. Any other first line, or none, leaves port_ at 0.
  if (line.rfind("PORT ", 0) == 0) port_ = std::atoi(line.c_str() + 5);
}

int TScoreServerTool::Stop() {
  // A second Stop does nothing, so the destructor may follow a test's own call. The check also
  // keeps kill from getting -1, which would signal every process it may reach.
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TScoreServerTool::~TScoreServerTool() {
  Stop();
  unlink(errorFile_.c_str());
}

std::string TScoreServerTool::Errors() const { return Slurp(errorFile_); }

int RunProgram(const std::vector<std::string>& args, std::string* out, std::string* err) {
  // Files take output of any length, so the child cannot block on a full pipe while this process
  // waits for it to end.
  const std::string outFile = TempFile(), errFile = TempFile();
  std::vector<std::string> all = args;
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_TRUNC, 0);
  pid_t pid = -1;
  int status = -1;
  // posix_spawnp searches PATH, so a bare name such as "runuser" works. If the spawn fails, status
  // stays -1 and so does the result.
  if (posix_spawnp(&pid, all[0].c_str(), &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (out) *out = Slurp(outFile);
  if (err) *err = Slurp(errFile);
  unlink(outFile.c_str());
  unlink(errFile.c_str());
  return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ConnectLoopback(int port, const char* from) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (from) {
    sockaddr_in source{};
    source.sin_family = AF_INET;
    // Only the address is set; source port 0 leaves the choice of port to the kernel.
    inet_pton(AF_INET, from, &source.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
      close(fd);
      return -1;
    }
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string ReadUntilClosed(int fd, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string got;
  for (;;) {
    // The deadline is fixed once, so a peer that sends a byte now and then cannot extend it: with
    // 10 s allowed and 4 s gone, poll waits 6000 ms at most.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[4096];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    // 0 means the peer closed and a negative value an error; both end the loop with what came so
    // far.
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

std::string RawExchange(int port, const std::string& request, double seconds) {
  const int fd = ConnectLoopback(port);
  if (fd < 0) return "";
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  // A server that keeps the connection open makes this wait the full time.
  std::string answer = ReadUntilClosed(fd, seconds);
  close(fd);
  return answer;
}

int StatusOf(const std::string& answer) {
  // In "HTTP/1.1 404 Not Found" the code starts at offset 9, and atoi stops at the space after it.
  return answer.rfind("HTTP/1.", 0) == 0 && answer.size() > 12 ? std::atoi(answer.c_str() + 9) : 0;
}

std::string UploadTarget(const std::string& name, int score, const std::string& statement, int multiplier) {
  return kUploadPath + EncodeEntry(UploadEntry(name, score, statement, multiplier));
}

std::string Get(int port, const std::string& target, int* status) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(20, 0);
  const auto result = client.Get(target.c_str());
  // Status 0 means that no answer came, which tells a failed request from an answer with an empty
  // body.
  if (status) *status = result ? result->status : 0;
  return result ? result->body : "";
}

} // namespace kesh_test
