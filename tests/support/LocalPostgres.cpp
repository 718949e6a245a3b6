// Starting and stopping a throw-away PostgreSQL cluster for the score server's tests.
#include "support/LocalPostgres.h"

#include <arpa/inet.h>
#include <glob.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ScoreServerTool.h"

namespace kesh_test {

// Sets up a private PostgreSQL cluster in the constructor and takes it down in the destructor. The
// constructor makes a folder, finds the server programs, runs initdb and then pg_ctl, and stops at
// the first step that fails, with the reason in problem_. A port_ above 0 is the one sign of a
// running server, and both Running and the destructor go by it. FreeLoopbackPort finds a port by
// binding a probe socket and closing it again.
int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  int port = 0;
  // The address still has port 0, so bind lets the kernel choose and getsockname tells which port
  // it was.
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0)
    port = ntohs(a.sin_port);
  close(fd);
  return port;
}

namespace {
// Debian keeps the server programs per version under /usr/lib/postgresql; the newest wins.
std::string PostgresBin() {
  glob_t g{};
  std::string bin;
  if (glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &g) == 0 && g.gl_pathc > 0) {
    bin = g.gl_pathv[g.gl_pathc - 1];
    // The slash stays at the end, so callers can append a program name directly.
    bin = bin.substr(0, bin.size() - 6); // without "initdb"
  }
  globfree(&g);
  return bin;
}
} // namespace

std::vector<std::string> TLocalPostgres::AsOwner(std::vector<std::string> argv) const {
  if (geteuid() != 0) return argv;
  // The "--" ends runuser's own options, so "-D" and the rest reach the program.
  argv.insert(argv.begin(), {"runuser", "-u", "nobody", "--"});
  return argv;
}

TLocalPostgres::TLocalPostgres() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kesh-postgres-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so pattern holds the folder's path afterwards.
  if (!mkdtemp(pattern.data())) {
    problem_ = "cannot make a temporary folder";
    return;
  }
  folder_ = pattern + "/";
  bin_ = PostgresBin();
  if (bin_.empty()) {
    problem_ = "no PostgreSQL server programs under /usr/lib/postgresql (package postgresql)";
    return;
  }
  data_ = folder_ + "data";
  // mkdtemp opens the folder to its owner alone, so it must change hands before initdb runs as
  // nobody.
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
      problem_ = "cannot hand the cluster folder to nobody";
      return;
    }
  }
  std::string out, err;
  if (RunProgram(AsOwner({bin_ + "initdb", "-D", data_, "-U", "keshvale", "--auth=trust", "-E", "UTF8", "--no-locale", "--no-sync"}),
                 &out, &err) != 0) {
    problem_ = "initdb failed: " + err;
    return;
  }
  // Another program may take the free port between the probe and the start: try a few.
  for (int attempt = 0; attempt < 3 && port_ == 0; ++attempt) {
    const int port = FreeLoopbackPort();
    // pg_ctl takes the server options as one string. "-k" puts the Unix socket in the cluster
    // folder, which the server's user can write to.
    const std::string options = "-p " + std::to_string(port) + " -c listen_addresses=127.0.0.1 -k " + folder_ +
                                " -c fsync=off -c max_connections=200";
    if (RunProgram(AsOwner({bin_ + "pg_ctl", "-D", data_, "-l", folder_ + "log", "-o", options, "-w", "-t", "30",
                            "start"}),
                   &out, &err) == 0)
      port_ = port;
    else {
      std::ifstream log(folder_ + "log");
      std::stringstream text;
      text << log.rdbuf();
      problem_ = "pg_ctl start failed: " + err + text.str();
    }
  }
}

TLocalPostgres::~TLocalPostgres() {
  // The server must be down before its files are removed; "fast" disconnects clients instead of
  // waiting for them.
  if (port_ > 0) RunProgram(AsOwner({bin_ + "pg_ctl", "-D", data_, "-m", "fast", "-w", "stop"}));
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

std::string TLocalPostgres::Url() const {
  return "postgresql://keshvale@127.0.0.1:" + std::to_string(port_) + "/postgres";
}

} // namespace kesh_test
