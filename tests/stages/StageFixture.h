// Small stages for the checker tests: rows of one-character cells, padded with wall to a
// world-1 stage (24 x 24), parsed through the real text format.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "StageText.h"

// Turns rows of one-character cells into stage text and parses it as stage kesh_11. Short or
// absent rows are filled with wall up to 24 x 24, and anything beyond that size is dropped.
// Entries in extra are applied last, so they can replace a default code.
inline std::string FixtureText(const std::vector<std::string>& rows, const std::string& doors = "",
                               const std::map<char, std::string>& extra = {}) {
  std::map<char, std::string> codes{{'#', "##"}, {'.', ".."}, {'|', "||"}, {'@', "@@"}, {'X', "XX"},
                                    {'=', "[]"}, {'/', "=/"}, {'k', "Ks"}, {'g', "Kg"}, {'T', "T0"}};
  for (const auto& [c, code] : extra) codes[c] = code;
  std::string text = "tiles\n";
  for (std::size_t y = 0; y < 24; ++y) {
    const std::string row = y < rows.size() ? rows[y] : "";
    for (std::size_t x = 0; x < 24; ++x) {
      const char c = x < row.size() ? row[x] : '#';
      const auto it = codes.find(c);
      // A character without a code becomes a door labelled with itself: an unlisted q is written
      // as Dq.
      text += (it != codes.end() ? it->second : std::string(1, 'D') + c) + (x < 23 ? " " : "\n");
    }
  }
  return text + (doors.empty() ? "" : "doors\n" + doors);
}

inline TStage Fixture(const std::vector<std::string>& rows, const std::string& doors = "",
                      const std::map<char, std::string>& extra = {}) {
  return ParseStageText(FixtureText(rows, doors, extra), StageIdFromName("kesh_11"), "fixture");
}
