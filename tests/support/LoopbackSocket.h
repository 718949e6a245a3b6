// Raw TCP on 127.0.0.1 for test servers that misbehave in ways an HTTP library will not:
// BSD sockets on POSIX, Winsock on Windows (started by cpp-httplib, which every user links).
#pragma once
#include <string>

namespace kesh_test {

class TLoopbackConnection {
public:
  explicit TLoopbackConnection(long long socket) : socket_(socket) {}
  ~TLoopbackConnection();
  TLoopbackConnection(TLoopbackConnection&& other) noexcept : socket_(other.socket_) { other.socket_ = -1; }
  TLoopbackConnection(const TLoopbackConnection&) = delete;
  TLoopbackConnection& operator=(const TLoopbackConnection&) = delete;
  // Whether all of bytes went out.
  bool Send(const std::string& bytes);

private:
  long long socket_;
};

// A listening socket on a free port of 127.0.0.1, closed at the end.
class TLoopbackListener {
public:
  TLoopbackListener();
  ~TLoopbackListener();
  TLoopbackListener(const TLoopbackListener&) = delete;
  TLoopbackListener& operator=(const TLoopbackListener&) = delete;
  // 0 when no port could be had.
  int Port() const { return port_; }
  // Waits for the next connection.
  TLoopbackConnection Accept();

private:
  long long socket_ = -1;
  int port_ = 0;
};

} // namespace kesh_test
