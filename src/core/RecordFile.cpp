// Fixed-size binary records: one whole read or write per file, closed at once.
#include "core/RecordFile.h"

#include <fstream>
#include <stdexcept>

#include "engine/DurableFile.h"

std::vector<std::uint8_t> ReadRecord(const std::string& path, std::size_t size, const std::string& kind) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + kind + " " + path);
  std::vector<std::uint8_t> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (static_cast<std::size_t>(in.gcount()) != size)
    throw std::runtime_error(kind + " " + path + " is too short: " + std::to_string(in.gcount()) + " of " +
                             std::to_string(size) + " bytes");
  return bytes;
}

void WriteRecord(const std::string& path, const std::vector<std::uint8_t>& bytes, const std::string& kind) {
  // Written beside the old file and moved over it once whole: a write that fails half way (a full
  // disk) leaves the old file as it was instead of a short one that no longer loads.
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!ReplaceFileDurably(path, data)) throw std::runtime_error("cannot write " + kind + " " + path);
}
