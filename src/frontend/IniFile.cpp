// INI reading and writing with the rules of the game's configuration file.
#include "frontend/IniFile.h"

#include "engine/DurableFile.h"

#include <fstream>
#include <sstream>

namespace {
// Keeps an INI file as its raw lines and interprets a line only when it is looked at, so comments,
// blank lines and unknown entries survive a rewrite. Reading and writing both walk the lines from
// the top, sort each one with Classify and remember whether the latest section header matched. The
// typed reads go through Read and fall back to the caller's default. Text joins the lines again,
// and Save passes the result on to replace the file.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// What one line of the file is.
struct TLine {
  enum class Kind { Other, Section, Pair } kind = Kind::Other;
  std::string_view name;  // section name or key
  std::string_view value; // pairs only
};

// The returned name and value are views into raw, so they are valid only while that line stays
// unchanged. A '[' without a ']' and a line without '=' stay Other; text after the ']' is ignored.
TLine Classify(std::string_view raw) {
  const std::string_view line = Trim(raw);
  TLine result;
  if (line.empty() || line.front() == ';' || line.front() == '#') return result;
  if (line.front() == '[') {
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return result;
    result.kind = TLine::Kind::Section;
    result.name = Trim(line.substr(1, close - 1));
    return result;
  }
  // Only the first '=' splits, so a value may contain more of them: "a = b=c" gives the key "a"
  // and the value "b=c".
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return result;
  result.kind = TLine::Kind::Pair;
  result.name = Trim(line.substr(0, eq));
  result.value = Trim(line.substr(eq + 1));
  return result;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
} // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  bool hex = false;
  if (!s.empty() && s.front() == '$') {
    hex = true;
    s.remove_prefix(1);
  } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    hex = true;
    s.remove_prefix(2);
  }
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so the 64-bit value cannot wrap however long the text is: at most
    // 0xFFFFFFFF * 16 + 15 is formed before the test.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    // Hexadecimal spells the 32 bits: $FFFFFFFF is -1.
    const auto bits = static_cast<std::uint32_t>(value);
    const auto v = static_cast<std::int32_t>(bits);
    // The negation is done unsigned, where wrapping is defined: "-$1" gives 0xFFFFFFFF, which is
    // -1.
    return negative ? static_cast<std::int32_t>(0u - bits) : v;
  }
  if (negative) {
    // A minus sign allows one more than a plus: 2147483648 is accepted here and refused below. It
    // does not fit 32 signed bits, hence the negation in 64.
    if (value > 0x80000000ull) return std::nullopt;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  }
  if (value > 0x7FFFFFFFull) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

TIniFile TIniFile::FromText(std::string_view text) {
  TIniFile ini;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // One line ending in CR LF is enough for Text to end every line that way.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      ini.crlf_ = true;
    }
    ini.lines_.emplace_back(line);
    start = end + 1;
  }
  return ini;
}

TIniFile TIniFile::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return TIniFile();
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str());
}

std::optional<std::string> TIniFile::Read(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (const std::string& raw : lines_) {
    const TLine line = Classify(raw);
    if (line.kind == TLine::Kind::Section) {
      // A later section of the same name switches the search on again, so its keys are found too
      // if the earlier one lacks them.
      inSection = SameText(line.name, section);
    } else if (inSection && line.kind == TLine::Kind::Pair && SameText(line.name, key)) {
      return std::string(line.value.substr(0, MaxValueLength));
    }
  }
  return std::nullopt;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 const std::string& def) const {
  return Read(section, key).value_or(def);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t def) const {
  const std::optional<std::string> text = Read(section, key);
  if (!text) return def;
  return ParseIniInteger(*text).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // Nonzero numbers are true. A word such as "yes" is no integer and gives the default.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry = std::string(key) + "=" + std::string(value);
  bool inSection = false;
  std::size_t insertAt = lines_.size();
  bool found = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TLine line = Classify(lines_[i]);
    if (line.kind == TLine::Kind::Section) {
      if (found) break; // only the first section of that name takes new keys
      inSection = SameText(line.name, section);
      if (inSection) {
        found = true;
        insertAt = i + 1;
      }
    } else if (inSection && line.kind == TLine::Kind::Pair) {
      if (SameText(line.name, key)) {
        lines_[i] = std::move(entry);
        return;
      }
      // The place moves only past pairs, so a new key lands above blank lines or comments that
      // close the section: header at 0, pairs at 1 and 2, blank at 3 gives 3.
      insertAt = i + 1;
    }
  }
  if (!found) {
    lines_.push_back("[" + std::string(section) + "]");
    insertAt = lines_.size();
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
}

std::string TIniFile::Text() const {
  std::string text;
  const char* end = crlf_ ? "\r\n" : "\n";
  for (const std::string& line : lines_) {
    text += line;
    text += end;
  }
  return text;
}

bool TIniFile::Save(const std::string& path) const {
  // A log or configuration cut short by a full disk would lose its last entries: replace it whole.
  return ReplaceFileDurably(path, Text());
}
