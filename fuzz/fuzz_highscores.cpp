// Feeds arbitrary bytes to the high-score file's reader and enters a score into the table read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "scores/HighScores.h"

namespace {
TKeshForm& Form() {
  static const std::unique_ptr<TKeshForm> form = kesh_fuzz::MakeForm(kesh_fuzz::ScratchFolder(), false);
  return *form;
}

bool Same(const THighScoreTable& a, const THighScoreTable& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Score != b[i].Score || a[i].Name != b[i].Name || a[i].Statement != b[i].Statement) return false;
  return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TKeshForm& form = Form();
  kesh_fuzz::WriteBytes(form.HighScorePath(), data, size);
  try {
    form.LoadHighScores();
  } catch (const std::runtime_error&) {
    return 0; // too short: refused as a whole
  }
  // What is read is written back the same: a save never changes the other rows.
  if (!Same(DecodeHighScores(EncodeHighScores(form.HighScoreTable)), form.HighScoreTable)) std::abort();
  for (const HighScoreEntry& row : form.HighScoreTable) (void)UpperCased(row.Name + row.Statement);

  std::int32_t score = 0;
  if (size >= 4) std::memcpy(&score, data, 4);
  const THighScoreTable before = form.HighScoreTable;
  const int row = form.InsertHighScore(score, "FUZZ", "STATEMENT");
  if (row < -1 || row >= static_cast<int>(kHighScoreRows)) std::abort();
  if (row >= 0 && form.HighScoreTable[static_cast<std::size_t>(row)].Score != score) std::abort();
  if (row < 0 && !Same(before, form.HighScoreTable)) std::abort();
  return 0;
}
