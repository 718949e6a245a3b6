// The headless runner: options, start-up, the tick loop with scripted input, frames and state output.
#include "sim/SimRunner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "core/MissingAsset.h"
#include "engine/HeadlessBackend.h"
#include "form/KeshForm.h"
#include "sim/InputScript.h"
#include "sim/StateJson.h"
#include "world/StageTable.h"

namespace {
// 64 bits wide on every platform (a long holds no seed on Windows).
long long ParseNumber(const std::string& option, const std::string& text, long long lo, long long hi) {
  // std::stoll throws invalid_argument for text without a number and out_of_range for one too
  // large; both are logic errors and end in the message below, as does a number outside lo..hi.
  // Trailing characters fail as well: "12x" uses 2 of its 3 characters.
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used == text.size() && value >= lo && value <= hi) return value;
  } catch (const std::logic_error&) {
  }
  throw std::invalid_argument(option + ": \"" + text + "\" is no number in " + std::to_string(lo) + ".." +
                              std::to_string(hi));
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string PngName(const std::string& dir, long tick) {
  char name[32];
  // At least six digits, so names sort by tick up to 999999: tick 42 in folder out gives
  // out/frame-000042.png. The largest tick that --png-at accepts, 1000000000, makes 20 characters
  // and still fits name.
  std::snprintf(name, sizeof name, "frame-%06ld.png", tick);
  return dir + (dir.empty() || dir.back() == '/' ? "" : "/") + name;
}

// A new game at the asked stage, as the stage-code entry starts one.
bool BeginStage(TKeshForm& form, const TSimOptions& o, std::ostream& err) {
  const std::string where = "--stage " + std::to_string(o.environment) + " " + std::to_string(o.stageIndex);
  try {
    // Checked before NewGame, so that a missing file is reported by its path and no half-started
    // stage is left behind.
    for (const char* extension : {".lab", ".fro", ".dor"})
      form.RequireAsset(StageBasePath(o.environment, o.stageIndex) + extension);
  } catch (const EMissingAsset& e) {
    err << "keshvale-sim: " << where << ": the stage files are missing: " << e.Path << '\n';
    return false;
  }
  form.NewGame();
  // ParseSimOptions limits these to 0..7 and 0..4, so the narrowing to 8 bits loses nothing.
  // StartStage takes no arguments, hence they have to be in S before it is called.
  form.S.NextEnvironment = static_cast<std::uint8_t>(o.environment);
  form.S.NextStageIndex = static_cast<std::uint8_t>(o.stageIndex);
  form.StartStage();
  // A stage that plays may still have logged a mended fault (a door link past the doors, say):
  // only a stage start that fell back to the menu counts as failed.
  if (form.S.GameState != gsStageMap || form.S.Player == nullptr) {
    err << "keshvale-sim: " << where << ": the stage could not be started (see "
        << form.S.ProgramFolder << "Errorlog.txt)\n";
    return false;
  }
  return true;
}
} // namespace

std::string SimUsage() {
  // The first literal becomes a std::string because two plain character pointers cannot be joined
  // with +, and KeyNames returns one. An option added to ParseSimOptions needs its line here by
  // hand.
  return std::string(
             "usage: keshvale-sim [options]\n"
             "Runs the game without a window, tick by tick (one tick is one frame of the frame timer).\n"
             "  --data DIR        game assets (grafix, Level, wav, musix) from DIR; default: beside the\n"
             "                    executable, or ../share/keshvale from it when installed\n"
             "  --home DIR        program folder for Keshvale.ini, Errorlog.txt and Keshvale.HSC; default: the\n"
             "                    executable's folder when the assets sit beside it and it is writable, else\n"
             "                    $XDG_DATA_HOME/keshvale\n"
             "  --ini FILE        read the configuration from FILE instead of the program folder's Keshvale.ini\n"
             "  --seed N          seed every random source from N (0..4294967295): equal arguments, equal runs\n"
             "  --stage E I       start a new game at once at environment E (0..7), stage index I (0..4);\n"
             "                    the stage map follows, then play\n"
             "  --no-mirror       never mirror a stage\n"
             "  --input FILE      scripted keyboard: each line is a tick number and the keys held from that\n"
             "                    tick on (nothing after the number: all released); '#' starts a comment.\n"
             "                    Keys: ") +
         TInputScript::KeyNames() +
         "\n"
         "  --frames N        run N ticks (numbered 0..N-1), then exit 0; default 0\n"
         "  --png DIR         save frames as DIR/frame-NNNNNN.png, at the ticks of --png-at; DIR is made\n"
         "                    when it does not exist\n"
         "  --png-at T1,T2,.. the ticks whose frames --png saves\n"
         "  --state FILE      the state after the last tick as one JSON object\n"
         "  --trace FILE      the state after every tick, one JSON object per line\n"
         "  --grid            add \"TileGrid\", \"FrontGrid\" and \"VariantGrid\" to the state: rows\n"
         "                    0..MapMaxY of columns 0..MapMaxX\n"
         "  --settings        add \"KeyBindings\", \"PadBindings\", \"RebindingAction\", \"FullScreen\",\n"
         "                    \"WindowPlace\" and \"SaveNotice\" to the state\n"
         "  --save-settings   write changed options, keys, pad buttons and the window's place back into the\n"
         "                    configuration, as the game does (without it the runner never writes it)\n"
         "  --help            this text\n"
         "Exit status: 0 done, 1 the game or the stage could not start, 2 bad arguments or input script.\n";
}

TSimOptions ParseSimOptions(const std::vector<std::string>& args) {
  TSimOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i onto it, so the loop goes on after the value. The
    // reference a was bound before that and still names the option in messages. The value is not
    // looked at: --data --grid stores "--grid" as the folder.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--data") o.dataFolder = value();
    else if (a == "--home") o.homeFolder = value();
    else if (a == "--ini") o.iniFile = value();
    else if (a == "--seed") {
      o.seeded = true;
      o.seed = static_cast<std::uint32_t>(ParseNumber(a, value(), 0, 4294967295LL));
    } else if (a == "--stage") {
      o.stage = true;
      o.environment = static_cast<int>(ParseNumber(a, value(), 0, 7));
      o.stageIndex = static_cast<int>(ParseNumber(a, value(), 0, 4));
    } else if (a == "--no-mirror") o.noMirror = true;
    else if (a == "--input") o.inputFile = value();
    else if (a == "--frames") o.frames = static_cast<long>(ParseNumber(a, value(), 0, 1000000000L));
    else if (a == "--png") o.pngDir = value();
    else if (a == "--png-at") {
      // Items are checked one by one: "5,10" adds 5 and 10, while the empty item in "5,,10" is
      // refused as no number. A repeated --png-at adds to the list.
      std::istringstream list(value());
      std::string item;
      while (std::getline(list, item, ',')) o.pngAt.push_back(static_cast<long>(ParseNumber(a, item, 0, 1000000000L)));
    } else if (a == "--state") o.stateFile = value();
    else if (a == "--trace") o.traceFile = value();
    else if (a == "--grid") o.grid = true;
    else if (a == "--settings") o.settings = true;
    else if (a == "--save-settings") o.saveSettings = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else throw std::invalid_argument("unknown option " + a);
  }
  // Tested after the loop so that the two options may come in either order; --png alone is
  // accepted and saves no frame.
  if (!o.pngAt.empty() && o.pngDir.empty()) throw std::invalid_argument("--png-at needs --png DIR");
  return o;
}

int RunSim(const TSimOptions& o, std::ostream& err) {
  // Without --input the script stays empty and Apply changes nothing. A file that cannot be read
  // and a faulty line both end with status 2 before the game is built.
  TInputScript script;
  if (!o.inputFile.empty()) {
    try {
      script = TInputScript::Parse(ReadWhole(o.inputFile));
    } catch (const std::exception& e) {
      err << "keshvale-sim: " << e.what() << '\n';
      return 2;
    }
  }
  std::ofstream trace;
  if (!o.traceFile.empty()) {
    trace.open(o.traceFile, std::ios::binary | std::ios::trunc);
    if (!trace) {
      err << "keshvale-sim: cannot write " << o.traceFile << '\n';
      return 2;
    }
  }

  // Frames and the program folder may name folders that do not exist yet: they are made here, since
  // a program folder that is missing would lose every score and log written to it.
  for (const std::string* folder : {&o.pngDir, &o.homeFolder}) {
    if (folder->empty()) continue;
    std::error_code made;
    // The error_code form reports a failure instead of throwing; parent folders are made too, and
    // a folder that already exists is no error.
    std::filesystem::create_directories(*folder, made);
    if (made) {
      err << "keshvale-sim: cannot create " << *folder << ": " << made.message() << '\n';
      return 2;
    }
  }

  auto backend = std::make_unique<THeadlessBackend>();
  // Taken before the move: ownership passes to form, but the object stays where it is, so frames
  // can still be captured through this reference. TInputScript::Apply casts the form's backend to
  // this same type.
  THeadlessBackend& headless = *backend;
  TKeshForm form(std::move(backend));
  form.DataFolder = o.dataFolder;
  form.HomeFolder = o.homeFolder;
  form.ConfigurationFile = o.iniFile;
  form.AllowMirror = !o.noMirror;
  form.KeepSettings = o.saveSettings;
  // Fixed before StartForm, so that random draws made during start-up or in BeginStage come from
  // the seed as well.
  if (o.seeded) form.Random.FixSeed(o.seed);
  if (!form.StartForm(err)) return 1;
  if (o.stage && !BeginStage(form, o, err)) return 1;

  TStateOptions state;
  state.grid = o.grid;
  state.settings = o.settings;
  for (long tick = 0; tick < o.frames && !form.CloseRequested; ++tick) {
    // Input goes first, so the keys of a tick are already held in the frame that this same tick
    // runs.
    script.Apply(form, tick);
    const bool png = std::find(o.pngAt.begin(), o.pngAt.end(), tick) != o.pngAt.end();
    // Kept to tell whether this tick presents a frame: a capture counts only if the number has
    // changed after the timer call.
    const long presented = form.KeshScreen.FramesPresented();
    if (png) headless.CaptureNextFrame();
    // A disabled timer skips the game's frame, but the tick still counts.
    if (form.KeshTimer.Enabled) form.KeshTimerTimer();
    state.tick = tick + 1;
    if (png) {
      // A missing or unsaved picture is only reported: the run goes on and the exit status does
      // not change.
      if (form.KeshScreen.FramesPresented() == presented || !headless.HasCapture())
        err << "keshvale-sim: tick " << tick << " drew no frame\n";
      else if (!headless.SaveCapturePng(PngName(o.pngDir, tick)))
        err << "keshvale-sim: cannot write " << PngName(o.pngDir, tick) << '\n';
    }
    if (trace) trace << StateJson(form, state) << '\n';
  }
  if (!o.stateFile.empty()) {
    std::ofstream out(o.stateFile, std::ios::binary | std::ios::trunc);
    // Written before FormClose, so the state is that of the form still open. A file that could not
    // be opened is noticed only by the test after the write.
    out << StateJson(form, state) << '\n';
    if (!out) {
      err << "keshvale-sim: cannot write " << o.stateFile << '\n';
      return 2;
    }
  }
  form.FormClose();
  return 0;
}
