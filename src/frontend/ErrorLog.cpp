// The application's exception handler: every unhandled error of a run appended to "Errorlog.txt".
#include <ctime>
#include <ostream>

#include "engine/LocalTime.h"
#include "form/KeshForm.h"
#include "frontend/IniFile.h"

namespace {
// The log keeps one error per line, so line breaks inside a message become blanks.
std::string OneLine(const std::string& message) {
  std::string line;
  line.reserve(message.size());
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
    line += (c == '\r' || c == '\n') ? ' ' : c;
  }
  return line;
}

// The current date and time in the locale's own formats.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = LocalTime(now);
  char text[128];
  const std::size_t n = std::strftime(text, sizeof text, "%x %X", &local);
  return std::string(text, n);
}
} // namespace

void TKeshForm::LogException(const std::string& message) {
  ++S.ErrorCount;
  if (S.ErrorCount >= 1000) return;
  const std::string line = OneLine(message);
  if (ErrorEcho) *ErrorEcho << "keshvale: " << line << std::endl;
  try {
    const std::string path = S.ProgramFolder + "Errorlog.txt";
    TIniFile log = TIniFile::FromFile(path);
    // A player looking for the game's files finds out why they are here and not elsewhere.
    log.Write("Keshvale", "ProgramFolder", S.ProgramFolder + " (" + ProgramFolderReason + ")");
    log.Write("Keshvale", "Error" + std::to_string(S.ErrorCount), TimeStamp() + " " + line);
    log.Save(path);
  } catch (...) {
    // The handler of last resort has nobody to tell.
  }
}
