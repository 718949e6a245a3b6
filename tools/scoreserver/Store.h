// Where the list lives: SQLite (a file, the default) or PostgreSQL, with the same rules on both.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Entry.h"

struct TRow {
  std::int64_t Place = 0; // 1 for the best
  std::string Name;
  std::int64_t Score = 0;
  std::string Statement;
};

struct TUpload {
  bool Entered = false;     // false: the name already holds an equal or better score
  std::int64_t Number = 0;  // the place reached, or the score the name already holds
};

struct TStoreSettings {
  std::string Db;             // a file, ":memory:", or a postgresql:// address
  std::size_t ListSize = 1000; // rows kept; those below are removed by the upload that pushes them out
  int BusyMilliseconds = 5000; // how long an upload waits for a lock held elsewhere
};

class TStore {
public:
  virtual ~TStore() = default;
  // A name keeps its best score: a better one replaces the row and counts as the latest entry,
  // which stands above earlier equal scores. One transaction, the cap included.
  virtual TUpload Upload(const TEntry& e) = 0;
  // Rows in list order from offset; with a search, only names containing it (any case).
  virtual std::vector<TRow> Rows(std::size_t offset, std::size_t count, const std::string& search) = 0;
  virtual std::size_t Count(const std::string& search) = 0;
  virtual bool Remove(const std::string& name) = 0;
  virtual void SetBanned(const std::string& address, bool banned) = 0;
  virtual bool Banned(const std::string& address) = 0;
};

// One connection; the server opens one per worker. Throws when the database cannot be opened.
std::shared_ptr<TStore> OpenStore(const TStoreSettings& settings);
bool IsPostgres(const std::string& db);
// Opens the PostgreSQL store; only present when the server is built with libpq.
std::shared_ptr<TStore> OpenPostgresStore(const TStoreSettings& settings);
// A LIKE pattern matching names that contain text, with "\" as the escape character.
std::string ContainsPattern(const std::string& text);
