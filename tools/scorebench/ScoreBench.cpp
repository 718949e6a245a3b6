// scorebench: requests per second and latency (p50, p99) of the score server's list and upload at
// 1, 50 and 200 concurrent clients, on SQLite and on PostgreSQL, with the server's resident memory
// after each run. Each client keeps its connection as the server allows.
//   scorebench [--seconds S] [--clients 1,50,200] [--no-postgres]
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "scores/OnlineFormats.h"
#include "support/LocalPostgres.h"
#include "support/ScoreServerTool.h"

namespace {
using TClock = std::chrono::steady_clock;

// Requests counts every attempt, so the Failed ones are part of it and their times enter the
// percentiles too. The percentiles stay 0 when a run made no request.
struct TRun {
  std::size_t Requests = 0, Failed = 0;
  double Seconds = 0, P50 = 0, P99 = 0; // latencies in milliseconds
};

// A lean keep-alive client, so that two hundred of them measure the server rather than themselves.
class TClient {
public:
  // Opens nothing yet: Get connects on first use and again after any Drop, so one failed request
  // does not end the client.
  explicit TClient(int port) : port_(port) {}
  ~TClient() { Drop(); }
  TClient(const TClient&) = delete;
  TClient& operator=(const TClient&) = delete;
  // The status of GET target, or 0 when the connection failed.
  int Get(const std::string& target) {
    if (fd_ < 0) fd_ = kesh_test::ConnectLoopback(port_);
    if (fd_ < 0) return 0;
    // No Connection header is sent: HTTP/1.1 keeps a connection open unless one side says
    // otherwise.
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: bench\r\n\r\n";
    // MSG_NOSIGNAL turns a write to a closed socket into an error instead of a SIGPIPE that would
    // end the process. A short send counts as a failure as well. Drop returns 0, which is also
    // Get's status for a failed connection.
    if (send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return Drop();
    std::size_t end;
    while ((end = in_.find("\r\n\r\n")) == std::string::npos)
      if (!Read()) return Drop();
    // In "HTTP/1.1 200 OK" the status digits start at offset 9 and end at 11.
    const int status = in_.size() > 12 ? std::atoi(in_.c_str() + 9) : 0;
    const std::string head = in_.substr(0, end);
    const std::size_t length = head.find("Content-Length: ");
    // 16 is the length of "Content-Length: ". An answer without that header is taken to have no
    // body.
    const std::size_t body = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
    while (in_.size() < end + 4 + body)
      if (!Read()) return Drop();
    // Removes exactly one answer (head, blank line of 4 bytes, body), so the next Get starts its
    // search at the beginning of its own answer.
    in_.erase(0, end + 4 + body);
    // Closing here makes the next Get reconnect, and since Load times the whole call, that connect
    // is part of the next request's latency.
    if (head.find("Connection: close") != std::string::npos) Drop();
    return status;
  }

private:
  // False covers both a close by the server (0) and an error (-1); either way the answer cannot be
  // completed.
  bool Read() {
    char buffer[16384];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    in_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  int Drop() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    // Bytes of a half-read answer must go with the socket, or they would be parsed as the start of
    // the first answer on the next connection.
    in_.clear();
    return 0;
  }
  int port_;
  int fd_ = -1;
  std::string in_;
};

// Reads the resident size from Linux's /proc. The result is -1 when the process is gone or its
// status has no VmRSS line.
long ResidentKilobytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// `clients` threads, each sending requests one after another for `seconds`.
TRun Load(int port, bool upload, int clients, double seconds, std::atomic<long>& serial) {
  // One vector per thread, all made before the first thread starts, so each client appends to its
  // own without a lock.
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
  std::atomic<std::size_t> failed{0};
  // The time is checked between requests, so a request begun just before the end still runs to
  // completion. That is why Seconds is measured after the join and not taken from the parameter.
  const auto end = TClock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::thread> threads;
  const auto start = TClock::now();
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      TClient client(port);
      auto& mine = latencies[static_cast<std::size_t>(c)];
      while (TClock::now() < end) {
        std::string target = kListPath;
        if (upload) {
          // The shared counter gives each upload a number of its own across threads and runs,
          // hence a distinct name. The remainder keeps the score within 0 to 999999.
          const long n = serial++;
          target = kUploadPath + EncodeEntry(UploadEntry("B" + std::to_string(n), static_cast<std::int32_t>(n % 1000000),
                                                         "bench", 7919));
        }
        const auto t = TClock::now();
        const int status = client.Get(target);
        mine.push_back(std::chrono::duration<double, std::milli>(TClock::now() - t).count());
        if (status != 200) ++failed;
      }
    });
  for (std::thread& t : threads) t.join();
  TRun run;
  run.Seconds = std::chrono::duration<double>(TClock::now() - start).count();
  std::vector<double> all;
  for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::sort(all.begin(), all.end());
  run.Requests = all.size();
  run.Failed = failed;
  if (!all.empty()) {
    // Both are picks from the sorted times, without interpolation: with 200 samples P50 is
    // all[100] and P99 is all[198].
    run.P50 = all[all.size() / 2];
    run.P99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  }
  return run;
}

void Bench(const std::string& backend, const std::string& db, const std::vector<int>& clients, double seconds) {
  // The connection limits lie well above the default 200 clients, which all reach the server over
  // loopback and so count against one address.
  kesh_test::TScoreServerTool server({"--db", db, "--upload-rate", "0", "--list-rate", "0", "--list-size", "1000",
                                      "--max-connections", "4096", "--max-per-address", "4096"},
                                     3600);
  if (server.Port() <= 0) {
    std::printf("%s: the server did not start: %s\n", backend.c_str(), server.Errors().c_str());
    return;
  }
  // Kept for all runs of this backend, so uploads in later runs go on with fresh names rather than
  // repeating those of the fill.
  std::atomic<long> serial{0};
  // A full list first, so that every upload also trims it.
  Load(server.Port(), true, 8, 0.5, serial);
  while (serial < 1000) Load(server.Port(), true, 8, 0.2, serial);
  // Taken after the fill, so the figure includes the memory the server needed to store the first
  // entries.
  const long before = ResidentKilobytes(server.Pid());
  // The list runs come first and therefore all read the entries as the fill left them, before the
  // measured uploads change them.
  for (const bool upload : {false, true})
    for (const int n : clients) {
      const TRun r = Load(server.Port(), upload, n, seconds, serial);
      std::printf("%-10s %-6s %7d %9zu %10.0f %9.2f %9.2f %7zu %9.1f\n", backend.c_str(), upload ? "upload" : "list", n,
                  r.Requests, r.Requests / r.Seconds, r.P50, r.P99, r.Failed, ResidentKilobytes(server.Pid()) / 1024.0);
      std::fflush(stdout);
    }
  std::printf("%-10s server memory %.1f MB before the runs, %.1f MB after\n", backend.c_str(), before / 1024.0,
              ResidentKilobytes(server.Pid()) / 1024.0);
}
} // namespace

int main(int argc, char** argv) {
  double seconds = 5;
  std::vector<int> clients = {1, 50, 200};
  bool postgres = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--clients" && i + 1 < argc) {
      clients.clear();
      std::stringstream list(argv[++i]);
      for (std::string n; std::getline(list, n, ',');) clients.push_back(std::atoi(n.c_str()));
    } else if (a == "--no-postgres") {
      postgres = false;
    } else {
      std::fprintf(stderr, "usage: scorebench [--seconds S] [--clients 1,50,200] [--no-postgres]\n");
      return 2;
    }
  }
  std::printf("%-10s %-6s %7s %9s %10s %9s %9s %7s %9s\n", "store", "route", "clients", "requests", "req/s", "p50 ms",
              "p99 ms", "failed", "RSS MB");
  // mkdtemp writes the final name over the XXXXXX, so this has to be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/scorebench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  Bench("sqlite", std::string(folder) + "/bench.db", clients, seconds);
  // The server object is local to Bench and has been destroyed by now, so the folder is removed
  // after its user.
  std::filesystem::remove_all(folder);
  if (postgres) {
    // Declared outside Bench so that the cluster outlives the server that is connected to it.
    kesh_test::TLocalPostgres cluster;
    if (!cluster.Running()) {
      std::printf("postgresql: no cluster: %s\n", cluster.Problem().c_str());
      return 1;
    }
    Bench("postgresql", cluster.Url(), clients, seconds);
  }
  return 0;
}
