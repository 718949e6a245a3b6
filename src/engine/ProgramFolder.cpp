// The program folder rule and the platform's executable and preference folders (through SDL).
#include "engine/ProgramFolder.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The error_code overload makes a failed lookup count as false instead of throwing; a plain file
// with the marker's name does not count either.
bool HasContent(const std::string& folder, const std::string& marker) {
  std::error_code ec;
  return fs::is_directory(fs::path(folder) / marker, ec);
}

// Takes ownership of text, which must come from SDL's allocator. Null becomes an empty string,
// which the callers read as "no folder".
std::string TakeSdlString(char* text) {
  if (!text) return {};
  std::string s(text);
  SDL_free(text);
  return s;
}
} // namespace

// An empty folder stays empty, so an unset path never turns into the root "/".
std::string WithTrailingSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

// Tries a real file creation. The temporary stream closes at the end of its statement, before the
// remove, because Windows will not delete a file still open. A failed remove does not change the
// answer.
bool FolderWritable(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path probe = fs::path(folder) / ".keshvale-write-probe";
  bool ok = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc));
  fs::remove(probe, ec);
  return ok;
}

// Data and program folders are chosen separately: forcedData leaves besideExecutable alone, so a
// game with content beside it can still be portable while reading data elsewhere.
TFolderChoice ChooseProgramFolder(const TFolderRequest& request) {
  TFolderChoice choice;
  const std::string exe = WithTrailingSeparator(request.executableFolder);
  const bool besideExecutable = HasContent(exe, request.contentMarker);
  // The ".." parts are folded as text, without touching the disk: "/opt/game/bin/" with "../share"
  // gives "/opt/game/share/".
  const std::string installed =
      WithTrailingSeparator((fs::path(exe) / request.installedData).lexically_normal().string());
  if (!request.forcedData.empty())
    choice.dataFolder = WithTrailingSeparator(request.forcedData);
  else if (!besideExecutable && HasContent(installed, request.contentMarker))
    choice.dataFolder = installed;
  else
    choice.dataFolder = exe;

  // Returns before the write probe and the preference lookup, both of which can touch the disk.
  if (!request.forcedHome.empty()) {
    choice.programFolder = WithTrailingSeparator(request.forcedHome);
    choice.reason = "given on the command line";
    return choice;
  }
  // Probed only beside content: an installed game leaves its programs' folder untouched.
  const bool portable =
      besideExecutable && (request.writable ? request.writable(exe) : FolderWritable(exe));
  if (portable) {
    choice.programFolder = exe;
    choice.reason = "portable: the content sits beside the executable";
    return choice;
  }
  const std::string preference = request.preferenceFolder ? request.preferenceFolder() : std::string();
  if (preference.empty()) {
    choice.programFolder = exe;
    choice.reason = "the executable's folder: there is no preference folder";
    return choice;
  }
  choice.programFolder = WithTrailingSeparator(preference);
  // With content beside the executable, this point is reached only when the writable test failed.
  choice.reason = besideExecutable ? "the preference folder: the executable's folder is not writable"
                                   : "the preference folder: the content is installed";
  return choice;
}

std::string ExecutableFolder() {
  std::string folder = TakeSdlString(SDL_GetBasePath());
  if (folder.empty()) folder = fs::current_path().string();
  return WithTrailingSeparator(folder);
}

std::string PreferenceFolder(const std::string& appName) {
#ifdef _WIN32
  const std::string app = appName;
#else
  // Folders under XDG_DATA_HOME are lower case by custom.
  std::string app = appName;
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(app.begin(), app.end(), app.begin(), [](unsigned char c) { return std::tolower(c); });
#endif
  // SDL creates this folder if needed and returns null on failure, which arrives as an empty
  // string.
  return TakeSdlString(SDL_GetPrefPath("", app.c_str()));
}
