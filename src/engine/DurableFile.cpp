// Durable file replacement over the platform's own calls: write beside, flush, move over, flush the folder.
#include "engine/DurableFile.h"
#include "engine/ProgramStorage.h"

#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
#ifdef _WIN32
bool WriteFlushed(const std::string& path, std::string_view bytes) {
  const int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const int n = _write(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && _commit(fd) == 0;
  return _close(fd) == 0 && ok;
}

// MOVEFILE_WRITE_THROUGH returns only once the move is on the disk: Windows has no folder flush.
bool MoveOver(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
#else
bool WriteFlushed(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool MoveOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // The new name lives in the folder's own data: without flushing it a power loss can undo the move.
  std::filesystem::path folder = std::filesystem::path(to).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true; // the move is made; some file systems refuse to open folders
  ::fsync(fd);
  ::close(fd);
  return true;
}
#endif
} // namespace

bool ReplaceFileDurably(const std::string& path, std::string_view bytes) {
  const std::string fresh = path + ".new";
  if (WriteFlushed(fresh, bytes) && MoveOver(fresh, path)) {
    ProgramFilesWritten(); // in the browser the page's storage must hear of it too
    return true;
  }
  std::error_code ignored;
  std::filesystem::remove(fresh, ignored);
  return false;
}
