// The buttons of a game pad by name: the order of their bits in a joystick reading, and the names a binding stores.
#pragma once
#include <iterator>
#include <optional>
#include <string_view>

// A pad button's number is its bit in TJoystickReading::buttons. The order is the layout every mapped
// pad reports (a south, b east, x west, y north, ...); a joystick without a mapping counts its own
// buttons in the same bits.
enum TPadButton : int {
  pbA, pbB, pbX, pbY, pbBack, pbGuide, pbStart, pbLeftStick, pbRightStick, pbLeftShoulder, pbRightShoulder,
  pbDpadUp, pbDpadDown, pbDpadLeft, pbDpadRight, pbMisc, pbPaddle1, pbPaddle2, pbPaddle3, pbPaddle4, pbTouchpad,
  pbCount
};

struct TPadButtonName {
  TPadButton button;
  const char* name;  // kept in files: the names controller mapping files use
  const char* label; // shown to the player, in the menu font's letters
};

inline constexpr TPadButtonName kPadButtonNames[] = {
    {pbA, "a", "A"},
    {pbB, "b", "B"},
    {pbX, "x", "X"},
    {pbY, "y", "Y"},
    {pbBack, "back", "BACK"},
    {pbGuide, "guide", "GUIDE"},
    {pbStart, "start", "START"},
    {pbLeftStick, "leftstick", "LEFT STICK"},
    {pbRightStick, "rightstick", "RIGHT STICK"},
    {pbLeftShoulder, "leftshoulder", "LEFT SHOULDER"},
    {pbRightShoulder, "rightshoulder", "RIGHT SHOULDER"},
    {pbDpadUp, "dpup", "PAD UP"},
    {pbDpadDown, "dpdown", "PAD DOWN"},
    {pbDpadLeft, "dpleft", "PAD LEFT"},
    {pbDpadRight, "dpright", "PAD RIGHT"},
    {pbMisc, "misc1", "MISC"},
    {pbPaddle1, "paddle1", "PADDLE 1"},
    {pbPaddle2, "paddle2", "PADDLE 2"},
    {pbPaddle3, "paddle3", "PADDLE 3"},
    {pbPaddle4, "paddle4", "PADDLE 4"},
    {pbTouchpad, "touchpad", "TOUCHPAD"},
};
static_assert(std::size(kPadButtonNames) == pbCount, "one name per pad button");

// The logical input bit a pad button drives in the joystick device (button 1 of the joystick, bit 4).
constexpr int PadButtonBit(TPadButton button) { return button + 4; }

constexpr std::optional<TPadButton> PadButtonFromName(std::string_view name) {
  for (const TPadButtonName& b : kPadButtonNames)
    if (name == b.name) return b.button;
  return std::nullopt;
}
