// The game's command line: every option is known or refused, so a typo never starts a game.
#include "frontend/CommandLine.h"

#include <stdexcept>

// Reads from left to right and throws at the first bad argument. Help and version only set flags,
// so an unknown option after --help is still refused.
TGameOptions ParseGameOptions(const std::vector<std::string>& args) {
  TGameOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and steps i past it, so the loop does not read it as an
    // option. Whatever follows is taken, even a word starting with dashes; only a missing or empty
    // one is refused.
    auto folder = [&]() -> std::string {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw std::invalid_argument(a + " needs a folder");
      return args[++i];
    };
    if (a == "--data") o.dataFolder = folder();
    else if (a == "--home") o.homeFolder = folder();
    else if (a == "--seed") {
      // Equal seeds give equal games: the browser tests compare frames with the runner's.
      const std::string n = i + 1 < args.size() ? args[++i] : "";
      // The number of characters stoll consumed: for "12x" it is 2 of 3, which the check below
      // refuses.
      std::size_t used = 0;
      long long value = -1;
      try {
        // Text that is no number and a number too large for long long both throw kinds of
        // logic_error; value then stays -1 and fails the range check, so every bad seed gets the
        // same message.
        value = std::stoll(n, &used);
      } catch (const std::logic_error&) {
      }
      if (n.empty() || used != n.size() || value < 0 || value > 4294967295LL)
        throw std::invalid_argument("--seed needs a number in 0..4294967295");
      o.seed = static_cast<std::uint32_t>(value);
    } else if (a == "--fullscreen") o.fullScreen = true;
    else if (a == "--window") o.fullScreen = false;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else throw std::invalid_argument("unknown option " + a);
  }
  return o;
}

std::string GameUsage() {
  return "usage: keshvale [--fullscreen | --window] [--data DIR] [--home DIR] [--seed N]\n"
         "  --fullscreen  play full screen (over the configuration's Fullscreen)\n"
         "  --window      play in a window\n"
         "  --data DIR    read the game's content (grafix, Level, wav, musix) from DIR\n"
         "  --home DIR    keep the configuration, high scores and error log in DIR\n"
         "  --seed N      seed every random source from N: equal seeds, equal games\n"
         "  --help        print this help\n"
         "  --version     print the game's version\n";
}
