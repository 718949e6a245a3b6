// The deployment as shipped in tools/scoreserver/deploy: the game's runner uploads through nginx
// (the site file, TLS ended there) to two server instances on one PostgreSQL; the systemd unit
// and the sample configuration start a server.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "scores/OnlineFormats.h"
#include "support/KeshFixture.h"
#include "support/LocalPostgres.h"
#include "support/ScoreServerTool.h"

extern char** environ;

using namespace kesh_test;

namespace {
const std::string kDeploy = std::string(KESH_SOURCE_DIR) + "/tools/scoreserver/deploy/";

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// text with `from` replaced by `to`; fails the test when the deployed file no longer has it.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "the site file lost: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// nginx with the shipped site file, its ports and certificate swapped for the test's own.
class TLocalNginx {
public:
  TLocalNginx(const TTempFolder& folder, int upstreamA, int upstreamB) {
    const std::string dir = folder.Path();
    plain_ = FreeLoopbackPort();
    tls_ = FreeLoopbackPort();
    std::string site = ReadText(kDeploy + "keshvale-scores.nginx");
    site = Replace(site, "listen 80;", "listen 127.0.0.1:" + std::to_string(plain_) + ";");
    site = Replace(site, "listen [::]:80;\n", "");
    site = Replace(site, "listen 443 ssl;", "listen 127.0.0.1:" + std::to_string(tls_) + " ssl;");
    site = Replace(site, "listen [::]:443 ssl;\n", "");
    site = Replace(site, "server 127.0.0.1:8081", "server 127.0.0.1:" + std::to_string(upstreamA));
    site = Replace(site, "server 127.0.0.1:8082", "server 127.0.0.1:" + std::to_string(upstreamB));
    site = Replace(site, "/etc/ssl/certs/ssl-cert-snakeoil.pem", dir + "cert.pem");
    site = Replace(site, "/etc/ssl/private/ssl-cert-snakeoil.key", dir + "key.pem");
    site = Replace(site, "include keshvale-scores-common.conf;", "include " + kDeploy + "keshvale-scores-common.conf;");
    site = Replace(site, "include keshvale-scores-common.conf;", "include " + kDeploy + "keshvale-scores-common.conf;");
    folder.WriteFile("site.conf", site);
    // As root nginx's workers run as nobody, so every path they touch is in this folder.
    folder.WriteFile("nginx.conf", "daemon off;\nworker_processes 1;\npid " + dir + "nginx.pid;\nerror_log " + dir +
                                       "error.log;\nevents { worker_connections 256; }\nhttp {\n  access_log " + dir +
                                       "access.log;\n  client_body_temp_path " + dir + "body;\n  proxy_temp_path " + dir +
                                       "proxy;\n  fastcgi_temp_path " + dir + "fastcgi;\n  uwsgi_temp_path " + dir +
                                       "uwsgi;\n  scgi_temp_path " + dir + "scgi;\n  include " + dir + "site.conf;\n}\n");
    std::string err;
    EXPECT_EQ(RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", dir + "key.pem", "-out",
                          dir + "cert.pem", "-days", "1", "-subj", "/CN=localhost"},
                         nullptr, &err),
              0)
        << err;
    EXPECT_EQ(RunProgram({"nginx", "-t", "-p", dir, "-c", dir + "nginx.conf"}, nullptr, &err), 0) << err;
    std::vector<std::string> args = {"nginx", "-p", dir, "-c", dir + "nginx.conf"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "nginx", nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    // Up when both ports take connections.
    for (int i = 0; i < 100 && pid_ > 0; ++i) {
      const int a = ConnectLoopback(plain_), b = ConnectLoopback(tls_);
      if (a >= 0) close(a);
      if (b >= 0) close(b);
      if (a >= 0 && b >= 0) {
        up_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!up_) problem_ = ReadText(dir + "error.log");
  }
  ~TLocalNginx() {
    if (pid_ <= 0) return;
    kill(pid_, SIGQUIT); // graceful: the master stops its workers and exits
    waitpid(pid_, nullptr, 0);
  }
  TLocalNginx(const TLocalNginx&) = delete;
  TLocalNginx& operator=(const TLocalNginx&) = delete;
  bool Up() const { return up_; }
  const std::string& Problem() const { return problem_; }
  int Plain() const { return plain_; }
  int Tls() const { return tls_; }

private:
  pid_t pid_ = -1;
  int plain_ = 0, tls_ = 0;
  bool up_ = false;
  std::string problem_;
};

// One game through the runner: quit into game over, a name typed, then send on the offer.
std::string RunnerSends(const std::string& name, int port) {
  TTempFolder home, out;
  home.WriteFile("Keshvale.ini", "[Keshvale]\nOnline=0\n[ONLINE]\nHost=127.0.0.1\nPort=" + std::to_string(port) +
                                     "\nCheckMultiplier=7919\nTimeout=5\n");
  std::string script;
  for (int t = 500; t < 800; t += 10) script += std::to_string(t) + " QUIT\n" + std::to_string(t + 1) + "\n";
  // Enter on the name goes to the statement, Enter there confirms; Fire on the offer sends.
  script += "1400 text:" + name + "\n1401\n1410 ENTER\n1411\n1420 ENTER\n1421\n1440 FIRE1\n1441\n";
  out.WriteFile("input.txt", script);
  std::string err;
  EXPECT_EQ(RunProgram({std::string(KESH_BIN_DIR) + "/keshvale-sim", "--data", KESH_DATA_DIR, "--home", home.Path(),
                        "--stage", "0", "0", "--seed", "3", "--input", out.Path() + "input.txt", "--frames", "1460",
                        "--state", out.Path() + "state.json"},
                       nullptr, &err),
            0)
      << err;
  return out.ReadFile("state.json");
}

std::string TlsGet(int port, const std::string& target) {
  httplib::SSLClient client("127.0.0.1", port);
  client.enable_server_certificate_verification(false); // the test's own certificate
  client.set_read_timeout(10, 0);
  const auto result = client.Get(target.c_str());
  return result && result->status == 200 ? result->body : "";
}
} // namespace

TEST(ScoreServerDeploy, TheRunnerUploadsThroughNginxToTwoInstancesOnOnePostgres) {
  TLocalPostgres postgres;
  ASSERT_TRUE(postgres.Running()) << postgres.Problem();
  TTempFolder folder;
  const auto instance = [&](const char* log) {
    // Without the list cache, so that an upload through one instance shows at once on the other.
    return std::vector<std::string>{"--db", postgres.Url(), "--trusted-proxy", "127.0.0.1", "--multiplier", "7919",
                                    "--access-log", folder.Path() + log, "--list-cache", "0"};
  };
  TScoreServerTool a(instance("a.log")), b(instance("b.log"));
  ASSERT_GT(a.Port(), 0) << a.Errors();
  ASSERT_GT(b.Port(), 0) << b.Errors();
  TLocalNginx nginx(folder, a.Port(), b.Port());
  ASSERT_TRUE(nginx.Up()) << nginx.Problem();

  for (const char* name : {"Ann", "Bob", "Cid"}) {
    const std::string state = RunnerSends(name, nginx.Plain());
    EXPECT_NE(state.find("\"ServerMessage\":\"ENTERED AT Platz[1]\""), std::string::npos) << state;
  }
  // The same list through either instance, through nginx, and through TLS.
  const std::string list = Get(a.Port(), kListPath);
  TOnlineTable t;
  ASSERT_EQ(ParseOnlineList(list, t), TListRead::Read);
  EXPECT_EQ(t[0].Name, "CID");
  EXPECT_EQ(t[1].Name, "BOB");
  EXPECT_EQ(t[2].Name, "ANN");
  EXPECT_EQ(Get(b.Port(), kListPath), list);
  EXPECT_EQ(Get(nginx.Plain(), kListPath), list);
  EXPECT_EQ(TlsGet(nginx.Tls(), kListPath), list);
  // The page is for browsers: over TLS, and plain HTTP is sent there.
  EXPECT_NE(TlsGet(nginx.Tls(), "/").find("<td class=\"name\">CID</td>"), std::string::npos);
  const std::string redirect = RawExchange(nginx.Plain(), "GET / HTTP/1.1\r\nHost: scores\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(StatusOf(redirect), 301);
  EXPECT_NE(redirect.find("Location: https://scores/"), std::string::npos);
  // nginx shared the game's requests out between the instances.
  EXPECT_EQ(a.Stop(), 0);
  EXPECT_EQ(b.Stop(), 0);
  EXPECT_NE(folder.ReadFile("a.log").find("GET /highscores/"), std::string::npos);
  EXPECT_NE(folder.ReadFile("b.log").find("GET /highscores/"), std::string::npos);
}

TEST(ScoreServerDeploy, TheUnitAndItsConfigurationStartAServer) {
  const std::string unit = ReadText(kDeploy + "scoreserver@.service");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(unit, m, std::regex(R"(ExecStart=(\S+) --config (\S+) --port %i)")));
  EXPECT_EQ(m[1].str(), "/usr/local/bin/scoreserver");
  EXPECT_EQ(m[2].str(), "/etc/keshvale/scoreserver.conf");
  // systemd's own check of the unit, with the program where the unit expects it.
  TTempFolder folder;
  folder.WriteFile("scoreserver@.service", std::regex_replace(unit, std::regex("/usr/local/bin/scoreserver"), ScoreServerProgram()));
  std::string out, err;
  EXPECT_EQ(RunProgram({"systemd-analyze", "verify", "--man=no", folder.Path() + "scoreserver@8081.service"}, &out, &err), 0)
      << out << err;
  // The sample configuration as the unit passes it, with its folders moved into the test's.
  std::string conf = ReadText(kDeploy + "scoreserver.conf");
  conf = std::regex_replace(conf, std::regex("/var/(lib|log)/keshvale/"), folder.Path());
  folder.WriteFile("scoreserver.conf", conf);
  TScoreServerTool server({"--config", folder.Path() + "scoreserver.conf"});
  ASSERT_GT(server.Port(), 0) << server.Errors();
  EXPECT_EQ(Get(server.Port(), UploadTarget("Ann", 10, "", 7919)), "ENTERED AT Platz[1]");
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_NE(folder.ReadFile("access.log").find(" 127.0.0.1 GET /highscores/highscore_upload.php 200 "), std::string::npos);
  EXPECT_NE(folder.ReadFile("error.log").find("stopped"), std::string::npos);
  std::string rows;
  EXPECT_EQ(RunProgram({ScoreServerProgram(), "--config", folder.Path() + "scoreserver.conf", "admin", "rows"}, &rows), 0);
  EXPECT_EQ(rows, "1\t10\tAnn\t\n");
}
