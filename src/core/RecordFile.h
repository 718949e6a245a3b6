// Fixed-size binary records, read and written whole: the stage, demo and high-score files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The leading `size` bytes of the file; bytes beyond them are ignored. Throws std::runtime_error
// naming the file as `kind` ("stage file", "demo file") when it cannot be opened or is shorter.
std::vector<std::uint8_t> ReadRecord(const std::string& path, std::size_t size, const std::string& kind);
// Replaces the file with the bytes (through path + ".new", flushed to the disk, so that a failed
// write or a power loss keeps the old file); throws std::runtime_error when it cannot be written.
void WriteRecord(const std::string& path, const std::vector<std::uint8_t>& bytes, const std::string& kind);
