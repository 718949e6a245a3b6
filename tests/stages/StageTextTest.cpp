// The stage text format and the stage files: parse errors say where, and text -> files -> text -> files
// is byte-exact.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "StageBinary.h"
#include "StageCodes.h"
#include "StageFixture.h"

namespace {

// Checks the text parser, the stage names, the code tables and the binary encoder against each
// other. ErrorOf turns a parse failure into its message, so a test can search it for the expected
// words; a text that parses gives an empty string, in which no such words are found. Most door
// cases share the grid Tiny and differ only in the codes and links handed to FixtureText.
std::string ErrorOf(const std::string& text) {
  try {
    ParseStageText(text, StageIdFromName("kesh_11"), "t.txt");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// Cells a and b stand at (3, 1) and (9, 1). Each test chooses their codes, so the same grid can
// hold two plain doors, a silver one, a repeated label or an unknown code.
const std::vector<std::string> Tiny = {"########################", "#@.a.....b.............#", "#.....................X#"};

TEST(StageText, ParsesCodesDoorsAndFront) {
  std::string text = FixtureText(Tiny, "a <-> b\n", {{'a', "Da"}, {'b', "Sb"}});
  text += "front\n";
  for (int y = 0; y < 24; ++y) {
    // The front grid needs all 24 x 24 cells too; only (0, 1) is filled.
    text += y == 1 ? "2a" : "..";
    for (int x = 1; x < 24; ++x) text += " ..";
    text += "\n";
  }
  const TStage s = ParseStageText(text, StageIdFromName("kesh_11"), "t.txt");
  EXPECT_EQ(s.width, 24);
  EXPECT_EQ(s.Tile(1, 1), 91);
  EXPECT_EQ(s.Tile(3, 1), 90);
  EXPECT_EQ(s.Tile(9, 1), 92);
  EXPECT_EQ(s.Front(0, 1), 14);
  ASSERT_EQ(s.doors.size(), 2u);
  // Links are indexes into the door list, which runs in scan order: a is door 0 and b is door 1,
  // so the two-way link gives 1 and 0.
  EXPECT_EQ(s.doors[0].link, 1);
  EXPECT_EQ(s.doors[1].link, 0);
}

TEST(StageText, ReportsFaultsWithTheirLine) {
  EXPECT_NE(ErrorOf(FixtureText(Tiny, "", {{'a', "Da"}, {'b', "Db"}})).find("has no link"), std::string::npos);
  EXPECT_NE(ErrorOf(FixtureText(Tiny, "a -> c\n", {{'a', "Da"}, {'b', "Db"}})).find("names no door"), std::string::npos);
  EXPECT_NE(ErrorOf(FixtureText(Tiny, "a -> b\na -> a\nb -> b\n", {{'a', "Da"}, {'b', "Db"}})).find("linked twice"),
            std::string::npos);
  // Both cells carry the label a here, so a link could not tell them apart.
  EXPECT_NE(ErrorOf(FixtureText(Tiny, "", {{'a', "Da"}, {'b', "Da"}})).find("two doors labelled"), std::string::npos);
  EXPECT_NE(ErrorOf(FixtureText(Tiny, "a<->b\n", {{'a', "Da"}, {'b', "Db"}})).find("door link reads"), std::string::npos);
  // An unknown code names its line (line 3: the second grid row).
  EXPECT_NE(ErrorOf(FixtureText(Tiny, "a <-> b\n", {{'a', "Da"}, {'b', "??"}})).find("t.txt:3: unknown cell code \"??\""),
            std::string::npos);
  // A world-2 stage is 26 cells wide: a world-1 grid does not fit it.
  try {
    ParseStageText(FixtureText(Tiny, "a <-> b\n", {{'a', "Da"}, {'b', "Db"}}), StageIdFromName("kesh_21"), "w2.txt");
    FAIL() << "a grid of the wrong size parsed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("this stage has 26"), std::string::npos) << e.what();
  }
}

TEST(StageText, NamesGiveTheStageAndItsFile) {
  EXPECT_EQ(BinaryStem(StageIdFromName("kesh_11")), "Kesh_11");
  EXPECT_EQ(StageIdFromName("kesh_13").stageIndex, 3); // the fourth stage: file numbers skip the treasure stage
  EXPECT_EQ(BinaryStem(StageIdFromName("Kesh_Bonus_3")), "Kesh_Bonus_3");
  // Worlds count from 1 in the name but from 0 in the id.
  EXPECT_EQ(StageIdFromName("kesh_bonus_3").environment, 2);
  EXPECT_THROW(StageIdFromName("kesh_15"), std::runtime_error);
  EXPECT_THROW(StageIdFromName("kesh_91"), std::runtime_error);
}

TEST(StageText, EveryValueRoundTripsThroughText) {
  // Every code of the table, and numbers no code names, come back as the same value.
  TStage s = TStage::Empty(StageIdFromName("kesh_84"));
  std::size_t i = 0;
  // Door cells are left out because each needs a label and a link, and this stage has an empty
  // door list.
  for (const TCellCode& c : TileCodes())
    if (!IsDoorCell(c.value)) s.tiles[i++] = c.value;
  s.tiles[i++] = 357;
  s.tiles[i++] = -5;
  s.tiles[i++] = 123456;
  for (std::size_t k = 0; k < FrontCodes().size(); ++k) s.front[k] = FrontCodes()[k].value;
  s.front[FrontCodes().size()] = 99;
  const TStage back = ParseStageText(FormatStageText(s, "all"), s.id, "all");
  EXPECT_EQ(back.tiles, s.tiles);
  EXPECT_EQ(back.front, s.front);
}

TEST(StageText, CodesAreUnique) {
  // The sets start afresh for each table, so a tile code and a front code may be equal; within one
  // table neither a code nor a value may repeat.
  for (auto table : {TileCodes(), FrontCodes()}) {
    std::set<std::string> codes;
    std::set<std::int32_t> values;
    for (const TCellCode& c : table) {
      EXPECT_TRUE(codes.insert(c.code).second) << c.code;
      EXPECT_TRUE(values.insert(c.value).second) << c.value;
      EXPECT_FALSE(DoorValueOf(c.code[0])) << c.code << " would read as a door";
    }
  }
}

TEST(StageFiles, DecodeRefusesWhatTheTextCannotSay) {
  const TStage s = Fixture(Tiny, "a <-> b\n", {{'a', "Da"}, {'b', "Db"}});
  TStageFiles files = EncodeStage(s);
  // The grid is stored as 101 x 101 cells of four bytes, whatever the stage's own size: 101 * 101
  // * 4 = 40804.
  EXPECT_EQ(files.lab.size(), 40804u);
  EXPECT_EQ(files.dor.size(), 372u);
  EXPECT_EQ(files.dor[8], 1); // door a links to door b, the second in scan order
  // Each damaged copy starts from the intact files, so a refusal can only come from the one byte
  // changed in it.
  TStageFiles outside = files;
  outside.lab[4 * (101 * 50 + 50)] = 1; // a cell beyond the stage's 24 x 24
  EXPECT_THROW(DecodeStage(outside, s.id), std::runtime_error);
  TStageFiles badLink = files;
  // With two doors the valid links are 0 and 1, so 2 points past the end of the list.
  badLink.dor[8] = 2;
  EXPECT_THROW(DecodeStage(badLink, s.id), std::runtime_error);
  TStageFiles moved = files;
  // The door record now disagrees with the place of the door cell in the grid.
  moved.dor[0] = 7;
  EXPECT_THROW(DecodeStage(moved, s.id), std::runtime_error);
}

} // namespace

namespace {

// The rows "| `code` | value | meaning |" of one "## ..." section of LEGEND.md, '\|' read as '|';
// the door families (`D`*x*) are written by hand there and left out.
std::vector<std::tuple<std::string, std::int32_t, std::string>> LegendRows(const std::string& legend,
                                                                           const std::string& section) {
  std::vector<std::tuple<std::string, std::int32_t, std::string>> rows;
  const auto at = legend.find("\n## " + section + "\n");
  if (at == std::string::npos) return rows;
  std::istringstream in(legend.substr(at + 1));
  std::string line;
  std::getline(in, line); // the heading
  while (std::getline(in, line) && line.rfind("## ", 0) != 0) {
    std::vector<std::string> cells{""};
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') cells.back() += line[++i];
      else if (line[i] == '|') cells.emplace_back();
      else cells.back() += line[i];
    if (cells.size() != 5 || cells[1].size() < 3) continue; // not a row of three cells
    const auto trim = [](std::string t) { return t.substr(1, t.size() - 2); };
    const std::string code = trim(cells[1]), value = trim(cells[2]);
    if (code.size() != 4 || code.front() != '`' || code.back() != '`' || value.find_first_not_of("0123456789") != std::string::npos)
      continue; // the header, its rule, the door families
    rows.emplace_back(code.substr(1, 2), std::stoi(value), trim(cells[3]));
  }
  return rows;
}

TEST(StageText, LegendListsEveryCodeAndNoOther) {
  std::ifstream in(std::string(KESH_SOURCE_DIR) + "/content/stages/LEGEND.md");
  ASSERT_TRUE(in);
  const std::string legend{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const auto& [section, table] : {std::pair{"Tile codes", TileCodes()}, std::pair{"Front codes", FrontCodes()}}) {
    SCOPED_TRACE(section);
    std::vector<std::tuple<std::string, std::int32_t, std::string>> codes;
    for (const TCellCode& c : table) codes.emplace_back(c.code, c.value, c.meaning);
    // In the order of the tables, each with its meaning: the spawn table's rows among the others.
    EXPECT_EQ(LegendRows(legend, section), codes);
  }
  // The door families, whose second character is the door's label.
  for (const char* row : {"| `D`*x* | 90 |", "| `S`*x* | 92 |", "| `G`*x* | 93 |"}) EXPECT_NE(legend.find(row), std::string::npos) << row;
}

} // namespace
