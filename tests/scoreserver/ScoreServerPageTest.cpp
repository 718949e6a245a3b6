// The list's web page in a real browser: headless Chromium reads it (rows checked in its DOM) and
// photographs it into the build tree's test artefacts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "support/KeshFixture.h"
#include "support/ScoreServerTool.h"

using namespace kesh_test;

namespace {
// Chromium as the tests run it: headless, quiet, a fresh profile; as root it needs --no-sandbox.
std::vector<std::string> Chromium(const TTempFolder& profile, std::vector<std::string> extra) {
  std::vector<std::string> args = {"timeout", "120", "chromium", "--headless=new", "--disable-gpu",
                                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                   "--no-first-run", "--user-data-dir=" + profile.Path() + "profile"};
  if (geteuid() == 0) args.push_back("--no-sandbox");
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The text of each table cell of one class, in page order.
std::vector<std::string> Cells(const std::string& dom, const std::string& cls) {
  std::vector<std::string> cells;
  const std::regex cell("<td class=\"" + cls + "\">([^<]*)</td>");
  for (auto it = std::sregex_iterator(dom.begin(), dom.end(), cell); it != std::sregex_iterator(); ++it)
    cells.push_back((*it)[1].str());
  return cells;
}
} // namespace

TEST(ScoreServerPage, ChromiumShowsTheListPagedAndSearched) {
  TScoreServerTool server({"--db", ":memory:", "--upload-rate", "0", "--list-rate", "0"});
  ASSERT_GT(server.Port(), 0);
  for (int i = 1; i <= 25; ++i) Get(server.Port(), UploadTarget("PLAYER" + std::to_string(i), i * 100, "GG", 7919));
  Get(server.Port(), UploadTarget("<i>Zo\xC3\xAB</i>", 5000, "caf\xC3\xA9 & co", 7919));
  const std::string base = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
  TTempFolder profile;

  std::string dom, err;
  ASSERT_EQ(RunProgram(Chromium(profile, {"--dump-dom", base}), &dom, &err), 0) << err;
  const std::vector<std::string> names = Cells(dom, "name");
  ASSERT_EQ(names.size(), 20u) << dom;
  EXPECT_EQ(names[0], "&lt;i&gt;Zo\xC3\xAB&lt;/i&gt;") << "escaped, and read as UTF-8";
  EXPECT_EQ(names[1], "PLAYER25");
  EXPECT_EQ(names[19], "PLAYER7");
  EXPECT_EQ(Cells(dom, "statement")[0], "caf\xC3\xA9 &amp; co");
  EXPECT_EQ(Cells(dom, "place")[19], "20");
  EXPECT_EQ(dom.find("<script"), std::string::npos);
  EXPECT_NE(dom.find("Page 1 of 2"), std::string::npos);
  EXPECT_NE(dom.find("href=\"/?page=2\""), std::string::npos);

  ASSERT_EQ(RunProgram(Chromium(profile, {"--dump-dom", base + "?page=2"}), &dom, &err), 0) << err;
  EXPECT_EQ(Cells(dom, "name"), (std::vector<std::string>{"PLAYER6", "PLAYER5", "PLAYER4", "PLAYER3", "PLAYER2", "PLAYER1"}));
  EXPECT_EQ(Cells(dom, "place")[0], "21");

  // The search form sends ?name=; the places stay those of the whole list.
  ASSERT_EQ(RunProgram(Chromium(profile, {"--dump-dom", base + "?name=player2"}), &dom, &err), 0) << err;
  EXPECT_EQ(Cells(dom, "name"), (std::vector<std::string>{"PLAYER25", "PLAYER24", "PLAYER23", "PLAYER22", "PLAYER21",
                                                          "PLAYER20", "PLAYER2"}));
  EXPECT_EQ(Cells(dom, "place")[0], "2");
  EXPECT_NE(dom.find("value=\"player2\""), std::string::npos);

  // The picture, kept in the build tree for a person to look at.
  const std::filesystem::path artefacts = std::filesystem::path(KESH_BIN_DIR).parent_path() / "test-artefacts";
  std::filesystem::create_directories(artefacts);
  const std::string shot = (artefacts / "scoreserver-page.png").string();
  std::filesystem::remove(shot);
  ASSERT_EQ(RunProgram(Chromium(profile, {"--screenshot=" + shot, "--window-size=900,1000", "--hide-scrollbars", base}),
                       nullptr, &err),
            0)
      << err;
  std::ifstream png(shot, std::ios::binary);
  char header[24] = {};
  png.read(header, sizeof header);
  ASSERT_EQ(std::string(header + 1, 3), "PNG");
  const auto be32 = [&](int at) {
    const auto* b = reinterpret_cast<const unsigned char*>(header + at);
    return b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3];
  };
  EXPECT_EQ(be32(16), 900);
  EXPECT_EQ(be32(20), 1000);
  EXPECT_GT(std::filesystem::file_size(shot), 20000u) << "a page with its rows, not a blank";
}
