// A full disk, as far as this process can tell: writes past `bytes` in any file fail (EFBIG).
#pragma once
// Windows has no per-process file-size limit: the tests of a full disk are skipped there with this.
#define KESH_NO_FILE_SIZE_LIMIT "a full disk is simulated by a POSIX file-size limit, which Windows lacks"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace kesh_test {

class TFileSizeLimit {
public:
  explicit TFileSizeLimit(std::size_t bytes) {
    // Past the limit the kernel sends SIGXFSZ, which would end the test: ignored, the write fails.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

} // namespace kesh_test
#endif
