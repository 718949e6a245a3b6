// The play harness: fixture stages in the binary formats, a headless form with a recording sound list.
#include "PlayHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/AudioFixture.h"

namespace play_test {
namespace {

// Builds fixture stages as little-endian files in a temporary data folder and runs a headless form
// on them. Start writes the files and passes on to StartBuilt, which loads the stage and puts the
// form into play. From there Hold sets key states on the backend, Tick calls the form's timer once
// per frame, and the tests read results back from the recorded audio events and the draw calls of
// the last frame.
void WriteI32(std::ofstream& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  const char bytes[4] = {static_cast<char>(u & 255), static_cast<char>((u >> 8) & 255),
                         static_cast<char>((u >> 16) & 255), static_cast<char>((u >> 24) & 255)};
  out.write(bytes, 4);
}

// Keys standing for the logical input bits in these tests (DirectInput codes).
struct TBitKey {
  std::uint32_t bit;
  int index; // entry of Assigns
  int dik;
};
// Hold works through this table alone, so a bit without an entry here can never be held.
constexpr TBitKey kBitKeys[] = {
    {inUp, 0, 200}, {inDown, 1, 208}, {inLeft, 2, 203}, {inRight, 3, 205},
    {inFire, 4, 29}, {inFire2, 5, 56}, {inQuit, 6, 1}, {inPause, 10, 25},
};

constexpr const char* kGlyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .:!?-";

} // namespace

// Folder and base path are joined without a separator, so the folder must end in one. Tiles go out
// in the vector's order x * 101 + y, column by column, four bytes each.
void TFixtureStage::Write(const std::string& folder, const std::string& basePath) const {
  const std::filesystem::path base = folder + basePath;
  std::filesystem::create_directories(base.parent_path());
  {
    std::ofstream lab(base.string() + ".lab", std::ios::binary);
    for (std::int32_t v : tiles) WriteI32(lab, v);
  }
  {
    std::ofstream fro(base.string() + ".fro", std::ios::binary);
    for (std::size_t i = 0; i < tiles.size(); ++i) WriteI32(fro, 0);
  }
  std::ofstream dor(base.string() + ".dor", std::ios::binary);
  // Twelve bytes per link: two zero integers, then four bytes with the link in the first.
  for (std::uint8_t link : links) {
    WriteI32(dor, 0);
    WriteI32(dor, 0);
    const char record[4] = {static_cast<char>(link), 0, 0, 0};
    dor.write(record, 4);
  }
}

TFixtureStage FloorStage() {
  TFixtureStage stage;
  stage.Row(10, 1, 20, 100);
  stage.Set(5, 9, 91);
  return stage;
}

// Members are initialised in declaration order, so form must stay declared before S and backend_,
// which refer into it.
TPlayHarness::TPlayHarness()
    : form(kesh_test::MakeHeadlessForm()), S(form->S), backend_(kesh_test::Headless(*form)) {
  EXPECT_TRUE(form->KeshScreen.Initialize());
  S.ProgramFolder = data.Path();
  form->DataFolder = data.Path();
  form->AllowMirror = false;
  form->Random.FixSeed(1); // the tests hold for any seed; a fixed one makes a failure repeat
  form->KeshBMPfont.Bind(&form->ImageListFont, 0, kGlyphs, "KeshBMPfont");
  form->ScoreFont.Bind(&form->ImageListFont, 1, kGlyphs, "ScoreFont");
  for (const TBitKey& key : kBitKeys) form->KeshInput.Assigns[static_cast<std::size_t>(key.index)] = key.dik;

  auto recorder = std::make_unique<TRecordingAudio>();
  // The form takes ownership in the move below; this plain pointer is valid only while the form
  // keeps the recorder.
  audio = recorder.get();
  form->KeshAudio = std::move(recorder);
  form->Keshsound.Initialize(*form->KeshAudio);
  form->Keshsound.AddAudioPath({"0", apt3D, true, 64});
  // One file per item, so that the recording names the item that played.
  const std::vector<std::uint8_t> wave = kesh_test::WaveBytes(1.0);
  std::filesystem::create_directories(data.Path() + "wav");
  // Sounds searches the same 49 indexes, so the two loops must change together.
  for (int i = 0; i < 49; ++i) {
    const std::string file = data.Path() + "wav/" + std::to_string(i) + ".wav";
    kesh_test::WriteBytes(file, wave);
    form->Keshsound.Add("sound" + std::to_string(i), file).Load();
  }
}

// Index 2 is the bonus stage and has its own name, so the later indexes are not raised by one.
// Environment 3 with index 0 gives Kesh_41, index 1 gives Kesh_42 and index 3 gives Kesh_43, while
// index 2 gives Kesh_Bonus_4.
TPlayer& TPlayHarness::Start(const TFixtureStage& stage, int environment, int stageIndex) {
  const std::string base = std::string("Level/Kesh_") +
                           (stageIndex == 2 ? "Bonus_" + std::to_string(environment + 1)
                                            : std::to_string(environment + 1) +
                                                  std::to_string(stageIndex < 2 ? stageIndex + 1 : stageIndex));
  stage.Write(data.Path(), base);
  return StartBuilt(environment, stageIndex);
}

TPlayer& TPlayHarness::StartBuilt(int environment, int stageIndex) {
  form->NewGame();
  S.NextEnvironment = static_cast<std::uint8_t>(environment);
  S.NextStageIndex = static_cast<std::uint8_t>(stageIndex);
  form->StartStage();
  EXPECT_EQ(S.GameState, 4) << "the stage did not start";
  // What the stage map does when it hands over to play.
  S.Environment = S.NextEnvironment;
  S.StageIndex = S.NextStageIndex;
  S.ScreenTimer = 0;
  S.GameState = gsPlay;
  return P();
}

// Returns at once when the door is already shut, and also stops if the player disappears; there is
// no limit on the frames.
void TPlayHarness::WaitForDoor() {
  while (S.Player && S.Player->DoorTimer > 0) Tick();
}

// Sets every key of the table down or up, so each call replaces the previous one and 0 releases
// them all.
void TPlayHarness::Hold(std::uint32_t bits) {
  for (const TBitKey& key : kBitKeys) backend_.SetKey(key.dik, (bits & key.bit) != 0);
}

void TPlayHarness::Tick(int frames) {
  for (int i = 0; i < frames; ++i) form->KeshTimerTimer();
}

// The release comes after the last tick, so the game sees it only on the next one.
void TPlayHarness::Press(std::uint32_t bits, int frames) {
  Hold(bits);
  Tick(frames);
  Hold(0);
}

bool TPlayHarness::WalkTo(int x, int maxFrames) { return Walker().WalkTo(x, maxFrames); }

// Both callbacks capture this harness, so the walker must not outlive it.
TRouteWalker TPlayHarness::Walker() {
  return TRouteWalker(*form, [this](std::uint32_t bits) { Hold(bits); }, [this] { Tick(); });
}

// Events carry file names, which map back to one index because each item was given its own file.
// Plays with a negative voice are left out, and repeated plays appear repeatedly, in order.
std::vector<int> TPlayHarness::Sounds() const {
  std::vector<int> played;
  for (const TAudioEvent& e : audio->Events()) {
    if (e.kind != TAudioEventKind::Play || e.voice < 0) continue;
    for (int i = 0; i < 49; ++i)
      if (e.name == form->Keshsound.SoundList[static_cast<std::size_t>(i)].FileName) played.push_back(i);
  }
  return played;
}

bool TPlayHarness::Played(int sound) const {
  for (int s : Sounds())
    if (s == sound) return true;
  return false;
}

std::vector<TDrawCall> TPlayHarness::Texts(const std::string& text) const {
  std::vector<TDrawCall> found;
  for (const TDrawCall& call : LastFrame().calls)
    if (call.kind == TDrawCall::Kind::Text && call.text == text) found.push_back(call);
  return found;
}

} // namespace play_test
