// The local high-score table: its file in ProgramFolder and the insertion of a new score.
#include <algorithm>
#include <filesystem>

#include "core/RecordFile.h"
#include "form/KeshForm.h"

namespace {

// Within a 60-byte row the score fills bytes 0 to 3, the name's length byte is 4 with text from 5
// to 24, and the statement's length byte is 25 with text from 26 to 57.
constexpr std::size_t kNameAt = 4, kStatementAt = 25;

// A length byte and its characters; a length past the field (a damaged file) takes the field.
void PutText(std::uint8_t* field, const std::string& text, std::size_t capacity) {
  const std::size_t n = std::min(text.size(), capacity);
  field[0] = static_cast<std::uint8_t>(n);
  std::copy_n(text.begin(), n, field + 1);
}

std::string GetText(const std::uint8_t* field, std::size_t capacity) {
  const std::size_t n = std::min<std::size_t>(field[0], capacity);
  return std::string(reinterpret_cast<const char*>(field + 1), n);
}

} // namespace

std::vector<std::uint8_t> EncodeHighScores(const THighScoreTable& table) {
  // The zero fill also covers the unused tail of each text and the padding, so equal tables give
  // equal bytes.
  std::vector<std::uint8_t> bytes(kHighScoreFileBytes, 0);
  for (std::size_t i = 0; i < kHighScoreRows; ++i) {
    std::uint8_t* row = bytes.data() + i * kHighScoreRowBytes;
    // Unsigned, so the shifts split the score into the same bytes on any machine: 1000 (0x3E8) is
    // stored as E8 03 00 00.
    const auto score = static_cast<std::uint32_t>(table[i].Score);
    for (int b = 0; b < 4; ++b) row[b] = static_cast<std::uint8_t>(score >> (8 * b));
    PutText(row + kNameAt, table[i].Name, kNameLength);
    PutText(row + kStatementAt, table[i].Statement, kStatementLength);
  }
  return bytes;
}

THighScoreTable DecodeHighScores(const std::vector<std::uint8_t>& bytes) {
  THighScoreTable table{};
  if (bytes.size() < kHighScoreFileBytes) return table;
  for (std::size_t i = 0; i < kHighScoreRows; ++i) {
    const std::uint8_t* row = bytes.data() + i * kHighScoreRowBytes;
    std::uint32_t score = 0;
    for (int b = 0; b < 4; ++b) score |= static_cast<std::uint32_t>(row[b]) << (8 * b);
    table[i].Score = static_cast<std::int32_t>(score);
    table[i].Name = GetText(row + kNameAt, kNameLength);
    table[i].Statement = GetText(row + kStatementAt, kStatementLength);
  }
  return table;
}

int HighScoreRowFor(const THighScoreTable& table, std::int32_t s) {
  if (s < table.back().Score) return -1;
  // Needs descending order; the check above guarantees a match. With scores 500, 300, 300, 100 a
  // new 300 gets index 1, ahead of its equals.
  const auto at = std::find_if(table.begin(), table.end(), [s](const HighScoreEntry& e) { return e.Score <= s; });
  return static_cast<int>(at - table.begin());
}

std::string TKeshForm::HighScorePath() const { return S.ProgramFolder + kHighScoreFileName; }

void TKeshForm::LoadHighScores() {
  const std::string path = HighScorePath();
  std::error_code ec;
  // An error from the lookup itself is not taken for a missing file: the read is still tried.
  if (!std::filesystem::exists(path, ec) && !ec) return; // first run: the first save creates it
  HighScoreTable = DecodeHighScores(ReadRecord(path, kHighScoreFileBytes, "high-score file"));
}

void TKeshForm::SaveHighScores() {
  WriteRecord(HighScorePath(), EncodeHighScores(HighScoreTable), "high-score file");
}

int TKeshForm::InsertHighScore(std::int32_t s, const std::string& name, const std::string& statement) {
  const int p = HighScoreRowFor(HighScoreTable, s);
  if (p >= 0) {
    // Rows from p on shift down one and the last drops out; for p = 19 nothing moves and the last
    // row is overwritten.
    std::move_backward(HighScoreTable.begin() + p, HighScoreTable.end() - 1, HighScoreTable.end());
    HighScoreTable[static_cast<std::size_t>(p)] = {s, name.substr(0, kNameLength),
                                                   statement.substr(0, kStatementLength)};
  }
  // Runs for p = -1 too, so a row that an earlier failed save left only in memory is written now.
  SaveHighScores();
  return p;
}
