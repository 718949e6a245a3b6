// Shared test helpers: a form on the headless backend, temporary folders and a tiny set of image lists.
#pragma once
#include <memory>
#include <string>

#include "engine/HeadlessBackend.h"
#include "form/KeshForm.h"

namespace kesh_test {

// A folder under the system's temporary directory, removed with everything in it at the end.
class TTempFolder {
public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  // With a trailing separator.
  const std::string& Path() const { return path_; }
  void WriteFile(const std::string& relative, const std::string& text) const;
  std::string ReadFile(const std::string& relative) const;

private:
  std::string path_;
};

// A form on a fresh headless backend.
std::unique_ptr<TKeshForm> MakeHeadlessForm();
THeadlessBackend& Headless(TKeshForm& form);

// The nine image lists of start-up under dataFolder/grafix, each with one 8 x 8 image of two patterns.
void WriteFixtureImageLists(const std::string& dataFolder);

// Everything start-up requires under dataFolder: the image lists and the audio files.
void WriteFixtureData(const std::string& dataFolder);

// A form started (FormCreate and FormShow) from fixture data written into `data`, with `home`
// as its ProgramFolder; fails the current test when start-up fails.
std::unique_ptr<TKeshForm> StartFixtureForm(const TTempFolder& data, const TTempFolder& home);

// A form started on the build's own generated content (art, sounds, stages), with `home` as its ProgramFolder.
std::unique_ptr<TKeshForm> StartBuiltForm(const TTempFolder& home);

// Runs a program of the build (KESH_BIN_DIR/name, "keshvale-sim" and the like) through the platform's
// shell with its arguments, standard output and error into files (empty: discarded); the program's
// exit status, or -1 when it did not exit normally.
int RunBuiltProgram(const std::string& name, const std::string& args, const std::string& outFile = "",
                    const std::string& errFile = "");

} // namespace kesh_test
