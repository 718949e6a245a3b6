// The list in SQLite: one connection per worker on a file in WAL mode (readers never wait for the
// writer), a busy timeout and retries for locks held by another instance or a backup.
#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Store.h"

namespace {
// Owns one prepared statement and finalizes it when the scope ends, also when an exception leaves
// it. Bind returns the object, so a write is a temporary that binds, steps and is gone at the
// semicolon, before the next statement or COMMIT runs. Parameters count from 1, columns from 0.
class TStatement {
public:
  TStatement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~TStatement() { sqlite3_finalize(stmt_); }
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;
  TStatement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, because the string may be a temporary
    // that dies before Step, as the result of ContainsPattern does.
    sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  TStatement& Bind(int i, std::int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  // True when a row is ready to read, false when the statement has finished. A held lock leaves as
  // TBusy, which Retry catches; other errors are runtime_error and end the request at once.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw TBusy{};
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    return rc == SQLITE_ROW;
  }
  std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) const {
    // SQLite's pointer is good only until the next step or finalize, so the text is copied out; a
    // NULL column reads as empty.
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  struct TBusy {};

private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The message is copied before sqlite3_free releases it; error stays null when nothing went
  // wrong.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw TStatement::TBusy{};
  if (rc != SQLITE_OK) throw std::runtime_error(message);
}

// The ordered page reads rows straight from the rank index.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "name TEXT NOT NULL UNIQUE, score INTEGER NOT NULL, statement TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_rank ON scores (score DESC, id DESC);"
    "CREATE TABLE IF NOT EXISTS bans (address TEXT PRIMARY KEY);";

class TSqliteStore final : public TStore {
  // A lock still held after the busy timeout (a long backup, another instance's burst) gets a
  // few more tries before the request fails.
  template <class F> auto Retry(F&& f) {
    // Three tries, with pauses of 50 and 100 ms between them. f starts from the beginning each
    // time, so it has to build its result afresh, as Rows does with its vector.
    for (int attempt = 1;; ++attempt) {
      try {
        return f();
      } catch (const TStatement::TBusy&) {
        if (attempt == 3) throw std::runtime_error("database is locked");
        // The callbacks lock mutex_ inside f, so unwinding has released it and other workers can
        // use the connection during the pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
      }
    }
  }

  // BEGIN IMMEDIATE takes the write lock first, so that the transaction cannot fail halfway on it.
  template <class F> auto Transaction(F&& f) {
    return Retry([&] {
      std::lock_guard lock(mutex_);
      // Outside the try block: if BEGIN fails there is no transaction to roll back.
      Exec(db_, "BEGIN IMMEDIATE");
      try {
        auto result = f();
        Exec(db_, "COMMIT");
        return result;
      } catch (...) {
        // Called directly with its result ignored, since Exec could throw here and hide the first
        // error, which Retry needs to see if it is TBusy.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
      }
    });
  }


public:
  explicit TSqliteStore(const TStoreSettings& s) : settings_(s) {
    if (sqlite3_open_v2(s.Db.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      // A failed open usually still yields a handle, which carries the message and must be closed.
      const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("cannot open " + s.Db + ": " + message);
    }
    sqlite3_busy_timeout(db_, s.BusyMilliseconds);
    Retry([&] {
      if (s.Db != ":memory:") Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
      Exec(db_, kSchema);
    });
  }
  ~TSqliteStore() override { sqlite3_close(db_); }
  TSqliteStore(const TSqliteStore&) = delete;
  TSqliteStore& operator=(const TSqliteStore&) = delete;

  TUpload Upload(const TEntry& e) override {
    return Transaction([&] {
      TStatement old(db_, "SELECT score FROM scores WHERE name = ?1");
      // An equal score is refused: with 500 held, 500 returns {false, 500} and 501 goes on. For a
      // new name Step is false and no column is read.
      if (old.Bind(1, e.Name).Step() && old.Int(0) >= e.Score) return TUpload{false, old.Int(0)};
      // One statement: the old row goes and the new one, with the next id, comes in together.
      TStatement(db_, "INSERT OR REPLACE INTO scores (name, score, statement) VALUES (?1, ?2, ?3)")
          .Bind(1, e.Name)
          .Bind(2, std::int64_t{e.Score})
          .Bind(3, e.Statement)
          .Step();
      TStatement higher(db_, "SELECT COUNT(*) FROM scores WHERE score > ?1");
      higher.Bind(1, std::int64_t{e.Score}).Step();
      // The new row has the highest id and so leads its equals: after 900, 700, 700, another 700
      // gets place 1 + 1 = 2.
      const std::int64_t place = higher.Int(0) + 1;
      // Skips the best ListSize rows and deletes the rest; SQLite accepts OFFSET only after a
      // LIMIT, and -1 means no limit.
      TStatement(db_, "DELETE FROM scores WHERE id IN "
                      "(SELECT id FROM scores ORDER BY score DESC, id DESC LIMIT -1 OFFSET ?1)")
          .Bind(1, static_cast<std::int64_t>(settings_.ListSize))
          .Step();
      return TUpload{true, place};
    });
  }

  std::vector<TRow> Rows(std::size_t offset, std::size_t count, const std::string& search) override {
    return Retry([&] {
      std::lock_guard lock(mutex_);
      std::vector<TRow> rows;
      if (search.empty()) {
        TStatement q(db_, "SELECT name, score, statement FROM scores ORDER BY score DESC, id DESC LIMIT ?1 OFFSET ?2");
        q.Bind(1, static_cast<std::int64_t>(count)).Bind(2, static_cast<std::int64_t>(offset));
        // The place follows from the position: at offset 20 the first row is 20 + 0 + 1 = 21.
        while (q.Step())
          rows.push_back({static_cast<std::int64_t>(offset + rows.size() + 1), q.Text(0), q.Int(1), q.Text(2)});
        return rows;
      }
      // Places are numbered over the whole list before the filter, so matches at 3 and 40 keep
      // those places, while LIMIT and OFFSET count matches only.
      TStatement q(db_, "SELECT place, name, score, statement FROM (SELECT ROW_NUMBER() OVER "
                        "(ORDER BY score DESC, id DESC) AS place, name, score, statement FROM scores) "
                        "WHERE lower(name) LIKE lower(?1) ESCAPE '\\' ORDER BY place LIMIT ?2 OFFSET ?3");
      q.Bind(1, ContainsPattern(search)).Bind(2, static_cast<std::int64_t>(count)).Bind(3, static_cast<std::int64_t>(offset));
      while (q.Step()) rows.push_back({q.Int(0), q.Text(1), q.Int(2), q.Text(3)});
      return rows;
    });
  }

  std::size_t Count(const std::string& search) override {
    return Retry([&] {
      std::lock_guard lock(mutex_);
      // An empty search counts every row; otherwise the filter is the one in Rows, so totals and
      // pages agree.
      TStatement q(db_, "SELECT COUNT(*) FROM scores WHERE ?1 = '' OR lower(name) LIKE lower(?2) ESCAPE '\\'");
      q.Bind(1, search).Bind(2, ContainsPattern(search)).Step();
      return static_cast<std::size_t>(q.Int(0));
    });
  }

  bool Remove(const std::string& name) override {
    return Transaction([&] {
      TStatement(db_, "DELETE FROM scores WHERE name = ?1").Bind(1, name).Step();
      // Counts the rows of the DELETE just run, so an unknown name gives false. The lock keeps
      // another worker's statement from changing the count in between.
      return sqlite3_changes(db_) > 0;
    });
  }

  void SetBanned(const std::string& address, bool banned) override {
    Transaction([&] {
      // Both forms can be repeated: banning twice or lifting an absent ban changes nothing.
      TStatement(db_, banned ? "INSERT OR IGNORE INTO bans (address) VALUES (?1)" : "DELETE FROM bans WHERE address = ?1")
          .Bind(1, address)
          .Step();
      // Transaction keeps the callback's result in a variable, so it has to return something.
      return 0;
    });
  }

  bool Banned(const std::string& address) override {
    return Retry([&] {
      std::lock_guard lock(mutex_);
      TStatement q(db_, "SELECT 1 FROM bans WHERE address = ?1");
      return q.Bind(1, address).Step();
    });
  }

private:
  TStoreSettings settings_;
  sqlite3* db_ = nullptr;
  std::mutex mutex_; // the memory database's one connection is shared by every worker
};
} // namespace

bool IsPostgres(const std::string& db) { return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0; }

std::string ContainsPattern(const std::string& text) {
  std::string pattern = "%";
  for (const char c : text) {
    // Escapes the wildcards and the escape sign itself, so they match literally: a_b becomes
    // %a\_b%. Empty text gives %%, which matches every name.
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

std::shared_ptr<TStore> OpenStore(const TStoreSettings& settings) {
  if (IsPostgres(settings.Db)) return OpenPostgresStore(settings);
  // Each connection to ":memory:" would be a database of its own: the workers share one.
  if (settings.Db == ":memory:") {
    static std::mutex mutex;
    // Weak, so the database lives only as long as some worker holds it; after that the next call
    // starts an empty one. While it lives, later callers get it with the first caller's settings.
    // The mutex keeps two starting workers from creating one each.
    static std::weak_ptr<TStore> shared;
    std::lock_guard lock(mutex);
    auto store = shared.lock();
    if (!store) shared = store = std::make_shared<TSqliteStore>(settings);
    return store;
  }
  return std::make_shared<TSqliteStore>(settings);
}
