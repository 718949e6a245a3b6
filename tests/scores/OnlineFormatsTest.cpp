// The online list's formats: the upload entry and its encoding, the check number, the answer, the list page.
#include <gtest/gtest.h>

#include "scores/OnlineFormats.h"

namespace {
// The bytes an encoded sequence stands for, read back three digits at a time (printable ASCII only).
std::string DecodePrintable(const std::string& sequence) {
  std::string out;
  // Starts at 3 to pass over the 255 that opens a sequence. After it 158 gives 255 - 158 = 97, the
  // letter a; a group of fewer than three digits at the end is left out.
  for (std::size_t i = 3; i + 3 <= sequence.size(); i += 3) out += static_cast<char>(255 - std::stoi(sequence.substr(i, 3)));
  return out;
}
} // namespace

TEST(OnlineEntry, EncodesEachByteAsItsComplementAfter255) {
  // The sequence opens with 255, then a (97) gives 255 - 97 = 158, b gives 157 and c 156.
  EXPECT_EQ(EncodeEntry("abc"), "255158157156");
  EXPECT_EQ(EncodeEntry(""), "255");
  // Bytes above 155 give fewer than three digits, without leading zeros.
  EXPECT_EQ(EncodeEntry(std::string("\xFF\xF6", 2)), "25509");
}

TEST(OnlineEntry, PlainNameAndStatementGoInAsTyped) {
  const std::int32_t m = 7919;
  const std::string entry = UploadEntry("A", 10, "B", m);
  EXPECT_EQ(entry, "::1::A::10::B::" + std::to_string(10 * m));
  // The first seven groups: the opening 255, two colons (255 - 58 = 197), the digit 1 (255 - 49 =
  // 206), two colons again and A (255 - 65 = 190).
  EXPECT_EQ(EncodeEntry(entry).substr(0, 21), "255197197206197197190");
}

TEST(OnlineEntry, SpecialCharactersCannotChangeTheEntryOrTheRequest) {
  struct TCase {
    const char* name;
    const char* statement;
    const char* nameField;
    const char* statementField;
  };
  // Colons, percent signs, control bytes and bytes from 7F up become % and two hex digits, while
  // the other characters stay as typed. An escaped colon keeps a name such as A::999::B from
  // adding fields of its own, and the escaped percent sign lets PercentDecode give back exactly
  // what was typed. Characters like & and # can stay, because the whole entry is turned into
  // digits before it is sent.
  const TCase cases[] = {
      {"A::999::B", "x", "A%3A%3A999%3A%3AB", "x"},
      {"Jo Doe", "a&b=c#d", "Jo Doe", "a&b=c#d"},
      {"100%", "50% off", "100%25", "50%25 off"},
      {"x@y.org", "http://w.net/a?b", "x@y.org", "http%3A//w.net/a?b"},
      {"new\nline", "\r\n", "new%0Aline", "%0D%0A"},
      {"M\xFCller", "caf\xE9", "M%FCller", "caf%E9"},
      {"a-b_c.d~e", "", "a-b_c.d~e", ""},
      {"\x7F<>", "\x01 ~", "%7F<>", "%01 ~"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string entry = UploadEntry(c.name, 42, c.statement, 3);
    // The last field is the check number, here 42 * 3 = 126.
    EXPECT_EQ(entry, std::string("::1::") + c.nameField + "::42::" + c.statementField + "::126");
    const std::string sequence = EncodeEntry(entry);
    EXPECT_EQ(sequence.find_first_not_of("0123456789"), std::string::npos);
    // Every byte is printable now, so the sequence is three digits a byte and reads back whole.
    EXPECT_EQ(sequence.size(), 3 + 3 * entry.size());
    EXPECT_EQ(DecodePrintable(sequence), entry);
    EXPECT_EQ(PercentDecode(c.nameField), c.name);
    EXPECT_EQ(PercentDecode(c.statementField), c.statement);
  }
  EXPECT_EQ(PercentDecode("50%"), "50%") << "a lone % stays";
  // An escape needs two hex digits after the percent sign; anything else is left in the text as it
  // stands.
  EXPECT_EQ(PercentDecode("%4"), "%4");
  EXPECT_EQ(PercentDecode("%zz"), "%zz");
}

TEST(OnlineEntry, CheckNumberWrapsIn32Bits) {
  struct TCase {
    std::int32_t score, multiplier, check;
  };
  // The product keeps its low 32 bits and is read as signed: INT32_MAX * 2 is 4294967294, less
  // 2^32 is -2, and 65536 * 65536 is exactly 2^32, which leaves 0.
  const TCase cases[] = {
      {10, 7919, 79190},
      {0, 7919, 0},
      {1000000, 7919, -670934592}, // 7 919 000 000 - 2^33
      {INT32_MAX, 2, -2},
      {-5, 3, -15},
      {65536, 65536, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(CheckNumber(c.score, c.multiplier), c.check) << c.score << " x " << c.multiplier;
  // A wrapped check number goes into the entry with its minus sign.
  EXPECT_EQ(UploadEntry("A", 1000000, "B", 7919), "::1::A::1000000::B::-670934592");
}

TEST(OnlineAnswer, WhatTheSendScreenShows) {
  struct TCase {
    const char* message;
    TServerAnswer::TKind kind;
    const char* text;
  };
  const char* unreadable = "THE ANSWER OF THE HIGH-SCORE SERVER COULD NOT BE READ.";
  // A rank is read from a whole number in brackets after Platz, with nothing behind the closing
  // bracket; text before it is ignored and 07 becomes 7. After "von " one closing bracket is
  // dropped wherever it stands, so 12)3 reads as 123, while a second one makes the answer
  // unreadable. Numbers that are missing, negative or too large count as unreadable too.
  const TCase cases[] = {
      {"", TServerAnswer::None, ""},
      {"<html>Du bist auf Platz[07]", TServerAnswer::Rank, "CONGRATULATIONS, YOU REACHED RANK NO 7"},
      {"Platz[100]", TServerAnswer::Rank, "CONGRATULATIONS, YOU REACHED RANK NO 100"},
      {"Platz[7] and more", TServerAnswer::Unreadable, unreadable},
      {"Platz[seven]", TServerAnswer::Unreadable, unreadable},
      {"Platz[]", TServerAnswer::Unreadable, unreadable},
      {"Platz[-3]", TServerAnswer::Unreadable, unreadable},
      {"Platz[99999999999999]", TServerAnswer::Unreadable, unreadable},
      {"Platz", TServerAnswer::Unreadable, unreadable},
      {"Platz 3]", TServerAnswer::Unreadable, unreadable},
      {"THERE IS NO CONNECTION TO THE INTERNET", TServerAnswer::NoConnection, "THERE IS NO CONNECTION TO THE INTERNET"},
      {"ALREADY LISTED (SCORE von 1234)", TServerAnswer::NameTaken, "THERE WAS ALREADY YOUR NAME WITH SCORE: 1234"},
      {"von 55", TServerAnswer::NameTaken, "THERE WAS ALREADY YOUR NAME WITH SCORE: 55"},
      {"von 12)3", TServerAnswer::NameTaken, "THERE WAS ALREADY YOUR NAME WITH SCORE: 123"},
      {"von 12))", TServerAnswer::Unreadable, unreadable},
      {"von ", TServerAnswer::Unreadable, unreadable},
      {"<html>404 not here</html>", TServerAnswer::Unreadable, unreadable},
  };
  for (const TCase& c : cases) {
    const TServerAnswer a = ReadAnswer(c.message);
    EXPECT_EQ(a.Kind, c.kind) << c.message;
    EXPECT_EQ(a.Text, c.text) << c.message;
  }
}

TEST(OnlineAnswer, LinesAreJoinedAndCut) {
  // Carriage returns and line feeds vanish without a space in their place, and the second argument
  // limits the length of what is left.
  EXPECT_EQ(JoinLines("a\r\n\r\nb\n\nc\n", 100), "abc");
  EXPECT_EQ(JoinLines("abcdef", 3), "abc");
}

namespace {
// Fills each row with old content that tells whether a reading touched it. The scores fall by one
// a row, so the last row holds 9000 - 99 = 8901.
TOnlineTable OldRows() {
  TOnlineTable t;
  for (std::size_t r = 0; r < t.size(); ++r) t[r] = {static_cast<std::int32_t>(9000 - r), "OLD", "old"};
  return t;
}
} // namespace

TEST(OnlineList, ReadsRowsAndEmptiesTheRest) {
  TOnlineTable t = OldRows();
  // Rows count only after the word Level, so the colon in the header starts nothing. Each row is a
  // <BR>, then name, score and statement, each closed by a colon. Spaces around the score are
  // ignored; the third row's name is cut to 20 characters and its statement to 32.
  const std::string page = "<html>Header: x Level 1<BR>Ann:  1500 :hello world:<BR>Bob:700::"
                           "<BR>A name longer than twenty chars:5:a statement that is longer than thirty-two:</html>";
  ASSERT_EQ(ParseOnlineList(page, t), TListRead::Read);
  EXPECT_EQ(t[0].Name, "Ann");
  EXPECT_EQ(t[0].Score, 1500);
  EXPECT_EQ(t[0].Statement, "hello world");
  EXPECT_EQ(t[1].Name, "Bob");
  EXPECT_EQ(t[1].Score, 700);
  EXPECT_EQ(t[1].Statement, "");
  EXPECT_EQ(t[2].Name, "A name longer than t");
  EXPECT_EQ(t[2].Statement, "a statement that is longer than ");
  for (std::size_t r = 3; r < t.size(); ++r) {
    EXPECT_EQ(t[r].Score, 0) << r;
    EXPECT_EQ(t[r].Name, "") << r;
    EXPECT_EQ(t[r].Statement, "") << r;
  }
}

TEST(OnlineList, AHundredRowsAtMost) {
  std::string page = "Level";
  // Offers 120 rows to a table of 100. The last one kept is row 99 with 1000 - 99 = 901, and the
  // other twenty must not be written past the end.
  for (int r = 0; r < 120; ++r) page += "<BR>P" + std::to_string(r) + ":" + std::to_string(1000 - r) + ":s:";
  TOnlineTable t{};
  ASSERT_EQ(ParseOnlineList(page, t), TListRead::Read);
  EXPECT_EQ(t[0].Name, "P0");
  EXPECT_EQ(t[99].Name, "P99");
  EXPECT_EQ(t[99].Score, 901);
}

TEST(OnlineList, WithoutLevelTheTableStays) {
  TOnlineTable t = OldRows();
  for (const char* page : {"", "garbage", "<BR>Ann:5:x:", "\xFF\x00\x01"}) {
    EXPECT_EQ(ParseOnlineList(page, t), TListRead::NoList) << page;
    EXPECT_EQ(t[0].Name, "OLD");
    EXPECT_EQ(t[99].Score, 8901);
  }
}

TEST(OnlineList, AScoreThatIsNoNumberStopsTheReading) {
  struct TCase {
    const char* page;
    std::size_t goodRows;
  };
  // goodRows is also the index of the faulty row. In the first page Ann fills row 0, Bob's score
  // stops the reading at row 1, and row 2 keeps its old content although Cid's row is sound.
  // 99999999999 fails because it does not fit in 32 bits.
  const TCase cases[] = {
      {"Level<BR>Ann:12:a:<BR>Bob:lots:b:<BR>Cid:3:c:", 1},
      {"Level<BR>Ann::a:", 0},
      {"Level<BR>Ann:99999999999:a:", 0},
      {"Level<BR>:", 0}, // a colon and nothing to read as a score
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.page);
    TOnlineTable t = OldRows();
    EXPECT_EQ(ParseOnlineList(c.page, t), TListRead::Faulty);
    for (std::size_t r = 0; r < c.goodRows; ++r) EXPECT_NE(t[r].Name, "OLD");
    EXPECT_EQ(t[c.goodRows].Score, 0) << "the faulty row is cleared";
    EXPECT_EQ(t[c.goodRows + 1].Name, "OLD") << "the rows after it keep their old content";
  }
  // A row cut short: its score runs to the end of the page, and the rows after it are empty.
  TOnlineTable t = OldRows();
  EXPECT_EQ(ParseOnlineList("Level<BR>Ann:12", t), TListRead::Read);
  EXPECT_EQ(t[0].Score, 12);
  EXPECT_EQ(t[0].Statement, "");
  EXPECT_EQ(t[1].Name, "");
}

TEST(OnlineList, ShortAndOddPagesDoNotReadPastTheEnd) {
  // The page breaks off after each part of a row in turn, and the last two hold empty rows and a
  // doubled Level.
  for (const char* page : {"Level", "Level<", "Level<BR", "Level<BR>", "Level<BR>:", "Level<BR>x:1", "Level<BR>x:1:",
                           "Level<BR>x:1:y", "Level<BR><BR><BR>", "LevelLevel:5:"}) {
    TOnlineTable t = OldRows();
    const TListRead read = ParseOnlineList(page, t);
    // Level is in each page, so NoList is ruled out; whether the rest counts as read or faulty is
    // left open here.
    EXPECT_NE(read, TListRead::NoList) << page;
    EXPECT_LE(t[0].Name.size(), kNameLength);
  }
}
