// The server's settings: command-line options, and the same keys in a configuration file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Entry.h"
#include "Http.h"
#include "Store.h"

struct TOptions {
  std::string Host = "127.0.0.1";
  int Port = 0;
  int Lifetime = 0;
  TEntryRules Rules;
  TStoreSettings Store{"scores.db"};
  THttpLimits Limits;
  double UploadRate = 0.1, UploadBurst = 10; // uploads per second per address, and at once
  double ListRate = 2, ListBurst = 60;       // list and page requests likewise
  double ListCacheSeconds = 1;               // how long the game's list page is served from memory
  std::string TrustedProxy;                  // its X-Forwarded-For names the client
  std::string AccessLog, ErrorLog;           // files; empty: none and standard error, "-": standard output
};

// Reads "--key value" pairs. "--config FILE" reads "key = value" lines ("#" starts a comment)
// first, so that the command line overrides the file. Throws on an unknown key or a bad value;
// returns the words left after the options (the admin command and its argument).
std::vector<std::string> ReadOptions(const std::vector<std::string>& args, TOptions& o);
// One line per key, for --help.
std::string OptionsHelp();
