// The high-score file: its byte layout, damaged and missing files, and where new scores go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/FileSizeLimit.h"
#include "../support/KeshFixture.h"
#include "scores/HighScores.h"

namespace {

using kesh_test::TTempFolder;

// Binary mode keeps the bytes as stored on every platform. A file that cannot be opened gives an
// empty vector, so a size check fails instead of throwing.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held before, so a shorter content leaves no old tail behind.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each test gets its own folder and form. SetUp points ProgramFolder at that folder before any
// load or save, so no test sees another's file. The file name is appended directly, so the folder
// path has to end in a separator.
struct THighScoreFile : ::testing::Test {
  TTempFolder home;
  std::unique_ptr<TKeshForm> form = kesh_test::MakeHeadlessForm();
  void SetUp() override { form->S.ProgramFolder = home.Path(); }
  std::string Path() const { return home.Path() + "Keshvale.HSC"; }
  // Scores in table order, unsorted, so a comparison also catches rows in the wrong place.
  std::vector<std::int32_t> Scores() const {
    std::vector<std::int32_t> s;
    for (const HighScoreEntry& e : form->HighScoreTable) s.push_back(e.Score);
    return s;
  }
};

// A row takes 60 bytes: 4 for the score, 1 + 20 for the name, 1 + 32 for the statement and 2 of
// padding. Twenty rows make 1200. Within a row the name length sits at offset 4 and the statement
// length at 25.
TEST_F(THighScoreFile, SavedRowsHaveTheExactLayout) {
  form->HighScoreTable[0] = {0x01020304, "ANNA", "HELLO WORLD"};
  form->HighScoreTable[1] = {-2, std::string(20, 'N'), std::string(32, 'S')};
  form->SaveHighScores();
  const std::vector<std::uint8_t> b = ReadBytes(Path());
  ASSERT_EQ(b.size(), 1200u);
  // Row 0: score little-endian, then length-prefixed name (20 wide) and statement (32 wide).
  EXPECT_EQ(b[0], 0x04);
  EXPECT_EQ(b[1], 0x03);
  EXPECT_EQ(b[2], 0x02);
  EXPECT_EQ(b[3], 0x01);
  EXPECT_EQ(b[4], 4);
  EXPECT_EQ(std::string(b.begin() + 5, b.begin() + 9), "ANNA");
  EXPECT_EQ(b[25], 11);
  EXPECT_EQ(std::string(b.begin() + 26, b.begin() + 37), "HELLO WORLD");
  // Row 1 starts at byte 60: a negative score and both fields full.
  EXPECT_EQ(b[60], 0xFE);
  // -2 is FFFFFFFE in two's complement, so the low byte FE comes first and the sign fills the
  // other three up to byte 63.
  EXPECT_EQ(b[63], 0xFF);
  EXPECT_EQ(b[64], 20);
  EXPECT_EQ(b[65], 'N');
  // The last byte of a full name: 65 + 19. Its neighbour at 85 is already the statement length, so
  // a terminator would overwrite it.
  EXPECT_EQ(b[84], 'N');
  EXPECT_EQ(b[85], 32);
  EXPECT_EQ(b[86], 'S');
  EXPECT_EQ(b[117], 'S');
  // Empty rows: score 0 and two zero lengths.
  EXPECT_EQ(b[19 * 60], 0);
  EXPECT_EQ(b[19 * 60 + 4], 0);
  EXPECT_EQ(b[19 * 60 + 25], 0);

  // Emptying the table first makes sure the values checked below come from the file and not from
  // memory.
  form->HighScoreTable = {};
  form->LoadHighScores();
  EXPECT_EQ(form->HighScoreTable[0].Score, 0x01020304);
  EXPECT_EQ(form->HighScoreTable[0].Name, "ANNA");
  EXPECT_EQ(form->HighScoreTable[0].Statement, "HELLO WORLD");
  EXPECT_EQ(form->HighScoreTable[1].Score, -2);
  EXPECT_EQ(form->HighScoreTable[1].Name, std::string(20, 'N'));
  EXPECT_EQ(form->HighScoreTable[1].Statement, std::string(32, 'S'));
  EXPECT_EQ(form->HighScoreTable[2].Score, 0);
  EXPECT_EQ(form->HighScoreTable[2].Name, "");
}

TEST_F(THighScoreFile, RowsAreTakenInStoredOrderAndBytesPastALengthDoNotCount) {
  std::vector<std::uint8_t> b(1200, 0);
  // Row 0 lower than row 1: the file is not re-sorted. Junk after the lengths and in the padding.
  b[0] = 10;
  b[4] = 2;
  b[5] = 'A';
  b[6] = 'B';
  // The length of 2 ends the name before this byte, so it must not turn up in the text.
  b[7] = 'Z';
  b[58] = 0xAA;
  b[59] = 0xBB;
  b[60] = 200;
  b[60 + 25] = 1;
  b[60 + 26] = 'x';
  b[60 + 27] = 'y';
  WriteBytes(Path(), b);
  form->LoadHighScores();
  EXPECT_EQ(form->HighScoreTable[0].Score, 10);
  EXPECT_EQ(form->HighScoreTable[0].Name, "AB");
  EXPECT_EQ(form->HighScoreTable[1].Score, 200);
  EXPECT_EQ(form->HighScoreTable[1].Statement, "x");
}

// A length byte can say up to 255, but the reader must cap it at the width of its field, or a name
// would run into the statement and the last row past the end of the buffer.
TEST_F(THighScoreFile, LengthBytesPastTheirFieldStayInsideTheRow) {
  std::vector<std::uint8_t> b(1200, 0);
  // Letters everywhere, with a pattern that shifts from row to row because 60 is no multiple of
  // 26, so text taken from a wrong offset or row shows up as a mismatch.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>('a' + i % 26);
  for (int row = 0; row < 20; ++row) {
    b[row * 60 + 4] = 255;  // name length far beyond 20
    b[row * 60 + 25] = 33;  // statement length one beyond 32
  }
  WriteBytes(Path(), b);
  form->LoadHighScores();
  for (int row = 0; row < 20; ++row) {
    const HighScoreEntry& e = form->HighScoreTable[row];
    // A length of 255 is cut to the 20 bytes at offsets 5 to 24, just short of the statement's
    // length byte.
    EXPECT_EQ(e.Name, std::string(b.begin() + row * 60 + 5, b.begin() + row * 60 + 25)) << row;
    EXPECT_EQ(e.Statement, std::string(b.begin() + row * 60 + 26, b.begin() + row * 60 + 58)) << row;
  }
}

// A missing file is a normal state and loads quietly, while one that exists but cannot be used
// throws. In both cases the table stays as it was.
TEST_F(THighScoreFile, MissingShortOrUnreadableFileLeavesTheInitialTable) {
  form->LoadHighScores(); // no file at all: nothing to report
  EXPECT_EQ(Scores(), std::vector<std::int32_t>(20, 0));

  // One byte short of a whole table, and filled with 7 so that even a single row decoded before
  // the size check would show a nonzero score.
  std::vector<std::uint8_t> shortFile(1199, 7);
  WriteBytes(Path(), shortFile);
  EXPECT_THROW(form->LoadHighScores(), std::exception);
  EXPECT_EQ(Scores(), std::vector<std::int32_t>(20, 0));
  EXPECT_EQ(form->HighScoreTable[0].Name, "");

  std::filesystem::remove(Path());
  // The path exists, so it does not count as missing, yet it can be neither read nor replaced as a
  // file: loading and saving both throw.
  std::filesystem::create_directory(Path()); // a folder where the file should be
  EXPECT_THROW(form->LoadHighScores(), std::exception);
  EXPECT_EQ(Scores(), std::vector<std::int32_t>(20, 0));
  EXPECT_THROW(form->SaveHighScores(), std::exception);
}

TEST_F(THighScoreFile, ALongerFileIsReadByItsFirst1200Bytes) {
  form->HighScoreTable[0] = {77, "LONG", ""};
  std::vector<std::uint8_t> b = EncodeHighScores(form->HighScoreTable);
  // The padding is FF, not zero, so any of it taken for table data would spoil the empty row 1
  // checked at the end.
  b.resize(5000, 0xFF);
  WriteBytes(Path(), b);
  form->HighScoreTable = {};
  form->LoadHighScores();
  EXPECT_EQ(form->HighScoreTable[0].Score, 77);
  EXPECT_EQ(form->HighScoreTable[0].Name, "LONG");
  EXPECT_EQ(form->HighScoreTable[1].Score, 0);
}

TEST_F(THighScoreFile, InsertionOrderTiesAndTheCap) {
  // The expected row is what InsertHighScore returns: the index of the new entry, or -1 when the
  // score does not make the table.
  struct TCase {
    const char* what;
    std::vector<std::int32_t> before;
    std::int32_t score;
    int row;
    std::vector<std::int32_t> after;
  };
  // A full table falling from 10000 to 8200 in steps of 100, with the given score in row 19.
  auto full = [](std::int32_t last) {
    std::vector<std::int32_t> v;
    for (int i = 0; i < 19; ++i) v.push_back(10000 - 100 * i);
    v.push_back(last);
    return v;
  };
  std::vector<std::int32_t> withNew = full(500);
  withNew[19] = 500;
  // The new score goes on top and the old last row drops out, which keeps the list at 20.
  std::vector<std::int32_t> topped = full(500);
  topped.insert(topped.begin(), 20000);
  topped.pop_back();
  const TCase cases[] = {
      {"zero into an empty table", std::vector<std::int32_t>(20, 0), 0, 0, std::vector<std::int32_t>(20, 0)},
      {"below the last row", full(500), 499, -1, full(500)},
      {"equal to the last row", full(500), 500, 19, withNew},
      {"above every row", full(500), 20000, 0, topped},
  };
  for (const TCase& c : cases) {
    // The old names tell the entries apart where scores cannot: with a tie the list of scores is
    // the same before and after, and only the name NEW shows that the row was replaced.
    for (std::size_t i = 0; i < 20; ++i) form->HighScoreTable[i] = {c.before[i], "OLD" + std::to_string(i), ""};
    EXPECT_EQ(form->InsertHighScore(c.score, "NEW", "S"), c.row) << c.what;
    EXPECT_EQ(Scores(), c.after) << c.what;
    if (c.row >= 0) {
      EXPECT_EQ(form->HighScoreTable[c.row].Name, "NEW") << c.what;
    }
    // The file is rewritten every time, also when nothing entered.
    EXPECT_EQ(DecodeHighScores(ReadBytes(Path()))[0].Name, form->HighScoreTable[0].Name) << c.what;
  }
}

// A new score goes above older equal ones but below higher ones, so THIRD lands under TOP and
// above SECOND.
TEST_F(THighScoreFile, EqualScoresStackWithTheLatestOnTop) {
  form->HighScoreTable[19] = {0, "LAST", ""};
  form->InsertHighScore(300, "FIRST", "");
  form->InsertHighScore(300, "SECOND", "");
  form->InsertHighScore(400, "TOP", "");
  form->InsertHighScore(300, "THIRD", "");
  EXPECT_EQ(form->HighScoreTable[0].Name, "TOP");
  EXPECT_EQ(form->HighScoreTable[1].Name, "THIRD");
  EXPECT_EQ(form->HighScoreTable[2].Name, "SECOND");
  EXPECT_EQ(form->HighScoreTable[3].Name, "FIRST");
  // 21 entries in all: the table never grows and the lowest fall out.
  for (int i = 0; i < 21; ++i) form->InsertHighScore(1000 + i, "X", "");
  EXPECT_EQ(form->HighScoreTable[0].Score, 1020);
  // The scores 1000 to 1020 are 21 entries for 20 rows: 1020 is on top, 1001 ends up in row 19,
  // and 1000 is pushed out along with all the earlier ones.
  EXPECT_EQ(form->HighScoreTable[19].Score, 1001);
  EXPECT_EQ(ReadBytes(Path()).size(), 1200u);
}

// The cut already happens in the table, not just on saving, so what is shown before a restart
// matches what is loaded after it.
TEST_F(THighScoreFile, LongTextsAreCutToTheirFields) {
  form->InsertHighScore(5, std::string(25, 'n'), std::string(40, 's'));
  EXPECT_EQ(form->HighScoreTable[0].Name, std::string(20, 'n'));
  EXPECT_EQ(form->HighScoreTable[0].Statement, std::string(32, 's'));
  const std::vector<std::uint8_t> b = ReadBytes(Path());
  EXPECT_EQ(b[4], 20);
  EXPECT_EQ(b[25], 32);
}

TEST_F(THighScoreFile, ASaveThatFailsHalfWayKeepsTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP() << KESH_NO_FILE_SIZE_LIMIT;
#else
  form->InsertHighScore(700, "FIRST", "KEPT");
  const std::vector<std::uint8_t> before = ReadBytes(Path());
  ASSERT_EQ(before.size(), 1200u);
  {
    // A save writes 1200 bytes, so a limit of 600 stops it after ten of the twenty rows.
    const kesh_test::TFileSizeLimit limit(600); // a disk that fills up in the middle of the file
    EXPECT_THROW(form->InsertHighScore(900, "SECOND", ""), std::runtime_error);
  }
  EXPECT_EQ(ReadBytes(Path()), before);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".new")) << "no half-written file is left beside it";
  // Loading again takes the names from the file, whatever the failed insertion left in the table.
  form->LoadHighScores();
  EXPECT_EQ(form->HighScoreTable[0].Name, "FIRST");
#endif
}

} // namespace

namespace {

// Three start-ups: with a good file, with a damaged one and with none. Only the damaged one counts
// as an error, and even then the program reaches the intro with an empty table.
TEST(HighScoreStartUp, ReadsTheTableAndGoesOnPastADamagedFile) {
  {
    TTempFolder data, home;
    THighScoreTable table{};
    table[0] = {4321, "KEEPER", "STORED"};
    WriteBytes(home.Path() + "Keshvale.HSC", EncodeHighScores(table));
    auto form = kesh_test::StartFixtureForm(data, home);
    EXPECT_EQ(form->HighScoreTable[0].Score, 4321);
    EXPECT_EQ(form->HighScoreTable[0].Name, "KEEPER");
    EXPECT_EQ(form->S.ErrorCount, 0);
  }
  {
    TTempFolder data, home;
    // Loading this file directly would throw, as it is shorter than 1200 bytes; at start-up the
    // failure is counted and written to the log with the file's name instead.
    home.WriteFile("Keshvale.HSC", "garbage, far too short");
    auto form = kesh_test::StartFixtureForm(data, home);
    EXPECT_EQ(form->S.GameState, gsIntro);
    EXPECT_EQ(form->HighScoreTable[0].Score, 0);
    EXPECT_EQ(form->S.ErrorCount, 1);
    EXPECT_NE(home.ReadFile("Errorlog.txt").find("Keshvale.HSC"), std::string::npos);
    // The first save replaces the damaged file with a whole one.
    form->InsertHighScore(10, "A", "");
    EXPECT_EQ(ReadBytes(home.Path() + "Keshvale.HSC").size(), 1200u);
  }
  {
    TTempFolder data, home; // first run: no file and nothing to log
    auto form = kesh_test::StartFixtureForm(data, home);
    EXPECT_EQ(form->S.ErrorCount, 0);
    // Starting only reads: the file first appears when a score is inserted or the table is saved.
    EXPECT_FALSE(std::filesystem::exists(home.Path() + "Keshvale.HSC"));
  }
}

} // namespace
