// Where a program finds its content and keeps its files: beside the executable (portable) or in the
// user's preference folder (an installed game), one rule for every platform.
#pragma once
#include <functional>
#include <string>

struct TFolderRequest {
  std::string executableFolder; // with a trailing separator
  std::string forcedHome;       // the program folder when not empty (--home)
  std::string forcedData;       // the content folder when not empty (--data)
  std::string contentMarker;    // a folder only the content has, e.g. "grafix"
  std::string installedData;    // the content of an installed layout, relative to the executable
  // The user's preference folder, with a trailing separator; empty when there is none. Asked only
  // when the rule needs it, since asking creates the folder.
  std::function<std::string()> preferenceFolder;
  // Whether the program may write into a folder; FolderWritable when empty.
  std::function<bool(const std::string&)> writable;
};

struct TFolderChoice {
  std::string programFolder; // configuration, scores, logs; with a trailing separator
  std::string dataFolder;    // the content; with a trailing separator
  std::string reason;        // why the program folder is that one, for the error log
};

// The content: the forced folder, else beside the executable when the marker is there, else the
// installed layout when the marker is there, else beside the executable (start-up then names what
// is missing). The program folder: the forced one; else the executable's folder when the content
// sits beside it and it is writable (portable); else the preference folder (the executable's
// folder when there is none).
TFolderChoice ChooseProgramFolder(const TFolderRequest& request);

// The folder of the running executable, with a trailing separator.
std::string ExecutableFolder();
// The platform's per-user folder for the application, created if missing: %APPDATA%\<app>\ on
// Windows, $XDG_DATA_HOME/<app in lower case>/ (or ~/.local/share/...) elsewhere; empty on failure.
std::string PreferenceFolder(const std::string& appName);
// Whether a file can be created in the folder (tried, not guessed from permission bits).
bool FolderWritable(const std::string& folder);
// The folder with one trailing separator (an empty one stays empty).
std::string WithTrailingSeparator(std::string folder);
