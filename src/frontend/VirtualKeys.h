// Virtual-key codes of the configuration file turned into the keyboard codes the input component uses.
#pragma once
#include <optional>

// The keyboard code of a virtual-key code; none for a code outside the table.
std::optional<int> VirtualKeyToKeyboardCode(int virtualKey);
