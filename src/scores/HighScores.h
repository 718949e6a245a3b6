// One row of a score list and the local table's file layout.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct HighScoreEntry {
  std::int32_t Score = 0;
  std::string Name;      // at most kNameLength single-byte characters
  std::string Statement; // at most kStatementLength single-byte characters
};

inline constexpr std::size_t kHighScoreRows = 20;
inline constexpr std::size_t kNameLength = 20;
inline constexpr std::size_t kStatementLength = 32;
// Score (4, little-endian), name length and 20 characters, statement length and 32 characters, 2 padding.
inline constexpr std::size_t kHighScoreRowBytes = 60;
inline constexpr std::size_t kHighScoreFileBytes = kHighScoreRows * kHighScoreRowBytes;
inline constexpr const char* kHighScoreFileName = "Keshvale.HSC";

// Sorted from the highest score down; among equal scores the latest entry stands higher.
using THighScoreTable = std::array<HighScoreEntry, kHighScoreRows>;

// The file's bytes for the table; longer texts are cut to their field.
std::vector<std::uint8_t> EncodeHighScores(const THighScoreTable& table);
// The table of the first kHighScoreFileBytes bytes (fewer give the initial table), rows in
// stored order; a length byte beyond its field counts as the whole field.
THighScoreTable DecodeHighScores(const std::vector<std::uint8_t>& bytes);
// Where score s enters the table, or -1 when it is below the last row.
int HighScoreRowFor(const THighScoreTable& table, std::int32_t s);
// The text with its single-byte letters in upper case, as the score lists print names and statements.
std::string UpperCased(std::string text);
