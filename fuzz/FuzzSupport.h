// Shared by the fuzz targets: a scratch folder for readers that only take file paths, and a started game.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "engine/HeadlessBackend.h"
#include "form/KeshForm.h"

namespace kesh_fuzz {

// One folder per process, under the system's temporary directory, with a trailing separator.
inline const std::string& ScratchFolder() {
  static const std::string path = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("keshvale-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
  }();
  return path;
}

inline void WriteBytes(const std::string& path, const void* data, std::size_t size) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The built assets to play with (a build's bin folder), from KESH_FUZZ_DATA; null when it is not set.
inline const char* AssetFolder() { return std::getenv("KESH_FUZZ_DATA"); }

// Links the named folders of AssetFolder() into data.
inline void LinkAssets(const std::string& data, std::initializer_list<const char*> folders) {
  for (const char* folder : folders) {
    std::error_code ec;
    std::filesystem::create_directory_symlink(std::filesystem::path(AssetFolder()) / folder, data + folder, ec);
  }
}

// A form on the headless backend over the data folder, its program folder the scratch folder; started when
// `start`, and a fuzz run that cannot start the game stops at once rather than fuzz nothing.
inline std::unique_ptr<TKeshForm> MakeForm(const std::string& data, bool start) {
  auto form = std::make_unique<TKeshForm>(std::make_unique<THeadlessBackend>());
  form->DataFolder = data;
  form->HomeFolder = ScratchFolder();
  form->S.ProgramFolder = ScratchFolder();
  if (start) {
    std::ostringstream err;
    if (!form->StartForm(err)) {
      std::fprintf(stderr, "the game does not start from %s: %s\n", data.c_str(), err.str().c_str());
      std::abort();
    }
  }
  return form;
}

// Ends whatever the form was playing, so that the next input starts from the menu.
inline void EndPlay(TKeshForm& form) {
  dynamic_cast<THeadlessBackend&>(form.KeshScreen.Backend()).ReleaseAllKeys();
  form.KillAllSprites();
  form.S.Player = nullptr;
  form.S.GameState = gsMenu;
}

} // namespace kesh_fuzz
