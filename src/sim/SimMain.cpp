// keshvale-sim's program entry: parses the command line and hands over to the runner.
#include <clocale>
#include <iostream>
#include <stdexcept>

#include "sim/SimRunner.h"

int main(int argc, char** argv) {
  std::setlocale(LC_TIME, ""); // the error log's dates in the user's formats, as in the game
  TSimOptions options;
  try {
    options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "keshvale-sim: " << e.what() << "\n" << SimUsage();
    return 2;
  }
  if (options.help) {
    std::cout << SimUsage();
    return 0;
  }
  return RunSim(options, std::cerr);
}
