// scoreserver: answers the game's upload and list requests, and serves the list as a web page.
//   scoreserver [--config FILE] [--key value ...]        serve (see --help for the keys)
//   scoreserver [--db ...] admin remove NAME | ban ADDRESS | unban ADDRESS | rows [N]
// "PORT n" on standard output says which port it listens on, once it does. SIGTERM and SIGINT
// stop it after the requests in flight.
#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "Entry.h"
#include "Options.h"
#include "Pages.h"
#include "RateLimit.h"
#include "Store.h"

namespace {
// A log file shared by the threads, one whole line per write.
class TLog {
public:
  TLog(const std::string& path, FILE* fallback)
      : file_(path.empty() ? fallback : path == "-" ? stdout : std::fopen(path.c_str(), "a")), own_(file_ && file_ != fallback && file_ != stdout) {
    if (!file_ && !path.empty()) throw std::runtime_error("cannot open log " + path);
  }
  ~TLog() {
    if (own_) std::fclose(file_);
  }
  TLog(const TLog&) = delete;
  TLog& operator=(const TLog&) = delete;
  void Line(std::chrono::system_clock::time_point t, const std::string& text) {
    if (!file_) return;
    const std::string line = Stamp(t) + " " + text + "\n";
    std::lock_guard lock(mutex_);
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
  }

private:
  static std::string Stamp(std::chrono::system_clock::time_point t) {
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&s, &tm);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buffer;
  }
  FILE* file_;
  bool own_;
  std::mutex mutex_;
};

// The game's list page, kept for a moment: most requests are for it and it changes only with an
// upload. This instance's own uploads drop it at once; those of other instances show when it expires.
class TListCache {
public:
  explicit TListCache(double seconds) : life_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds))) {}
  template <class F> std::string Get(F&& make) {
    std::uint64_t generation = 0;
    {
      std::lock_guard lock(mutex_);
      if (valid_ && std::chrono::steady_clock::now() < made_ + life_) return page_;
      generation = generation_;
    }
    const auto started = std::chrono::steady_clock::now();
    std::string page = make();
    std::lock_guard lock(mutex_);
    // Not kept when an upload came in while it was being made.
    if (life_.count() > 0 && generation == generation_) {
      page_ = page;
      made_ = started;
      valid_ = true;
    }
    return page;
  }
  void Drop() {
    std::lock_guard lock(mutex_);
    valid_ = false;
    ++generation_;
  }

private:
  std::chrono::steady_clock::duration life_;
  std::mutex mutex_;
  std::string page_;
  std::chrono::steady_clock::time_point made_;
  bool valid_ = false;
  std::uint64_t generation_ = 0;
};

constexpr const char* kUploadRoute = "/highscores/highscore_upload.php";
constexpr const char* kListRoute = "/highscores/highscore.php";

THttpServer* gServer = nullptr;
void OnSignal(int) {
  if (gServer) gServer->Stop();
}

// The client a request counts for: the peer, or what a trusted proxy says it forwarded for (the
// last address of X-Forwarded-For, the one that proxy added itself).
std::string ClientOf(const THttpRequest& r, const TOptions& o) {
  if (o.TrustedProxy.empty() || r.Peer != o.TrustedProxy) return r.Peer;
  std::string forwarded = r.Header("x-forwarded-for");
  forwarded = forwarded.substr(forwarded.rfind(',') == std::string::npos ? 0 : forwarded.rfind(',') + 1);
  const std::size_t a = forwarded.find_first_not_of(' '), b = forwarded.find_last_not_of(' ');
  return a == std::string::npos ? r.Peer : forwarded.substr(a, b - a + 1);
}

int Admin(const std::vector<std::string>& words, const TOptions& o) {
  const auto store = OpenStore(o.Store);
  const std::string command = words.size() > 1 ? words[1] : "";
  const bool withArgument = words.size() == 3;
  if (command == "remove" && withArgument) {
    if (!store->Remove(words[2])) {
      std::fprintf(stderr, "scoreserver: no row named %s\n", words[2].c_str());
      return 1;
    }
  } else if ((command == "ban" || command == "unban") && withArgument) {
    store->SetBanned(words[2], command == "ban");
  } else if (command == "rows" && words.size() <= 3) {
    std::size_t n = 100;
    if (withArgument) n = std::stoul(words[2]);
    for (const TRow& r : store->Rows(0, n, ""))
      std::printf("%lld\t%lld\t%s\t%s\n", static_cast<long long>(r.Place), static_cast<long long>(r.Score),
                  r.Name.c_str(), r.Statement.c_str());
  } else {
    std::fprintf(stderr, "usage: scoreserver [options] admin remove NAME | ban ADDRESS | unban ADDRESS | rows [N]\n");
    return 2;
  }
  return 0;
}

int Serve(TOptions o) {
  o.Limits.Unlimited = o.TrustedProxy;
  TLog access(o.AccessLog, nullptr), errors(o.ErrorLog, stderr);
  TRateLimit uploads(o.UploadRate, o.UploadBurst), lists(o.ListRate, o.ListBurst);
  std::vector<std::shared_ptr<TStore>> stores;
  TListCache listCache(o.ListCacheSeconds);
  const auto handler = [&](const THttpRequest& r, int worker) -> THttpResponse {
    const std::string client = ClientOf(r, o);
    THttpResponse res;
    try {
      TStore& store = *stores[static_cast<std::size_t>(worker)];
      if (r.Path == kUploadRoute) {
        if (!uploads.Take(client)) res = PlainResponse(429, "TOO MANY UPLOADS, TRY AGAIN LATER");
        else if (store.Banned(client)) res = PlainResponse(403, "ENTRY REFUSED");
        else if (const auto entry = DecodeUpload(r.Param("sequence"), o.Rules)) {
          res.Body = AnswerText(store.Upload(*entry));
          listCache.Drop();
        } else {
          res.Body = "ENTRY REFUSED";
        }
      } else if (r.Path == kListRoute || r.Path == "/") {
        if (!lists.Take(client)) res = PlainResponse(429, "TOO MANY REQUESTS, TRY AGAIN LATER");
        else if (r.Path == kListRoute) res.Body = listCache.Get([&] { return ListPage(store.Rows(0, kListRows, "")); });
        else res.Body = WebPage(store, r.Param("page"), r.Param("name"));
      } else {
        res = PlainResponse(404, "not found");
      }
    } catch (const std::exception& e) {
      errors.Line(std::chrono::system_clock::now(), client + " " + r.Path + ": " + e.what());
      res = PlainResponse(500, "server error");
    }
    res.Client = client;
    return res;
  };
  THttpServer server(o.Limits, handler, [&](const THttpAccess& a) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1fms", a.Seconds * 1000);
    access.Line(a.Time, a.Peer + " " + a.Method + " " + a.Path + " " + std::to_string(a.Status) + " " + seconds);
  });
  for (int i = 0; i < server.Workers(); ++i) stores.push_back(OpenStore(o.Store));
  const int port = server.Listen(o.Host, o.Port);
  std::printf("PORT %d\n", port);
  std::fflush(stdout);
  // Start and stop go to a log file only: on standard error they would read as faults.
  const auto note = [&](const std::string& text) {
    if (!o.ErrorLog.empty()) errors.Line(std::chrono::system_clock::now(), text);
  };
  note("listening on " + o.Host + " port " + std::to_string(port));

  gServer = &server;
  struct sigaction action{};
  action.sa_handler = OnSignal;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::mutex mutex;
  std::condition_variable stopped;
  bool done = false;
  std::thread stopper;
  if (o.Lifetime > 0)
    stopper = std::thread([&] {
      std::unique_lock lock(mutex);
      if (!stopped.wait_for(lock, std::chrono::seconds(o.Lifetime), [&] { return done; })) server.Stop();
    });
  server.Run();
  gServer = nullptr;
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  stopped.notify_all();
  if (stopper.joinable()) stopper.join();
  note("stopped");
  return 0;
}
} // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
      std::printf("scoreserver [--key value ...] [admin ...]\n%s", OptionsHelp().c_str());
      return 0;
    }
    TOptions o;
    const std::vector<std::string> rest = ReadOptions(args, o);
    if (!rest.empty() && rest[0] == "admin") return Admin(rest, o);
    if (!rest.empty()) throw std::runtime_error("unexpected " + rest[0]);
    return Serve(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scoreserver: %s\n", e.what());
    return 1;
  }
}
