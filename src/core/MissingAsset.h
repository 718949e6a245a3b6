// The error start-up raises for a file it cannot do without; the program entry ends on it with status 1.
#pragma once
#include <stdexcept>
#include <string>

class EMissingAsset : public std::runtime_error {
public:
  explicit EMissingAsset(const std::string& path)
      : std::runtime_error("missing file: " + path), Path(path) {}
  std::string Path;
};
