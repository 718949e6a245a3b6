// The short cell codes of the stage text format: one table per layer, read by the parser,
// the decompiler, the preview and the legend test.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct TCellCode {
  const char* code;    // two characters; door codes take a label as their second character
  std::int32_t value;
  const char* meaning; // shown in LEGEND.md
};

// Door families: the first character names the kind, the second is the door's label.
constexpr char DoorLetter = 'D', SilverDoorLetter = 'S', GoldenDoorLetter = 'G';
constexpr std::int32_t DoorValue = 90, SilverDoorValue = 92, GoldenDoorValue = 93;
constexpr std::int32_t StartValue = 91, ExitValue = 94;

std::span<const TCellCode> TileCodes();
std::span<const TCellCode> FrontCodes();

// A door cell's value for the family letter, if the letter names one.
std::optional<std::int32_t> DoorValueOf(char letter);
char DoorLetterOf(std::int32_t value); // 0 for values that are no door
bool IsDoorLabel(char c);

// Token to value for one layer: a code of the table, or a decimal number for any other value.
// Door tokens are not handled here (they carry labels). Empty when the token means nothing.
std::optional<std::int32_t> TokenValue(std::span<const TCellCode> table, const std::string& token);
// Value to token: the table's code, else the decimal number.
std::string ValueToken(std::span<const TCellCode> table, std::int32_t value);
