// Shared test helpers: headless forms, temporary folders, fixture image lists.
#include "support/KeshFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ImageListFile.h"
#include "support/AudioFixture.h"

namespace kesh_test {

TTempFolder::TTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kesh-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern + "/";
}

TTempFolder::~TTempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TTempFolder::WriteFile(const std::string& relative, const std::string& text) const {
  const std::filesystem::path file = path_ + relative;
  std::filesystem::create_directories(file.parent_path());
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

} // namespace kesh_test
