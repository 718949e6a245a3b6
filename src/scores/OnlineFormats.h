// The online list's wire formats: the upload entry and its encoding, the server's answer and the list page.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scores/HighScores.h"

inline constexpr std::size_t kOnlineRows = 100;
inline constexpr int kOnlinePages = 5;
using TOnlineTable = std::array<HighScoreEntry, kOnlineRows>;

inline constexpr const char* kUploadPath = "/highscores/highscore_upload.php?sequence=";
inline constexpr const char* kListPath = "/highscores/highscore.php?gameid=1&show=100";
inline constexpr const char* kAnswerFile = "Highscorereturn.html";
inline constexpr const char* kListFile = "Highscoreliste.html";
inline constexpr const char* kNoConnection = "THERE IS NO CONNECTION TO THE INTERNET";
// Said instead where there is no server to ask (a web page served without one beside it).
inline constexpr const char* kNoServer = "NO HIGH-SCORE SERVER IS SET FOR THIS GAME";

// FinalScore times the multiplier agreed with the server, wrapping in 32 bits.
std::int32_t CheckNumber(std::int32_t score, std::int32_t multiplier);
// ':', '%' and every byte outside printable ASCII as %XX, so that a name or statement cannot carry
// the entry's "::" separators and every byte of the entry encodes to three digits; the rest as typed.
std::string PercentEncode(std::string_view text);
// The reverse; a "%" without two hex digits after it stays as it is.
std::string PercentDecode(std::string_view text);
// "::1::" name "::" score "::" statement "::" check number, name and statement escaped as above.
std::string UploadEntry(std::string_view name, std::int32_t score, std::string_view statement,
                        std::int32_t multiplier);
// "255" followed by 255 - c of each byte c, in decimal, without separators.
std::string EncodeEntry(std::string_view entry);

// A downloaded file's lines joined without their line breaks, at most maxBytes of it.
std::string JoinLines(std::string_view text, std::size_t maxBytes);

// What the send-score screen makes of ServerMessage.
struct TServerAnswer {
  enum TKind { None, Rank, NoConnection, NameTaken, Unreadable } Kind = None;
  std::string Text; // the line shown; empty for None
};
TServerAnswer ReadAnswer(std::string_view message);

// Outcome of reading a list page into the table.
enum class TListRead {
  Read,    // every row read
  NoList,  // no "Level" in it: the table is unchanged
  Faulty,  // a score that is no whole number: the rows before it are new, the rest unchanged
};
TListRead ParseOnlineList(std::string_view text, TOnlineTable& table);
