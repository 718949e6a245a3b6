// The list in PostgreSQL, for several server instances on one database: one connection per
// worker, uploads serialised by an advisory lock so that they rank and cap as on SQLite.
#include <libpq-fe.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "Store.h"

namespace {
// Any number fixed for this service: every instance takes the same lock.
const std::string kUploadLock = "pg_advisory_xact_lock(4711001)";

// The upload is one function, so that it costs one round trip while the lock is held: a new name
// comes in, a better score replaces the row with the next id, an equal or worse one changes nothing;
// then the place and the cap.
const std::string kSchema =
    "SELECT pg_advisory_xact_lock(4711002);"
    "CREATE TABLE IF NOT EXISTS scores (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
    "score BIGINT NOT NULL, statement TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_rank ON scores (score DESC, id DESC);"
    "CREATE TABLE IF NOT EXISTS bans (address TEXT PRIMARY KEY);"
    "CREATE OR REPLACE FUNCTION keshvale_upload(p_name TEXT, p_score BIGINT, p_statement TEXT, p_cap BIGINT, "
    "OUT entered BOOLEAN, OUT number BIGINT) AS $$ BEGIN "
    "PERFORM " + kUploadLock + "; "
    "INSERT INTO scores (name, score, statement) VALUES (p_name, p_score, p_statement) "
    "ON CONFLICT (name) DO UPDATE SET score = EXCLUDED.score, statement = EXCLUDED.statement, "
    "id = nextval('scores_id_seq') WHERE scores.score < EXCLUDED.score; "
    "entered := FOUND; "
    "IF NOT entered THEN SELECT score INTO number FROM scores WHERE name = p_name; RETURN; END IF; "
    "SELECT COUNT(*) + 1 INTO number FROM scores WHERE score > p_score; "
    "DELETE FROM scores WHERE id IN (SELECT id FROM scores ORDER BY score DESC, id DESC OFFSET p_cap); "
    "END $$ LANGUAGE plpgsql;";

// Owns one PGresult. Copying is deleted because two owners would clear it twice. Text returns its
// own string, which outlives the result.
class TResult {
public:
  explicit TResult(PGresult* r) : r_(r) {}
  ~TResult() { PQclear(r_); }
  TResult(const TResult&) = delete;
  TResult& operator=(const TResult&) = delete;
  int Rows() const { return PQntuples(r_); }
  std::string Text(int row, int col) const { return PQgetvalue(r_, row, col); }
  std::int64_t Int(int row, int col) const { return std::stoll(PQgetvalue(r_, row, col)); }
  // PQcmdTuples gives the count of affected rows as text, empty for statements such as BEGIN,
  // which atoi reads as 0.
  int Changed() const { return std::atoi(PQcmdTuples(r_)); }

private:
  PGresult* r_;
};

// Holds one connection and no mutex, so an instance serves one thread at a time; Serve picks the
// store by worker number. Queries go through Retry, directly or by way of Transaction, so that a
// broken connection is replaced in one place.
class TPostgresStore final : public TStore {
  struct TLost {}; // the connection broke: connect again and repeat

  // Also called by Retry. The lock timeout belongs to the session, so it has to be set again on
  // each new connection. A failed connection stays in db_, where the next Connect releases it.
  void Connect() {
    if (db_) PQfinish(db_);
    db_ = PQconnectdb(settings_.Db.c_str());
    if (PQstatus(db_) != CONNECTION_OK) {
      // The address may hold a password: the message names the server's answer only.
      throw std::runtime_error(std::string("cannot connect to PostgreSQL: ") + PQerrorMessage(db_));
    }
    // A lock held elsewhere is waited for as long as on SQLite, then the statement fails.
    Exec(("SET lock_timeout = " + std::to_string(settings_.BusyMilliseconds)).c_str());
  }

  // Parameters travel apart from the SQL, so names need no quoting. Without parameters PQexec is
  // used, which also takes several statements in one string, as kSchema needs; PQexecParams takes
  // just one.
  TResult Exec(const char* sql, const std::vector<std::string>& params = {}) {
    std::vector<const char*> values;
    // These pointers lead into params, which must stay unchanged until the call returns.
    for (const std::string& p : params) values.push_back(p.c_str());
    PGresult* r = params.empty() ? PQexec(db_, sql)
                                 : PQexecParams(db_, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                                nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      // Copied before PQclear frees the text. A null result has no message of its own, so the
      // connection's is used.
      const std::string message = r ? PQresultErrorMessage(r) : PQerrorMessage(db_);
      PQclear(r);
      // Only a broken connection becomes TLost and is repeated; an SQL error or a lock timeout
      // goes straight to the caller.
      if (PQstatus(db_) != CONNECTION_OK) throw TLost{};
      throw std::runtime_error("PostgreSQL: " + message);
    }
    return TResult(r);
  }

  // Runs f at most three times, pausing 100 ms and then 200 ms. Each attempt starts f afresh, so
  // it must build its result inside, as Rows does with its vector.
  template <class F> auto Retry(F&& f) {
    for (int attempt = 1;; ++attempt) {
      try {
        return f();
      } catch (const TLost&) {
        if (attempt == 3) throw std::runtime_error("lost the connection to PostgreSQL");
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * attempt));
        Connect();
      }
    }
  }

  // Retry encloses the whole transaction because a new session has none open, so BEGIN must be
  // repeated too. f has to return a value, hence the 0 in the constructor.
  template <class F> auto Transaction(F&& f) {
    return Retry([&] {
      Exec("BEGIN");
      try {
        auto result = f();
        Exec("COMMIT");
        return result;
      } catch (...) {
        // Calls PQexec directly, since Exec could throw here and replace the error being passed
        // on. On a broken connection the server rolls back by itself.
        if (PQstatus(db_) == CONNECTION_OK) PQclear(PQexec(db_, "ROLLBACK"));
        throw;
      }
    });
  }


public:
  explicit TPostgresStore(const TStoreSettings& s) : settings_(s) {
    Connect();
    // Each store runs the schema; IF NOT EXISTS and OR REPLACE make that repeatable. Its lock
    // lasts until COMMIT, so instances starting together take turns.
    Transaction([&] {
      Exec(kSchema.c_str());
      return 0;
    });
  }
  ~TPostgresStore() override { PQfinish(db_); }
  TPostgresStore(const TPostgresStore&) = delete;
  TPostgresStore& operator=(const TPostgresStore&) = delete;

  // A single statement is its own transaction, so the function's lock ends with it. The place
  // counts strictly higher scores: 400 joining 500 and 300 gets 1 + 1 = 2. Among equal scores the
  // newest id ranks first.
  TUpload Upload(const TEntry& e) override {
    return Retry([&] {
      const TResult r = Exec("SELECT entered, number FROM keshvale_upload($1, $2, $3, $4)",
                             {e.Name, std::to_string(e.Score), e.Statement, std::to_string(settings_.ListSize)});
      return TUpload{r.Text(0, 0) == "t", r.Int(0, 1)};
    });
  }

  // Without a search the place follows from the offset: offset 40 and i = 0 give 41. With one,
  // ROW_NUMBER must run over the full list before the filter, or matches would be numbered from 1.
  std::vector<TRow> Rows(std::size_t offset, std::size_t count, const std::string& search) override {
    return Retry([&] {
      std::vector<TRow> rows;
      if (search.empty()) {
        const TResult q = Exec("SELECT name, score, statement FROM scores ORDER BY score DESC, id DESC LIMIT $1 OFFSET $2",
                               {std::to_string(count), std::to_string(offset)});
        for (int i = 0; i < q.Rows(); ++i)
          rows.push_back({static_cast<std::int64_t>(offset) + i + 1, q.Text(i, 0), q.Int(i, 1), q.Text(i, 2)});
        return rows;
      }
      const TResult q = Exec("SELECT place, name, score, statement FROM (SELECT ROW_NUMBER() OVER "
                     "(ORDER BY score DESC, id DESC) AS place, name, score, statement FROM scores) AS ranked "
                     "WHERE lower(name) LIKE lower($3) ESCAPE '\\' ORDER BY place LIMIT $1 OFFSET $2",
                     {std::to_string(count), std::to_string(offset), ContainsPattern(search)});
      for (int i = 0; i < q.Rows(); ++i) rows.push_back({q.Int(i, 0), q.Text(i, 1), q.Int(i, 2), q.Text(i, 3)});
      return rows;
    });
  }

  // The filter must match the one in Rows, as WebPage works out its pages from this count.
  std::size_t Count(const std::string& search) override {
    return Retry([&] {
      const TResult q = Exec("SELECT COUNT(*) FROM scores WHERE $1 = '' OR lower(name) LIKE lower($2) ESCAPE '\\'",
                             {search, ContainsPattern(search)});
      return static_cast<std::size_t>(q.Int(0, 0));
    });
  }

  bool Remove(const std::string& name) override {
    return Transaction([&] {
      // The lock lasts as long as the transaction; outside one it would be gone before the DELETE.
      Exec(("SELECT " + kUploadLock).c_str());
      return Exec("DELETE FROM scores WHERE name = $1", {name}).Changed() > 0;
    });
  }

  // Repeating either call is harmless: a second ban meets ON CONFLICT, and lifting an absent one
  // deletes nothing.
  void SetBanned(const std::string& address, bool banned) override {
    Retry([&] {
      Exec(banned ? "INSERT INTO bans (address) VALUES ($1) ON CONFLICT DO NOTHING" : "DELETE FROM bans WHERE address = $1",
           {address});
      return 0;
    });
  }

  // Compares the text exactly, so a ban must spell the address as ClientOf returns it.
  bool Banned(const std::string& address) override {
    return Retry([&] { return Exec("SELECT 1 FROM bans WHERE address = $1", {address}).Rows() > 0; });
  }

private:
  // Kept as a copy because reconnecting needs Db and the timeout again, and each upload needs
  // ListSize.
  TStoreSettings settings_;
  PGconn* db_ = nullptr;
};
} // namespace

std::shared_ptr<TStore> OpenPostgresStore(const TStoreSettings& settings) {
  return std::make_shared<TPostgresStore>(settings);
}
