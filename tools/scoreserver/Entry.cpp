// Reading an upload: the game's digit encoding and entry format, then what the list accepts.
#include "Entry.h"

#include <charconv>

#include "scores/HighScores.h"
#include "scores/OnlineFormats.h"

namespace {
std::optional<std::int64_t> Number(std::string_view s) {
  std::int64_t v = 0;
  const auto [at, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || at != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<std::int32_t> Int32(std::string_view s) {
  const auto v = Number(s);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

// The entry of a "sequence" value. The game escapes ':', '%' and unprintable bytes of names and
// statements as %XX, so every byte of an entry is printable ASCII and exactly three digits here.
std::optional<std::string> DecodeSequence(std::string_view s) {
  if (s.size() > 4096 || s.substr(0, 3) != "255" || (s.size() - 3) % 3 != 0) return std::nullopt;
  std::string entry;
  for (std::size_t i = 3; i < s.size(); i += 3) {
    const auto v = Number(s.substr(i, 3));
    if (!v || *v < 255 - 126 || *v > 255 - 32) return std::nullopt;
    entry += static_cast<char>(255 - *v);
  }
  return entry;
}

// Stored text is UTF-8 without control characters; anything else is refused, not repaired.
bool CleanText(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (n == 0 || (n == 3 && c > 0xEF) || i + n > s.size()) return false;
    std::uint32_t code = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      code = code << 6 | (d & 0x3F);
    }
    // Overlong forms, surrogates, beyond U+10FFFF, and the C1 controls.
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x80 && code <= 0x9F))
      return false;
    i += n;
  }
  return true;
}
} // namespace

std::optional<TEntry> DecodeUpload(std::string_view sequence, const TEntryRules& rules) {
  const auto entry = DecodeSequence(sequence);
  // "::1::" name "::" score "::" statement "::" check, with a check number that fits the score.
  constexpr std::string_view kHead = "::1::";
  if (!entry || entry->rfind(kHead, 0) != 0) return std::nullopt;
  std::string_view rest = std::string_view(*entry).substr(kHead.size());
  std::string_view fields[4];
  for (int i = 0; i < 3; ++i) {
    const std::size_t at = rest.find("::");
    if (at == std::string_view::npos) return std::nullopt;
    fields[i] = rest.substr(0, at);
    rest.remove_prefix(at + 2);
  }
  fields[3] = rest;
  const auto score = Int32(fields[1]), check = Int32(fields[3]);
  if (!score || !check || *check != CheckNumber(*score, rules.Multiplier)) return std::nullopt;
  TEntry e{PercentDecode(fields[0]), PercentDecode(fields[2]), *score};
  if (e.Score < 0 || e.Score > rules.MaxScore) return std::nullopt;
  if (e.Name.empty() || e.Name.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  if (e.Name.size() > kNameLength || e.Statement.size() > kStatementLength) return std::nullopt;
  if (!CleanText(e.Name) || !CleanText(e.Statement)) return std::nullopt;
  return e;
}

std::string ListText(std::string_view s) {
  std::string out;
  for (const char c : s) out += c == ':' ? ';' : c == '<' ? '(' : c == '>' ? ')' : c;
  return out;
}

std::string HtmlText(std::string_view s) {
  std::string out;
  for (const char c : s) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    default: out += c;
    }
  }
  return out;
}
