// What counts as an integer in the configuration file.
#include <gtest/gtest.h>

#include "frontend/IniFile.h"

// Feeds texts to ParseIniInteger and expects a 32-bit value for whole decimal or hex numbers, with
// sign and outer blanks allowed, and no value for anything else.
TEST(IniInteger, AcceptsDecimalAndBothHexForms) {
  // Hex may fill all 32 bits, so $FFFFFFFF reads as -1.
  const std::pair<const char*, std::int32_t> good[] = {
      {"0", 0},          {"42", 42},         {"-7", -7},   {"+5", 5},
      {" 12 ", 12},      {"0x1F", 31},       {"0XfF", 255}, {"$10", 16},
      {"-$10", -16},     {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1}, {"007", 7},
  };
  for (const auto& [text, value] : good) {
    const auto parsed = ParseIniInteger(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
}

TEST(IniInteger, RefusesEverythingElse) {
  // Decimal stops at the signed limits, and $100000000 needs a 33rd bit.
  for (const char* text : {"", " ", "abc", "12x", "1 2", "0x", "$", "-", "0x1G", "2147483648",
                           "-2147483649", "$100000000", "1.5", "1e3", "--1"})
    EXPECT_FALSE(ParseIniInteger(text).has_value()) << '"' << text << '"';
}
