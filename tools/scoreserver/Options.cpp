// The table of settings: each key with how it is read and what it is for.
#include "Options.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace {
// from_chars skips no leading blanks and takes no plus sign, and the end pointer must reach the
// end of the text, so "80x", " 80" and "" all fail. A number too large for T sets ec and fails too
// instead of wrapping.
template <class T> bool ParseNumber(const std::string& s, T& out) {
  const auto [at, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc{} && at == s.data() + s.size();
}

// Set returns false to refuse a value. Name is stored without the leading "--", because keys from
// a file have none and ReadOptions cuts it off.
struct TKey {
  const char* Name;
  const char* Help;
  std::function<bool(TOptions&, const std::string&)> Set;
};

// A number in [low, high] into the field.
template <class T> auto Into(T low, T high, std::function<T&(TOptions&)> field) {
  // Captures by value: the lambda lives on in the static table long after Into has returned.
  return [=](TOptions& o, const std::string& s) {
    T v{};
    if (!ParseNumber(s, v) || v < low || v > high) return false;
    // Written only after the checks, so a refused value leaves the earlier setting as it was.
    field(o) = v;
    return true;
  };
}

// Accepts whatever string it gets, the empty one included.
auto Text(std::function<std::string&(TOptions&)> field) {
  return [=](TOptions& o, const std::string& s) {
    field(o) = s;
    return true;
  };
}

// Built on the first call and shared afterwards. Into needs its type spelled out, since a lambda
// does not deduce std::function and bounds such as 0.1 and 3600 differ in type. The lambdas state
// a reference as their return type, or they would yield a copy of the field. Defaults in the help
// are plain text: the values in force come from the initialisers of the option structs, so change
// both together.
const std::vector<TKey>& Keys() {
  static const std::vector<TKey> keys = {
      {"host", "numeric address to listen on (127.0.0.1)", Text([](TOptions& o) -> std::string& { return o.Host; })},
      {"port", "port, 0 for a free one that is printed", Into<int>(0, 65535, [](TOptions& o) -> int& { return o.Port; })},
      {"db", "SQLite file (scores.db), :memory:, or postgresql://...", Text([](TOptions& o) -> std::string& { return o.Store.Db; })},
      // Zero would make every check number 0 and let any score in.
      {"multiplier", "the game's check multiplier (7919)", Into<std::int32_t>(1, INT32_MAX, [](TOptions& o) -> std::int32_t& { return o.Rules.Multiplier; })},
      {"max-score", "highest score accepted", Into<std::int32_t>(0, INT32_MAX, [](TOptions& o) -> std::int32_t& { return o.Rules.MaxScore; })},
      {"list-size", "rows kept (1000)", Into<std::size_t>(100, SIZE_MAX, [](TOptions& o) -> std::size_t& { return o.Store.ListSize; })},
      {"busy-timeout", "milliseconds an upload waits for a database lock (5000)", Into<int>(0, 600000, [](TOptions& o) -> int& { return o.Store.BusyMilliseconds; })},
      {"lifetime", "seconds until the server stops by itself, 0 never", Into<int>(0, INT32_MAX, [](TOptions& o) -> int& { return o.Lifetime; })},
      {"workers", "worker threads, 0 one per hardware thread", Into<int>(0, 1024, [](TOptions& o) -> int& { return o.Limits.Workers; })},
      {"queue", "requests waiting for a worker, 0 for 64 per worker", Into<std::size_t>(0, 1000000, [](TOptions& o) -> std::size_t& { return o.Limits.Queue; })},
      {"backlog", "listen queue (512)", Into<int>(128, 65535, [](TOptions& o) -> int& { return o.Limits.Backlog; })},
      {"max-connections", "open connections (1024)", Into<std::size_t>(1, 1000000, [](TOptions& o) -> std::size_t& { return o.Limits.MaxConnections; })},
      {"max-per-address", "open connections from one address, the trusted proxy aside (32)", Into<std::size_t>(1, 1000000, [](TOptions& o) -> std::size_t& { return o.Limits.MaxPerAddress; })},
      {"header-timeout", "seconds for a request head, and for writing an answer (5)", Into<double>(0.1, 3600, [](TOptions& o) -> double& { return o.Limits.HeaderSeconds; })},
      {"keepalive-timeout", "seconds a kept connection waits for its next request (2)", Into<double>(0.1, 3600, [](TOptions& o) -> double& { return o.Limits.KeepAliveSeconds; })},
      {"connection-timeout", "seconds a connection may live (30)", Into<double>(0.1, 86400, [](TOptions& o) -> double& { return o.Limits.ConnectionSeconds; })},
      {"keepalive-requests", "requests on one connection (100)", Into<int>(1, 1000000, [](TOptions& o) -> int& { return o.Limits.KeepAliveRequests; })},
      {"grace", "seconds requests in flight get on SIGTERM (10)", Into<double>(0, 3600, [](TOptions& o) -> double& { return o.Limits.GraceSeconds; })},
      {"upload-rate", "uploads per second per address, 0 no limit (0.1)", Into<double>(0, 1e9, [](TOptions& o) -> double& { return o.UploadRate; })},
      {"upload-burst", "uploads at once per address (10)", Into<double>(1, 1e9, [](TOptions& o) -> double& { return o.UploadBurst; })},
      {"list-rate", "list and page requests per second per address, 0 no limit (2)", Into<double>(0, 1e9, [](TOptions& o) -> double& { return o.ListRate; })},
      {"list-burst", "list and page requests at once per address (60)", Into<double>(1, 1e9, [](TOptions& o) -> double& { return o.ListBurst; })},
      {"list-cache", "seconds the game's list is kept in memory; other instances' uploads show after it, 0 never (1)", Into<double>(0, 3600, [](TOptions& o) -> double& { return o.ListCacheSeconds; })},
      {"trusted-proxy", "address of a proxy whose X-Forwarded-For is believed", Text([](TOptions& o) -> std::string& { return o.TrustedProxy; })},
      {"access-log", "file for one line per request, - for standard output", Text([](TOptions& o) -> std::string& { return o.AccessLog; })},
      {"error-log", "file for errors (standard error)", Text([](TOptions& o) -> std::string& { return o.ErrorLog; })},
  };
  return keys;
}

// "config" is not in the table, so a config line inside a file ends as an unknown option: files
// cannot include each other.
void Set(TOptions& o, const std::string& key, const std::string& value) {
  for (const TKey& k : Keys())
    if (key == k.Name) {
      if (!k.Set(o, value)) throw std::runtime_error("bad value for " + key + ": " + value);
      return;
    }
  throw std::runtime_error("unknown option " + key);
}

// The carriage return is stripped because getline removes only the newline, which lets files with
// CRLF line ends work. A blank string gives "".
std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Settings are applied line by line, so those before a bad line are already in o when this throws.
void ReadFile(const std::string& path, TOptions& o) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read configuration " + path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Without a '#', find gives npos and substr keeps the whole line. The cut comes before the
    // split at '=', so a value in a file cannot contain '#', even in quotes.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error(path + ":" + std::to_string(number) + ": key = value expected");
    // Split at the first '=' only: "db = x?a=b" gives the key "db" and the value "x?a=b".
    Set(o, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
  }
}
} // namespace

// Pairs are collected first, then applied in two passes, whatever their order: "--port 80 --config
// f" with port = 90 in f ends at 80. When a key is repeated, the last value wins.
std::vector<std::string> ReadOptions(const std::vector<std::string>& args, TOptions& o) {
  std::size_t i = 0;
  std::vector<std::pair<std::string, std::string>> pairs;
  // rfind from position 0 tests just the start of the word. Steps of two let a value itself begin
  // with "--". The first other word in key position ends the options, so anything after "admin"
  // belongs to the command.
  for (; i < args.size() && args[i].rfind("--", 0) == 0; i += 2) {
    // A last option without its value would otherwise go unnoticed: "--db" alone kept the list in memory.
    if (i + 1 == args.size()) throw std::runtime_error("option " + args[i] + " needs a value");
    pairs.emplace_back(args[i].substr(2), args[i + 1]);
  }
  // Several files are read in the order given, later ones overriding earlier ones.
  for (const auto& [key, value] : pairs)
    if (key == "config") ReadFile(value, o);
  for (const auto& [key, value] : pairs)
    if (key != "config") Set(o, key, value);
  // i cannot pass args.size(), as an option without a value has thrown above.
  return {args.begin() + static_cast<std::ptrdiff_t>(i), args.end()};
}

// config is written out by hand because ReadOptions handles it outside the table.
std::string OptionsHelp() {
  std::string help = "  --config FILE  key = value lines with the keys below\n";
  for (const TKey& k : Keys()) help += std::string("  --") + k.Name + "  " + k.Help + "\n";
  return help;
}
