// keshvale-sim: the real game on the headless backend, driven tick by tick from the command line.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct TSimOptions {
  std::string dataFolder; // empty: the program folder rule's (engine/ProgramFolder.h)
  std::string homeFolder; // ProgramFolder; empty: the program folder rule's
  std::string iniFile;    // empty: ProgramFolder + "Keshvale.ini"
  bool seeded = false;
  std::uint32_t seed = 0;
  bool stage = false;
  int environment = 0, stageIndex = 0;
  bool noMirror = false;
  std::string inputFile;
  long frames = 0;
  std::string pngDir;
  std::vector<long> pngAt;
  std::string stateFile, traceFile;
  bool grid = false;
  bool settings = false;     // add the kept settings and the save notice to the state
  bool saveSettings = false; // write the configuration back as the game does
  bool help = false;
};

// Throws std::invalid_argument with a one-line message on a bad command line.
TSimOptions ParseSimOptions(const std::vector<std::string>& args);
std::string SimUsage();

// Starts the game, runs the ticks and writes what was asked for. Returns the exit status:
// 0 after the last tick, 1 when the game cannot start (or the stage cannot), 2 on bad input.
int RunSim(const TSimOptions& options, std::ostream& err);
