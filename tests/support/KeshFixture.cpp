// Shared test helpers: headless forms, temporary folders, fixture image lists.
#include "support/KeshFixture.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/ImageListFile.h"
#include "support/AudioFixture.h"

namespace kesh_test {

// Gives tests a self-removing temporary folder, game forms on the headless backend, the data files
// they start from, and a way to run built programs. StartFixtureForm writes its data first and
// then passes the folder to StartFormOn, while StartBuiltForm passes KESH_DATA_DIR to it and
// writes nothing. StartFormOn sets both folders before it calls StartForm. Folder strings end in a
// slash throughout, since paths are made by plain concatenation.
TTempFolder::TTempFolder() {
  // A fresh name until one is not taken: create_directory says whether it made the folder.
  static std::mt19937_64 names{std::random_device{}()};
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = temp / ("kesh-test-" + std::to_string(names()));
    std::error_code ec;
    // An existing folder gives false, so testing for the name and taking it are one step and two
    // test processes cannot share a folder. An error also gives false and uses up an attempt.
    if (std::filesystem::create_directory(folder, ec)) {
      path_ = folder.generic_string() + "/";
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TTempFolder::~TTempFolder() {
  std::error_code ec;
  // The error_code overload reports failure without throwing a filesystem error out of the
  // destructor; what cannot be removed stays behind.
  std::filesystem::remove_all(path_, ec);
}

void TTempFolder::WriteFile(const std::string& relative, const std::string& text) const {
  const std::filesystem::path file = path_ + relative;
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps "\n" as one byte on Windows too, so ReadFile returns the same text.
  std::ofstream(file, std::ios::binary) << text;
}

std::string TTempFolder::ReadFile(const std::string& relative) const {
  std::ifstream in(path_ + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::unique_ptr<TKeshForm> MakeHeadlessForm() {
  return std::make_unique<TKeshForm>(std::make_unique<THeadlessBackend>());
}

THeadlessBackend& Headless(TKeshForm& form) {
  // Casting to a reference throws std::bad_cast if the form runs on another backend.
  return dynamic_cast<THeadlessBackend&>(form.KeshScreen.Backend());
}

void WriteFixtureImageLists(const std::string& dataFolder) {
  static const char* const kFiles[] = {"imagelistmenu",    "imagelistdemo",    "imagelistfont",
                                       "imagelistwall",    "imagelistman",     "imagelistmonster",
                                       "imagelistkarten",  "imagelistvorder",  "imagelistinterface"};
  std::filesystem::create_directories(dataFolder + "grafix");
  for (const char* name : kFiles) {
    TImageData image;
    image.name = "fixture";
    image.patternWidth = image.patternHeight = 8;
    image.patternCount = 2;
    // SheetSize has to run before the pixels are assigned, because their count is width times
    // height.
    SheetSize(8, 8, 2, image.width, image.height);
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), clWhite);
    TImageListWriter writer;
    writer.AddImage(image);
    std::string error;
    if (!writer.SaveToFile(dataFolder + "grafix/" + name + ".oil", &error))
      throw std::runtime_error("fixture image list: " + error);
  }
}

void WriteFixtureData(const std::string& dataFolder) {
  WriteFixtureImageLists(dataFolder);
  WriteFixtureAudio(dataFolder);
}

std::unique_ptr<TKeshForm> StartFormOn(const std::string& dataFolder, const TTempFolder& home) {
  auto form = MakeHeadlessForm();
  form->DataFolder = dataFolder;
  form->HomeFolder = home.Path();
  std::ostringstream err;
  // EXPECT_TRUE marks the test as failed but does not leave it, so the caller gets the form even
  // after a failed start.
  EXPECT_TRUE(form->StartForm(err)) << err.str();
  return form;
}

std::unique_ptr<TKeshForm> StartFixtureForm(const TTempFolder& data, const TTempFolder& home) {
  WriteFixtureData(data.Path());
  return StartFormOn(data.Path(), home);
}

std::unique_ptr<TKeshForm> StartBuiltForm(const TTempFolder& home) {
  return StartFormOn(std::string(KESH_DATA_DIR) + "/", home);
}

namespace {
// A path as the platform's shell takes it, quoted.
std::string ShellPath(const std::string& path) {
  // The quotes keep a path with spaces in one piece, and make_preferred gives cmd backslashes, as
  // it can take a forward slash for the start of a switch.
  return "\"" + std::filesystem::absolute(path).make_preferred().string() + "\"";
}
} // namespace

int RunBuiltProgram(const std::string& name, const std::string& args, const std::string& outFile,
                    const std::string& errFile) {
#ifdef _WIN32
  const std::string program = std::string(KESH_BIN_DIR) + "/" + name + ".exe";
  const char* const nullDevice = "NUL";
#else
  const std::string program = std::string(KESH_BIN_DIR) + "/" + name;
  const char* const nullDevice = "/dev/null";
#endif
  const std::string out = outFile.empty() ? nullDevice : ShellPath(outFile);
  const std::string err = errFile.empty() ? nullDevice : ShellPath(errFile);
  // Only the paths are quoted. The shell splits and expands args, so callers must quote within it
  // themselves.
  std::string line = ShellPath(program) + " " + args + " >" + out + " 2>" + err;
#ifdef _WIN32
  // cmd /c drops the outermost quotes of a line that starts with one: these are the ones it drops.
  line = "\"" + line + "\"";
  return std::system(line.c_str());
#else
  const int status = std::system(line.c_str());
  // On POSIX std::system returns a wait status, not the exit code: on Linux exit code 3 arrives as
  // 768, and WEXITSTATUS turns it back into 3.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

} // namespace kesh_test
