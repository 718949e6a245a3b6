// The score service's HTTP server over POSIX sockets: one thread polls every connection and reads
// request heads under deadlines, workers answer them; slow or idle clients only cost a socket.
#include "Http.h"

#include "HttpHead.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {
using TClock = std::chrono::steady_clock;

// The limits are fractional seconds, which do not convert implicitly to the clock's integer ticks;
// the cast cuts off what is below one tick.
TClock::duration Seconds(double s) {
  return std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(s));
}

// Gives the text of the status line and also the body of the answers made by Refuse. A status not
// listed still gets a word, so the line stays complete.
const char* Reason(int status) {
  switch (status) {
  case 200: return "OK";
  case 400: return "Bad Request";
  case 403: return "Forbidden";
  case 404: return "Not Found";
  case 405: return "Method Not Allowed";
  case 408: return "Request Timeout";
  case 413: return "Payload Too Large";
  case 429: return "Too Many Requests";
  case 431: return "Request Header Fields Too Large";
  case 500: return "Internal Server Error";
  case 503: return "Service Unavailable";
  case 505: return "HTTP Version Not Supported";
  default: return "Error";
  }
}

// The numeric address as text. It is the key of PerAddress and is compared with limits_.Unlimited,
// so that setting has to be written the way inet_ntop prints it. Other address families give an
// empty string.
std::string PeerName(const sockaddr_storage& a) {
  char host[INET6_ADDRSTRLEN] = "";
  if (a.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, host, sizeof host);
  else if (a.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, host, sizeof host);
  return host;
}

// A connection goes from Head to Working to Writing and, if kept, back to Head. Head is polled for
// input and Writing for output. A refused request skips Working.
enum class TPhase { Head, Working, Writing };

// Belongs to the thread in Run. Workers get a copy of the request and the connection's id, not
// this object, so its fields need no lock.
struct TConnection {
  int Fd = -1;
  std::string Peer;
  TPhase Phase = TPhase::Head;
  // In can hold more than one request when the client pipelines; Out is one whole answer, of which
  // Sent bytes have gone out.
  std::string In, Out;
  std::size_t Sent = 0;
  // Deadline limits the current phase and End the whole life of the connection. Each new Deadline
  // is capped by End, so activity cannot stretch a connection beyond it.
  TClock::time_point Deadline, End, RequestStart;
  int Requests = 0;
  // Has to be settled before Respond runs, since Respond writes it into the Connection header and
  // Run acts on it once the answer is out.
  bool Close = false;
  THttpAccess Access;
};

// The outcome of reading a request head from the start of a buffer.
void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }
} // namespace

struct THttpServer::TImpl {
  THandler Handler;
  TLogger Logger;
  int Listener = -1;
  int Wake[2] = {-1, -1}; // workers and Stop write a byte here to wake the poll
  std::atomic<bool> Stopping{false};

  // Guards Jobs, Done, Working and Quit, which both sides touch. Connections, PerAddress and
  // NextId are left to the thread in Run and are used without it.
  std::mutex Mutex;
  std::condition_variable Ready;
  // Jobs and answers carry the connection's id, because the connection may be closed and erased
  // while a worker is still busy with its request.
  std::deque<std::pair<std::uint64_t, THttpRequest>> Jobs;
  std::vector<std::pair<std::uint64_t, THttpResponse>> Done;
  std::size_t Working = 0;
  bool Quit = false;
  std::vector<std::thread> Threads;

  std::map<std::uint64_t, TConnection> Connections;
  std::map<std::string, std::size_t> PerAddress;
  // Starts at 1, as 0 marks the wake pipe and the listener in Run's ids. Ids are not reused, so a
  // late answer cannot reach a newer connection.
  std::uint64_t NextId = 1;

  void Poke() {
    const char b = 1;
    // The pipe does not block: if it is full the write fails, which does no harm, because the
    // bytes already in it will wake the poll anyway.
    [[maybe_unused]] const ssize_t n = write(Wake[1], &b, 1);
  }

  void WorkerLoop(int index) {
    for (;;) {
      std::pair<std::uint64_t, THttpRequest> job;
      {
        std::unique_lock lock(Mutex);
        Ready.wait(lock, [&] { return Quit || !Jobs.empty(); });
        // Reached with an empty queue only after Quit. While jobs remain they are still taken, so
        // quitting drains the queue first.
        if (Jobs.empty()) return;
        job = std::move(Jobs.front());
        Jobs.pop_front();
      }
      THttpResponse response;
      try {
        // Runs without the lock, so a slow handler holds up neither the other workers nor the
        // polling thread.
        response = Handler(job.second, index);
      } catch (const std::exception&) {
        // An exception leaving a thread's function would end the whole process; here it costs one
        // request a 500.
        response = PlainResponse(500, "server error");
      }
      if (job.second.Method == "HEAD") response.Body.clear();
      {
        std::lock_guard lock(Mutex);
        Done.emplace_back(job.first, std::move(response));
      }
      // Comes after the answer is in Done, so that the poll it wakes finds the answer there.
      Poke();
    }
  }

  // Builds the whole answer in memory and moves c to Writing; the sending is left to Run, when
  // poll reports room. Callers set c.Close beforehand and the new Deadline themselves.
  void Respond(TConnection& c, const THttpResponse& r, std::size_t bodyLength) {
    c.Out = "HTTP/1.1 " + std::to_string(r.Status) + " " + Reason(r.Status) + "\r\nContent-Type: " + r.ContentType +
            "\r\nContent-Length: " + std::to_string(bodyLength) + "\r\nX-Content-Type-Options: nosniff\r\n" +
            "Connection: " + (c.Close ? "close" : "keep-alive") + "\r\n\r\n" + r.Body;
    c.Sent = 0;
    c.Phase = TPhase::Writing;
    c.Access.Status = r.Status;
    // The log then names the address the handler counted the request for, in place of the socket's
    // peer.
    if (!r.Client.empty()) c.Access.Peer = r.Client;
  }

  // Answers a refused request at once from this thread and closes after it.
  void Refuse(TConnection& c, int status, const THttpLimits& limits, const THttpRequest& r = {}) {
    c.Close = true;
    // A head refused early may have no method or path yet; a dash keeps the log fields filled.
    c.Access = {std::chrono::system_clock::now(), c.Peer, r.Method.empty() ? "-" : r.Method, r.Path.empty() ? "-" : r.Path,
                status, 0};
    c.RequestStart = TClock::now();
    const THttpResponse answer = PlainResponse(status, Reason(status));
    Respond(c, answer, answer.Body.size());
    c.Deadline = std::min(c.End, TClock::now() + Seconds(limits.HeaderSeconds));
  }

  // Reads what has arrived; false when the connection is to be dropped without an answer.
  bool ReadSome(TConnection& c, const THttpLimits& limits) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = recv(c.Fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        c.In.append(buffer, static_cast<std::size_t>(n));
        // Bounds the memory a client can claim: reading stops at most one buffer past the limit,
        // and ParseHead can then either find a head or refuse.
        if (c.In.size() > limits.MaxHeadBytes) break; // enough to decide
        continue;
      }
      if (n == 0) return false;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      // A signal interrupted the call before any data came, so it is simply tried again.
      if (errno == EINTR) continue;
      return false;
    }
    return true;
  }

  // Starts the next request of c if its head is in; false when c is to be dropped.
  bool TryStart(std::uint64_t id, TConnection& c, const THttpLimits& limits) {
    // Also used after an answer has been sent, so In may be empty, hold part of a head or hold
    // several requests. An incomplete one leaves c in Head with its Deadline unchanged, so a
    // client sending byte by byte gains no time.
    THead h = ParseHead(c.In, limits);
    if (h.Kind == THead::Incomplete) return true;
    if (h.Kind == THead::Refused) {
      Refuse(c, h.Status, limits, h.Request);
      return true;
    }
    // Takes off just this head; what follows belongs to the next pipelined request, which waits
    // until this one is answered.
    c.In.erase(0, h.Length);
    ++c.Requests;
    // Decided before the job is queued. With KeepAliveRequests at 100, the hundredth answer is the
    // one that says close.
    c.Close = !h.KeepAlive || c.Requests >= limits.KeepAliveRequests || Stopping;
    c.RequestStart = TClock::now();
    c.Access = {std::chrono::system_clock::now(), c.Peer, h.Request.Method, h.Request.Path, 0, 0};
    h.Request.Peer = c.Peer;
    {
      std::lock_guard lock(Mutex);
      // The check and the insertion share one lock. A full queue is answered from this thread, so
      // overload leads to a quick 503 and not to a growing backlog.
      if (Jobs.size() >= limits.Queue) {
        c.Close = true;
        const THttpResponse r = PlainResponse(503, "busy, try again");
        Respond(c, r, r.Body.size());
        c.Deadline = std::min(c.End, TClock::now() + Seconds(limits.HeaderSeconds));
        return true;
      }
      Jobs.emplace_back(id, std::move(h.Request));
      ++Working;
    }
    Ready.notify_one();
    c.Phase = TPhase::Working;
    return true;
  }

  void Finish(TConnection& c) {
    c.Access.Seconds = std::chrono::duration<double>(TClock::now() - c.RequestStart).count();
    if (Logger) Logger(c.Access);
  }

  void CloseConnection(std::map<std::uint64_t, TConnection>::iterator it) {
    close(it->second.Fd);
    // Gives back the place counted at accept and removes the entry at zero, so PerAddress holds
    // just the addresses with open connections.
    if (const auto a = PerAddress.find(it->second.Peer); a != PerAddress.end() && --a->second == 0) PerAddress.erase(a);
    Connections.erase(it);
  }
};

THttpServer::THttpServer(THttpLimits limits, THandler handler, TLogger logger) : limits_(limits), impl_(new TImpl) {
  // Settled before Queue, whose default is derived from it: 8 workers give room for 512 jobs.
  // hardware_concurrency may return 0 when unknown, which the minimum of two covers.
  if (limits_.Workers <= 0) limits_.Workers = std::max(2, static_cast<int>(std::thread::hardware_concurrency()));
  if (limits_.Queue == 0) limits_.Queue = 64 * static_cast<std::size_t>(limits_.Workers);
  impl_->Handler = std::move(handler);
  impl_->Logger = std::move(logger);
  if (pipe(impl_->Wake) != 0) throw std::runtime_error("cannot make a pipe");
  // The reading end must not block, since Run reads until the pipe is empty; the writing end must
  // not block a worker or a signal handler.
  SetNonBlocking(impl_->Wake[0]);
  SetNonBlocking(impl_->Wake[1]);
}

THttpServer::~THttpServer() {
  {
    std::lock_guard lock(impl_->Mutex);
    impl_->Quit = true;
  }
  impl_->Ready.notify_all();
  // After a normal Run the list is already empty and this does nothing. The threads must be gone
  // before the mutex and the pipe they use are destroyed.
  for (std::thread& t : impl_->Threads) t.join();
  for (auto& [id, c] : impl_->Connections) close(c.Fd);
  if (impl_->Listener >= 0) close(impl_->Listener);
  close(impl_->Wake[0]);
  close(impl_->Wake[1]);
  delete impl_;
}

int THttpServer::Listen(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICHOST rules out a name lookup, so a host name is an error at once instead of a wait
  // for DNS.
  hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
    throw std::runtime_error("cannot listen on " + host + ": not a numeric address");
  const int fd = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // SO_REUSEADDR only lets a restart bind past old connections in TIME_WAIT; without
  // SO_REUSEPORT a second server on the same port is refused instead of sharing it.
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const int bound = bind(fd, found->ai_addr, found->ai_addrlen);
  // Saved at once, because freeaddrinfo and close may change errno before the message is made.
  const int error = errno;
  freeaddrinfo(found);
  if (bound != 0) {
    close(fd);
    const std::string where = host + " port " + std::to_string(port);
    if (error == EADDRINUSE) throw std::runtime_error(where + " is already in use (is another scoreserver running?)");
    throw std::runtime_error("cannot listen on " + where + ": " + std::strerror(error));
  }
  if (listen(fd, limits_.Backlog) != 0) {
    close(fd);
    throw std::runtime_error(std::string("cannot listen: ") + std::strerror(errno));
  }
  SetNonBlocking(fd);
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  // Asks the system for the port, which is the way to learn it when port 0 let the system choose.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  impl_->Listener = fd;
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(address).sin_port);
}

void THttpServer::Stop() {
  // Set before the wake-up, so that the loop sees it on the pass that the byte triggers.
  impl_->Stopping = true;
  impl_->Poke();
}

void THttpServer::Run() {
  TImpl& m = *impl_;
  for (int i = 0; i < limits_.Workers; ++i) m.Threads.emplace_back([&m, i] { m.WorkerLoop(i); });
  TClock::time_point graceEnd{};
  std::vector<pollfd> fds;
  std::vector<std::uint64_t> ids;
  for (;;) {
    const TClock::time_point now = TClock::now();
    // The zero time point means that stopping has not begun, so this runs once. Closing the
    // listener first turns new clients away while the old ones finish.
    if (m.Stopping && graceEnd == TClock::time_point{}) {
      graceEnd = now + Seconds(limits_.GraceSeconds);
      if (m.Listener >= 0) close(m.Listener);
      m.Listener = -1;
    }
    // Deadlines: a connection that has not finished its phase in time is dropped; on stop, idle
    // connections go at once and the others when their answer is out or the grace time is over.
    for (auto it = m.Connections.begin(); it != m.Connections.end();) {
      TConnection& c = it->second;
      const bool idle = c.Phase == TPhase::Head && c.In.empty();
      // A connection in Working has no deadline of its own here; the worker decides how long it
      // takes, and only the end of the grace time cuts it off.
      const bool late = c.Phase != TPhase::Working && now >= c.Deadline;
      if (late && c.Phase == TPhase::Head && !idle) {
        // A request head that did not arrive in time: say so, then close.
        m.Refuse(c, 408, limits_);
        ++it;
        continue;
      }
      if (late || (m.Stopping && (idle || now >= graceEnd))) {
        // An answer that could not be sent in time was still a request, so it is logged before the
        // connection goes.
        if (late && c.Phase == TPhase::Writing) m.Finish(c);
        // The iterator moves on before the call, as erasing the element makes the old one invalid.
        m.CloseConnection(it++);
      } else {
        ++it;
      }
    }
    if (m.Stopping && m.Connections.empty()) break;

    fds.clear();
    // Runs parallel to fds: ids[i] is the connection behind fds[i].
    ids.clear();
    fds.push_back({m.Wake[0], POLLIN, 0});
    ids.push_back(0);
    if (m.Listener >= 0) {
      fds.push_back({m.Listener, POLLIN, 0});
      ids.push_back(0);
    }
    // Wakes at least once a second even when no deadline is near.
    TClock::time_point next = now + std::chrono::seconds(1);
    // A connection whose answer is being made is not polled: a client that hangs up meanwhile is
    // noticed when the answer is written.
    for (auto& [id, c] : m.Connections) {
      if (c.Phase == TPhase::Working) continue;
      next = std::min(next, c.Deadline);
      fds.push_back({c.Fd, static_cast<short>(c.Phase == TPhase::Head ? POLLIN : POLLOUT), 0});
      ids.push_back(id);
    }
    if (m.Stopping) next = std::min(next, graceEnd);
    // The cast cuts off fractions, so 1 is added: with 1.5 ms left the wait is 2 ms. Without it
    // the poll could return just before a deadline and spin until it passes.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
    if (poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(0, wait))) < 0 && errno != EINTR) break;

    if (fds[0].revents & POLLIN) {
      char drain[256];
      while (read(m.Wake[0], drain, sizeof drain) > 0) {
      }
    }
    // Answers from the workers.
    std::vector<std::pair<std::uint64_t, THttpResponse>> done;
    {
      std::lock_guard lock(m.Mutex);
      // Swapping keeps the lock short; the answers are then handled without holding up the
      // workers.
      done.swap(m.Done);
      m.Working -= done.size();
    }
    for (auto& [id, response] : done) {
      const auto it = m.Connections.find(id);
      // The connection was closed while the worker was busy, so its answer is discarded.
      if (it == m.Connections.end()) continue;
      TConnection& c = it->second;
      // The stop may have come after TryStart made its choice, so it is applied again before the
      // header is written.
      if (m.Stopping) c.Close = true;
      const std::size_t length = c.Access.Method == "HEAD" ? 0 : response.Body.size();
      m.Respond(c, response, length);
      c.Deadline = std::min(c.End, TClock::now() + Seconds(limits_.HeaderSeconds));
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == m.Listener) {
        // Takes all waiting clients in one go; the listener does not block, so accept fails once
        // none is left.
        for (;;) {
          sockaddr_storage address{};
          socklen_t length = sizeof address;
          const int fd = accept(m.Listener, reinterpret_cast<sockaddr*>(&address), &length);
          if (fd < 0) break;
          // Past the limits a newcomer is closed at once rather than starving those already in.
          const std::string peer = PeerName(address);
          // The lookup creates a zero entry for a new address, which is why a refusal has to
          // remove it again. With a limit of 32, the thirty-third connection is refused.
          std::size_t& mine = m.PerAddress[peer];
          if (m.Connections.size() >= limits_.MaxConnections || (mine >= limits_.MaxPerAddress && peer != limits_.Unlimited)) {
            if (mine == 0) m.PerAddress.erase(peer);
            close(fd);
            continue;
          }
          ++mine;
          SetNonBlocking(fd);
          const int on = 1;
          // Sends small answers at once rather than letting the system hold them back to gather
          // more data.
          setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
          TConnection c;
          c.Fd = fd;
          c.Peer = peer;
          const TClock::time_point t = TClock::now();
          c.End = t + Seconds(limits_.ConnectionSeconds);
          c.Deadline = std::min(c.End, t + Seconds(limits_.HeaderSeconds));
          m.Connections.emplace(m.NextId++, std::move(c));
        }
        continue;
      }
      // Looked up by id because an earlier step of this pass may have closed a connection; an id
      // stays unique where a descriptor number can be given out again.
      const auto it = m.Connections.find(ids[i]);
      if (it == m.Connections.end()) continue;
      TConnection& c = it->second;
      if (c.Phase == TPhase::Head) {
        if (!m.ReadSome(c, limits_) || !m.TryStart(it->first, c, limits_)) {
          m.CloseConnection(it);
          continue;
        }
      } else if (c.Phase == TPhase::Writing) {
        const ssize_t n = send(c.Fd, c.Out.data() + c.Sent, c.Out.size() - c.Sent, MSG_NOSIGNAL);
        // A full socket buffer or a signal is no failure: the rest is sent on a later pass. Other
        // errors mean the client is gone.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
          m.Finish(c);
          m.CloseConnection(it);
          continue;
        }
        if (n > 0) c.Sent += static_cast<std::size_t>(n);
        if (c.Sent == c.Out.size()) {
          m.Finish(c);
          if (c.Close) {
            m.CloseConnection(it);
            continue;
          }
          c.Out.clear();
          c.Phase = TPhase::Head;
          c.Deadline = std::min(c.End, TClock::now() + Seconds(limits_.KeepAliveSeconds));
          // A pipelined request may already be waiting in the buffer.
          if (!m.TryStart(it->first, c, limits_)) m.CloseConnection(it);
        }
      }
    }
  }
  {
    std::lock_guard lock(m.Mutex);
    m.Quit = true;
  }
  m.Ready.notify_all();
  // Run returns after its workers have ended, so the handler is not called any more once it is
  // back.
  for (std::thread& t : m.Threads) t.join();
  m.Threads.clear();
}
