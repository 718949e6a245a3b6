// A scratch folder of the fuzz process, for readers that only take file paths.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kesh_fuzz {

// One folder per process, under the system's temporary directory, with a trailing separator.
inline const std::string& ScratchFolder() {
  static const std::string path = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("keshvale-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
  }();
  return path;
}

inline void WriteBytes(const std::string& path, const void* data, std::size_t size) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace kesh_fuzz
