// A PostgreSQL cluster of the test's own: made with initdb in a temporary folder, started with
// pg_ctl on a free port of 127.0.0.1, stopped and removed at the end. As root the cluster belongs
// to "nobody", since PostgreSQL refuses to run as root. The load benchmark uses it too, so it
// needs nothing of the test framework.
#pragma once
#include <string>
#include <vector>

namespace kesh_test {

class TLocalPostgres {
public:
  TLocalPostgres();
  ~TLocalPostgres();
  TLocalPostgres(const TLocalPostgres&) = delete;
  TLocalPostgres& operator=(const TLocalPostgres&) = delete;
  bool Running() const { return port_ > 0; }
  // "postgresql://keshvale@127.0.0.1:port/postgres"
  std::string Url() const;
  // What went wrong when it did not start.
  const std::string& Problem() const { return problem_; }

private:
  std::string folder_, bin_, data_;
  int port_ = 0;
  std::string problem_;
  std::vector<std::string> AsOwner(std::vector<std::string> argv) const;
};

// A port of 127.0.0.1 that was free a moment ago.
int FreeLoopbackPort();

} // namespace kesh_test
