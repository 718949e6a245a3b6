// The online list's wire formats: building and encoding the upload entry, reading the answer and the list.
#include "scores/OnlineFormats.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {
// What an entry's field may carry as typed: printable ASCII, each byte three digits in the encoded
// sequence, except ':' (two of them would split the entry's fields) and '%' (the escape itself).
// E-mail and web addresses thus reach the list as typed.
bool PassesAsTyped(unsigned char c) { return c >= ' ' && c <= '~' && c != ':' && c != '%'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Blanks in the sense of the list: every control character and the space.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// A whole number: an optional minus and decimal digits that fit 32 bits, nothing else.
std::optional<std::int32_t> WholeNumber(std::string_view s) {
  std::int32_t v = 0;
  const char* end = s.data() + s.size();
  const auto [at, ec] = std::from_chars(s.data(), end, v);
  if (s.empty() || ec != std::errc{} || at != end) return std::nullopt;
  return v;
}

// s without everything up to and including the first `mark`; empty when there is none.
std::string_view After(std::string_view s, std::string_view mark) {
  const std::size_t at = s.find(mark);
  return at == std::string_view::npos ? std::string_view{} : s.substr(at + mark.size());
}

// The part of s before its first ":" (all of s when there is none).
std::string_view Field(std::string_view s) { return s.substr(0, s.find(':')); }
} // namespace

std::int32_t CheckNumber(std::int32_t score, std::int32_t multiplier) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(score) * static_cast<std::uint32_t>(multiplier));
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (PassesAsTyped(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int hi = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int lo = hi >= 0 ? HexValue(text[i + 2]) : -1;
    if (lo >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string UploadEntry(std::string_view name, std::int32_t score, std::string_view statement,
                        std::int32_t multiplier) {
  return "::1::" + PercentEncode(name) + "::" + std::to_string(score) + "::" + PercentEncode(statement) +
         "::" + std::to_string(CheckNumber(score, multiplier));
}

std::string EncodeEntry(std::string_view entry) {
  std::string out = "255";
  for (const char c : entry) out += std::to_string(255 - static_cast<unsigned char>(c));
  return out;
}

std::string JoinLines(std::string_view text, std::size_t maxBytes) {
  std::string out;
  for (const char c : text.substr(0, maxBytes))
    if (c != '\r' && c != '\n') out += c;
  return out;
}

TServerAnswer ReadAnswer(std::string_view message) {
  if (message.empty()) return {};
  if (message.find("Platz") != std::string_view::npos) {
    // The rank is the number between "Platz[" and the closing "]" that ends the answer.
    const std::size_t open = message.find("Platz[");
    if (open != std::string_view::npos && message.back() == ']') {
      const std::string_view digits = message.substr(open + 6, message.size() - 1 - (open + 6));
      const auto rank = WholeNumber(digits);
      if (rank && *rank >= 0 && digits.find('-') == std::string_view::npos)
        return {TServerAnswer::Rank, "CONGRATULATIONS, YOU REACHED RANK NO " + std::to_string(*rank)};
    }
    return {TServerAnswer::Unreadable, "THE ANSWER OF THE HIGH-SCORE SERVER COULD NOT BE READ."};
  }
  if (message == kNoConnection || message == kNoServer) return {TServerAnswer::NoConnection, std::string(message)};
  const std::size_t von = message.find("von ");
  if (von != std::string_view::npos) {
    std::string rest(message.substr(von + 4));
    if (const std::size_t close = rest.find(')'); close != std::string::npos) rest.erase(close, 1);
    if (WholeNumber(rest)) return {TServerAnswer::NameTaken, "THERE WAS ALREADY YOUR NAME WITH SCORE: " + rest};
  }
  return {TServerAnswer::Unreadable, "THE ANSWER OF THE HIGH-SCORE SERVER COULD NOT BE READ."};
}

TListRead ParseOnlineList(std::string_view text, TOnlineTable& table) {
  const std::size_t level = text.find("Level");
  if (level == std::string_view::npos) return TListRead::NoList;
  std::string_view rest = text.substr(level + 5);
  for (HighScoreEntry& row : table) {
    row = HighScoreEntry{};
    const std::size_t br = rest.find("<BR>");
    const std::string_view p = br == std::string_view::npos ? rest.substr(std::min<std::size_t>(3, rest.size()))
                                                            : rest.substr(br + 4);
    if (p.find(':') == std::string_view::npos) continue;
    row.Name = std::string(Field(p).substr(0, kNameLength));
    rest = After(rest, ":");
    const auto score = WholeNumber(Trim(Field(rest)));
    if (!score) return TListRead::Faulty;
    row.Score = *score;
    rest = After(rest, ":");
    row.Statement = std::string(Trim(Field(rest)).substr(0, kStatementLength));
    rest = After(rest, ":");
  }
  return TListRead::Read;
}
