// scoreserver: answers the game's upload and list requests from an SQLite table, on 127.0.0.1 only.
//   scoreserver [--port N] [--db FILE] [--multiplier M] [--lifetime SECONDS]
// Port 0 (the default) takes a free one; "PORT n" on stdout says which, once it listens. A lifetime
// above 0 stops the server by itself after that many seconds. The multiplier, a positive number,
// must be the game's.
#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "scores/OnlineFormats.h"

namespace {
struct TOptions {
  int port = 0;
  std::string db = ":memory:";
  std::int32_t multiplier = 7919;
  int lifetime = 0;
};

std::optional<std::int64_t> Number(std::string_view s) {
  std::int64_t v = 0;
  const auto [at, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || at != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<std::int32_t> Int32(std::string_view s) {
  const auto v = Number(s);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

// The entry of a "sequence" value. The game percent-encodes names and statements, so every byte
// of an entry is printable ASCII and each one is exactly three digits here.
std::optional<std::string> DecodeSequence(std::string_view s) {
  if (s.size() > 4096 || s.substr(0, 3) != "255" || (s.size() - 3) % 3 != 0) return std::nullopt;
  std::string entry;
  for (std::size_t i = 3; i < s.size(); i += 3) {
    const auto v = Number(s.substr(i, 3));
    if (!v || *v < 255 - 126 || *v > 255 - 32) return std::nullopt;
    entry += static_cast<char>(255 - *v);
  }
  return entry;
}

struct TEntry {
  std::string name, statement;
  std::int32_t score = 0;
};

// "::1::" name "::" score "::" statement "::" check, with a check number that fits the score.
std::optional<TEntry> ParseEntry(const std::string& entry, std::int32_t multiplier) {
  constexpr std::string_view kHead = "::1::";
  if (entry.rfind(kHead, 0) != 0) return std::nullopt;
  std::string_view rest = std::string_view(entry).substr(kHead.size());
  std::string_view fields[4];
  for (int i = 0; i < 3; ++i) {
    const std::size_t at = rest.find("::");
    if (at == std::string_view::npos) return std::nullopt;
    fields[i] = rest.substr(0, at);
    rest.remove_prefix(at + 2);
  }
  fields[3] = rest;
  const auto score = Int32(fields[1]), check = Int32(fields[3]);
  if (!score || !check || *check != CheckNumber(*score, multiplier)) return std::nullopt;
  TEntry e{PercentDecode(fields[0]), PercentDecode(fields[2]), *score};
  if (e.name.size() > kNameLength || e.statement.size() > kStatementLength) return std::nullopt;
  return e;
}

// Names and statements go into the list without the characters its format gives a meaning.
std::string ListText(const std::string& s) {
  std::string out;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    out += c == ':' ? ';' : c == '<' ? '(' : c == '>' ? ')' : c < ' ' ? ' ' : ch;
  }
  return out;
}

class TStatement {
public:
  TStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~TStatement() { sqlite3_finalize(stmt_); }
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;
  TStatement& Bind(int i, const std::string& v) {
    sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  TStatement& Bind(int i, std::int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error("sqlite step failed");
    return rc == SQLITE_ROW;
  }
  std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? reinterpret_cast<const char*>(t) : "";
  }

private:
  sqlite3_stmt* stmt_ = nullptr;
};

class TScoreList {
public:
  explicit TScoreList(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
    TStatement(db_, "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "name TEXT NOT NULL UNIQUE, score INTEGER NOT NULL, statement TEXT NOT NULL)")
        .Step();
  }
  ~TScoreList() { sqlite3_close(db_); }
  TScoreList(const TScoreList&) = delete;
  TScoreList& operator=(const TScoreList&) = delete;

  // A name keeps its best score; a better one replaces it and counts as the latest entry.
  std::string Upload(const TEntry& e) {
    std::lock_guard lock(mutex_);
    TStatement old(db_, "SELECT score FROM scores WHERE name = ?1");
    if (old.Bind(1, e.name).Step() && old.Int(0) >= e.score)
      return "THIS NAME IS ALREADY LISTED (SCORE von " + std::to_string(old.Int(0)) + ")";
    // One statement: the old row goes and the new one, with the next id, comes in together.
    TStatement(db_, "INSERT OR REPLACE INTO scores (name, score, statement) VALUES (?1, ?2, ?3)")
        .Bind(1, e.name)
        .Bind(2, e.score)
        .Bind(3, e.statement)
        .Step();
    TStatement higher(db_, "SELECT COUNT(*) FROM scores WHERE score > ?1");
    higher.Bind(1, e.score).Step();
    return "ENTERED AT Platz[" + std::to_string(higher.Int(0) + 1) + "]";
  }

  // The best hundred, the latest first among equal scores.
  std::string Page() {
    std::lock_guard lock(mutex_);
    std::string page = "<html><body>KESHVALE ONLINE HIGH SCORES, Level 1\n";
    TStatement rows(db_, "SELECT name, score, statement FROM scores ORDER BY score DESC, id DESC LIMIT 100");
    while (rows.Step())
      page += "<BR>" + ListText(rows.Text(0)) + ":" + std::to_string(rows.Int(1)) + ":" + ListText(rows.Text(2)) + ":\n";
    return page + "</body></html>\n";
  }

private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

TOptions ReadOptions(int argc, char** argv) {
  TOptions o;
  for (int i = 1; i < argc; i += 2) {
    const std::string key = argv[i];
    // A last option without its value would otherwise go unnoticed: "--db" alone kept the list in memory.
    if (i + 1 == argc) throw std::runtime_error("option " + key + " needs a value");
    const std::string value = argv[i + 1];
    const auto n = Int32(value);
    if (key == "--db") o.db = value;
    else if (key == "--port" && n && *n >= 0 && *n <= 65535) o.port = *n;
    // Zero would make every check number 0 and let any score in.
    else if (key == "--multiplier" && n && *n > 0) o.multiplier = *n;
    else if (key == "--lifetime" && n && *n >= 0) o.lifetime = *n;
    else throw std::runtime_error("bad option " + key + " " + value);
  }
  return o;
}
} // namespace

int main(int argc, char** argv) {
  try {
    const TOptions o = ReadOptions(argc, argv);
    TScoreList list(o.db);
    httplib::Server server;
    server.Get("/highscores/highscore_upload.php", [&](const httplib::Request& req, httplib::Response& res) {
      const auto entry = DecodeSequence(req.get_param_value("sequence"));
      const auto parsed = entry ? ParseEntry(*entry, o.multiplier) : std::nullopt;
      res.set_content(parsed ? list.Upload(*parsed) : "ENTRY REFUSED", "text/html");
    });
    server.Get("/highscores/highscore.php", [&](const httplib::Request&, httplib::Response& res) {
      res.set_content(list.Page(), "text/html");
    });
    const int port = o.port == 0 ? server.bind_to_any_port("127.0.0.1") : server.bind_to_port("127.0.0.1", o.port) ? o.port : -1;
    if (port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    std::printf("PORT %d\n", port);
    std::fflush(stdout);
    std::thread stopper;
    if (o.lifetime > 0)
      stopper = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::seconds(o.lifetime));
        server.stop();
      });
    server.listen_after_bind();
    if (stopper.joinable()) stopper.join();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scoreserver: %s\n", e.what());
    return 1;
  }
}
