// A small HTTP/1.1 server for the score service: bodiless GET requests only, every phase of a
// connection under a deadline, a fixed pool of workers behind a bounded queue.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct THttpRequest {
  std::string Method, Path, Query, Peer;
  std::vector<std::pair<std::string, std::string>> Headers; // names in lower case
  // The value of a header (case-insensitive name), empty when absent; the last one when repeated.
  std::string Header(std::string_view name) const;
  // A query parameter, %XX and "+" decoded; empty when absent.
  std::string Param(std::string_view name) const;
};

struct THttpResponse {
  int Status = 200;
  std::string ContentType = "text/html; charset=utf-8";
  std::string Body;
  std::string Client; // the address the request counted for, for the log; empty: the peer
};

inline THttpResponse PlainResponse(int status, const std::string& text) {
  THttpResponse r;
  r.Status = status;
  r.ContentType = "text/plain; charset=utf-8";
  r.Body = text + "\n";
  return r;
}

struct THttpLimits {
  int Workers = 0;                 // 0: one per hardware thread, at least two
  std::size_t Queue = 0;           // requests waiting for a worker; 0: 64 per worker
  int Backlog = 512;               // the listen queue
  std::size_t MaxConnections = 1024;
  std::size_t MaxPerAddress = 32;  // open connections from one address, so that one client cannot take them all
  std::string Unlimited;           // an address without that limit (the trusted proxy)
  std::size_t MaxHeadBytes = 8192; // request line and headers together
  std::size_t MaxHeaders = 32;
  double HeaderSeconds = 5;        // a new connection's whole request head, and writing an answer
  double KeepAliveSeconds = 2;     // the next request head on a kept connection
  double ConnectionSeconds = 30;   // a connection's whole life
  int KeepAliveRequests = 100;     // requests on one connection
  double GraceSeconds = 10;        // on stop: time for requests in flight to finish
};

// One finished request, for the access log.
struct THttpAccess {
  std::chrono::system_clock::time_point Time;
  std::string Peer, Method, Path;
  int Status = 0;
  double Seconds = 0;
};

class THttpServer {
public:
  // worker is the index 0..workers-1 of the calling worker thread, so that a handler can keep
  // one database connection per worker.
  using THandler = std::function<THttpResponse(const THttpRequest&, int worker)>;
  using TLogger = std::function<void(const THttpAccess&)>;

  THttpServer(THttpLimits limits, THandler handler, TLogger logger);
  ~THttpServer();
  THttpServer(const THttpServer&) = delete;
  THttpServer& operator=(const THttpServer&) = delete;

  // Listens on host:port (0 takes a free port) and returns the port; throws with a clear message
  // when the address is taken or cannot be used.
  int Listen(const std::string& host, int port);
  int Workers() const { return limits_.Workers; }
  // Serves until Stop, then lets the requests in flight finish (up to the grace time).
  void Run();
  // Safe from any thread and from a signal handler.
  void Stop();

private:
  struct TImpl;
  THttpLimits limits_;
  TImpl* impl_;
};
