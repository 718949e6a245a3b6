// Raw loopback TCP for the tests, over the platform's socket API.
#include "support/LoopbackSocket.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace kesh_test {
namespace {
#ifdef _WIN32
using TSocket = SOCKET;
// Puts the socket calls of Windows and POSIX behind one listener and one connection class. Both
// keep the socket as a long long, negative for none, and cast it back to TSocket for each call.
// The listener binds and listens in its constructor, and Accept passes each peer to a
// TLoopbackConnection, which closes it.
constexpr int kSendFlags = 0; // Windows raises no signal on a closed peer
void CloseSocket(long long s) { closesocket(static_cast<TSocket>(s)); }
#else
using TSocket = int;
// Sending to a closed peer then fails with an error instead of raising SIGPIPE, which would end
// the test.
constexpr int kSendFlags = MSG_NOSIGNAL;
void CloseSocket(long long s) { close(static_cast<TSocket>(s)); }
#endif
} // namespace

TLoopbackConnection::~TLoopbackConnection() {
  if (socket_ >= 0) CloseSocket(socket_);
}

bool TLoopbackConnection::Send(const std::string& bytes) {
  if (socket_ < 0) return false;
  const auto sent = send(static_cast<TSocket>(socket_), bytes.data(), static_cast<int>(bytes.size()), kSendFlags);
  // A partial send counts as failure and is not resumed.
  return static_cast<long long>(sent) == static_cast<long long>(bytes.size());
}

TLoopbackListener::TLoopbackListener() {
  const TSocket s = socket(AF_INET, SOCK_STREAM, 0);
  socket_ = static_cast<long long>(s);
  if (socket_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 lets the system choose; port_ stays 0 unless all three calls succeed.
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(s, 4) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port_ = ntohs(address.sin_port);
}

TLoopbackListener::~TLoopbackListener() {
  if (socket_ >= 0) CloseSocket(socket_);
}

TLoopbackConnection TLoopbackListener::Accept() {
  if (socket_ < 0) return TLoopbackConnection(-1);
  const TSocket peer = accept(static_cast<TSocket>(socket_), nullptr, nullptr);
  return TLoopbackConnection(static_cast<long long>(peer));
}

} // namespace kesh_test
