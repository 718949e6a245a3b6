// One upload as the server reads it: the "sequence" value decoded, checked and cleaned; and the
// escaping of stored text for the two kinds of page that show it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TEntry {
  std::string Name, Statement;
  std::int32_t Score = 0;
};

struct TEntryRules {
  std::int32_t Multiplier = 7919; // the game's check multiplier
  std::int32_t MaxScore = INT32_MAX;
};

// The whole road from a "sequence" value to an entry: digit decoding, the entry's fields, the
// check number, percent decoding, then the checks on score and text. Nothing when any step fails.
std::optional<TEntry> DecodeUpload(std::string_view sequence, const TEntryRules& rules);

// Text the list page can carry: its own marks ":", "<" and ">" replaced.
std::string ListText(std::string_view s);
// Text for HTML: "&", "<", ">", '"' and "'" as entities.
std::string HtmlText(std::string_view s);
