// Virtual-key codes of the configuration file turned into the keyboard codes the input component uses.
#pragma once
#include <optional>

// The keyboard code of a virtual-key code; none for a code outside the table.
std::optional<int> VirtualKeyToKeyboardCode(int virtualKey);
// The virtual-key code of a keyboard code: the first the table pairs with it (16 Shift, not
// 160 left Shift, for code 42); none for a key the configuration cannot name.
std::optional<int> KeyboardCodeToVirtualKey(int keyboardCode);
// The key's name on the keys page ("SPACE", "F1", "A"); null for a code outside the table.
const char* VirtualKeyName(int virtualKey);
