// The runner's input script: parsing its lines and pressing the keys they name.
#include "sim/InputScript.h"

#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/HeadlessBackend.h"
#include "engine/PadButtons.h"
#include "form/KeshForm.h"
#include "frontend/VirtualKeys.h"

namespace {
// The logical inputs by the Assigns entry that drives them.
struct TLogicalKey {
  const char* name;
  int entry;
};
constexpr TLogicalKey kLogicalKeys[] = {
    {"UP", 0}, {"DOWN", 1}, {"LEFT", 2}, {"RIGHT", 3}, {"FIRE1", 4}, {"FIRE2", 5}, {"QUIT", 6}, {"PAUSE", 10},
};

// Raw keys by keyboard code.
struct TRawKey {
  const char* name;
  int code;
};
constexpr TRawKey kRawKeys[] = {{"ESC", 1}, {"ALT", 56}, {"ENTER", 28}, {"SPACE", 57}, {"TAB", 15}, {"SHIFT", 42}};

// The pad: a stick direction (axis at its end) or a button. JFIRE1 and JFIRE2 are the joystick's
// buttons 1 and 2, a pad's A and B; the d-pad's up moves the stick as a mapped pad's does.
struct TJoystickWord {
  const char* name;
  int x, y;
  std::optional<TPadButton> button;
};
constexpr TJoystickWord kJoystickWords[] = {
    {"JUP", 0, -1000, {}},  {"JDOWN", 0, 1000, {}},  {"JLEFT", -1000, 0, {}}, {"JRIGHT", 1000, 0, {}},
    {"JFIRE1", 0, 0, pbA},  {"JFIRE2", 0, 0, pbB},   {"JBACK", 0, 0, pbBack}, {"JSTART", 0, 0, pbStart},
    {"JX", 0, 0, pbX},      {"JY", 0, 0, pbY},       {"JDPUP", 0, -1000, pbDpadUp},
};
// No pad connected while the line holds (a later line without it plugs it in again), and the
// window without the focus.
constexpr const char* kPadPulled = "JPULLED";
constexpr const char* kUnfocused = "UNFOCUSED";

// Names are compared exactly, case included, so "jup" finds nothing here and Parse refuses it.
const TJoystickWord* JoystickWord(const std::string& name) {
  for (const TJoystickWord& j : kJoystickWords)
    if (name == j.name) return &j;
  return nullptr;
}

// The keyboard code of a key name (0 for a logical input without a key), or -1 for no such name.
int KeyCode(const std::array<int, 32>& assigns, const std::string& name) {
  for (const TLogicalKey& k : kLogicalKeys)
    if (name == k.name) return assigns[static_cast<std::size_t>(k.entry)];
  for (const TRawKey& k : kRawKeys)
    if (name == k.name) return k.code;
  // Letters and digits: their virtual-key codes are their ASCII codes.
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return VirtualKeyToKeyboardCode(name[0]).value_or(-1);
  return -1;
}
// "X,Y,W,H": four integers, the size at least 1 x 1.
template <class TFail> TWindowPlace WindowPlace(const std::string& text, const TFail& fail) {
  TWindowPlace place;
  char comma1 = 0, comma2 = 0, comma3 = 0;
  std::istringstream in(text);
  if (!(in >> place.x >> comma1 >> place.y >> comma2 >> place.width >> comma3 >> place.height) || comma1 != ',' ||
      comma2 != ',' || comma3 != ',' || in.peek() != EOF || place.width < 1 || place.height < 1)
    fail("\"window:" + text + "\" is no window place X,Y,W,H");
  return place;
}
} // namespace

const char* TInputScript::KeyNames() {
  return "UP DOWN LEFT RIGHT FIRE1 FIRE2 QUIT PAUSE (as the configuration assigns them), "
         "ESC ALT ENTER SPACE TAB SHIFT, A-Z, 0-9, text:WORD; the pad: JUP JDOWN JLEFT JRIGHT JFIRE1 JFIRE2 "
         "JBACK JSTART JX JY JDPUP, JPULLED (no pad); UNFOCUSED (the window without the focus); the window: "
         "window:X,Y,W,H and FULLSCREEN";
}

TInputScript TInputScript::Parse(const std::string& text) {
  TInputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error("input script line " + std::to_string(number) + ": " + why);
    };
    TChange change;
    try {
      std::size_t used = 0;
      change.tick = std::stol(word, &used);
      if (used != word.size() || change.tick < 0) fail("\"" + word + "\" is no tick number");
    } catch (const std::logic_error&) {
      fail("\"" + word + "\" is no tick number");
    }
    if (!script.changes_.empty() && change.tick <= script.changes_.back().tick)
      fail("tick " + word + " does not come after the previous line's");
    while (words >> word) {
      if (word.rfind("text:", 0) == 0) change.text += word.substr(5);
      else if (word.rfind("window:", 0) == 0) change.place = WindowPlace(word.substr(7), fail);
      else if (word == "FULLSCREEN") change.toggleFullScreen = true;
      else if (KeyCode({}, word) >= 0 || JoystickWord(word) != nullptr || word == kPadPulled || word == kUnfocused)
        change.keys.push_back(word);
      else fail("unknown key \"" + word + "\"");
    }
    script.changes_.push_back(std::move(change));
  }
  return script;
}

void TInputScript::Apply(TKeshForm& form, long tick) const {
  for (const TChange& change : changes_) {
    if (change.tick != tick) continue;
    auto& backend = dynamic_cast<THeadlessBackend&>(form.KeshScreen.Backend());
    backend.ReleaseAllKeys();
    TJoystickReading pad{true, 0, 0, 0};
    bool focused = true;
    for (const std::string& name : change.keys) {
      if (const TJoystickWord* j = JoystickWord(name)) {
        pad.x += j->x;
        pad.y += j->y;
        if (j->button) pad.buttons |= 1u << *j->button;
      } else if (name == kPadPulled) {
        pad.present = false;
      } else if (name == kUnfocused) {
        focused = false;
      } else if (const int code = KeyCode(form.KeshInput.Assigns, name); code > 0) {
        backend.SetKey(code, true);
      }
    }
    if (!pad.present) pad = TJoystickReading{};
    backend.SetJoystick(pad);
    backend.SetFocus(focused);
    if (!change.text.empty()) backend.TypeText(change.text);
    if (change.place) backend.SetWindowPlace(*change.place);
    if (change.toggleFullScreen) backend.ToggleFullScreen();
    return;
  }
}
