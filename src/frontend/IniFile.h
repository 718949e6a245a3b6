// INI files by section and key: the configuration reader and the error log's writer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decimal, or hexadecimal after "0x" or "$", with an optional sign, within 32 bits; anything
// else (blank, trailing characters, out of range) is no integer.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

class TIniFile {
public:
  // Longest value a read returns; longer ones are cut.
  static constexpr std::size_t MaxValueLength = 2047;

  TIniFile() = default;
  static TIniFile FromText(std::string_view text);
  // A missing or unreadable file reads as an empty one.
  static TIniFile FromFile(const std::string& path);

  // Sections and keys match without regard to case; the first matching key counts.
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, const std::string& def) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // Replaces the key's value in place, or adds the key at the end of its section (the section
  // at the end of the file when it is new). Every other line stays as it was.
  void Write(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;
  // Replaces the whole file (durably, through path + ".new"); false when it cannot.
  bool Save(const std::string& path) const;

private:
  std::vector<std::string> lines_;
  bool crlf_ = false; // keeps a file's own line ends when it is written back
};
