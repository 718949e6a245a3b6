// Start-up and shutdown of the form: folders, configuration, screen, image lists, then the frame timer.
#include <filesystem>
#include <fstream>
#include <ostream>

#include "core/MissingAsset.h"
#include "engine/ImageListCipher.h"
#include "engine/FreedMemory.h"
#include "engine/ProgramFolder.h"
#include "form/KeshForm.h"

namespace {

// The image lists and their files, in loading order.
struct TImageListFile {
  TOmegaImageList TKeshForm::*list;
  const char* file;
};
constexpr TImageListFile kImageListFiles[] = {
    {&TKeshForm::Imagelistmenu, "grafix\\imagelistmenu.oil"},
    {&TKeshForm::ImagelistDemo, "grafix\\imagelistdemo.oil"},
    {&TKeshForm::ImageListFont, "grafix\\imagelistfont.oil"},
    {&TKeshForm::Imagelistwall, "grafix\\imagelistwall.oil"},
    {&TKeshForm::ImageListMan, "grafix\\imagelistman.oil"},
    {&TKeshForm::Imagelistmonster, "grafix\\imagelistmonster.oil"},
    {&TKeshForm::Imagelistkarten, "grafix\\imagelistkarten.oil"},
    {&TKeshForm::Imagelistvorder, "grafix\\imagelistvorder.oil"},
    {&TKeshForm::ImageListInterface, "grafix\\imagelistinterface.oil"},
};

// The emblem the window shows, one of the desktop icons painted with the content (64 px: sharp in task
// switchers, scaled down for title bars).
constexpr const char* kWindowIcon = "icons\\keshvale-64.png";

// Glyph cells of the three bitmap fonts, in the order of their images.
constexpr const char* kLetterGlyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ/0123456789+\"*!?:@.,-&_   ";
constexpr const char* kScoreGlyphs = "0123456789_";
constexpr const char* kStageGlyphs = "0123456789";
} // namespace

std::string TKeshForm::AssetPath(std::string_view relative) const {
  std::string path = WithTrailingSeparator(DataFolder);
  for (char c : relative) path += c == '\\' ? '/' : c;
  return path;
}

std::string TKeshForm::RequireAsset(std::string_view relative) const {
  std::string path = AssetPath(relative);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || !std::ifstream(path, std::ios::binary))
    throw EMissingAsset(path);
  return path;
}

void TKeshForm::DescrambleImageList(std::vector<std::uint8_t>& stream) {
  imagelist_cipher::Descramble(stream);
}

bool TKeshForm::StartForm(std::ostream& err) {
  try {
    FormCreate();
    FormShow();
    return true;
  } catch (const std::exception& e) {
    LogException(e.what());
    if (ErrorEcho != &err) err << "keshvale: cannot start: " << e.what() << '\n'; // else told already
    return false;
  }
}

void TKeshForm::FormCreate() {
  S.ErrorCount = 0;
  S.DemoLength = 3000;
  S.DemoRecording = false;
  // An installed game keeps its files in the user's folder; a build or unzipped one beside itself.
  const TFolderChoice folders = ChooseProgramFolder(
      {ExecutableFolder(), HomeFolder, DataFolder, "grafix", "../share/keshvale",
       [] { return PreferenceFolder("Keshvale"); }, nullptr});
  S.ProgramFolder = folders.programFolder;
  DataFolder = folders.dataFolder;
  ProgramFolderReason = folders.reason;
  ReadConfiguration();
  if (FullScreenOverride) S.FullScreenSetting = *FullScreenOverride;
  // Full screen needs no border of its own: the screen's FullScreen (set in FormShow) decides.

  KeshFader1.FromColor = OmegaColor(0, 0, 0, 0);
  KeshFader1.ToColor = OmegaColor(0, 0, 0, 255);
  KeshFader1.FadeSpeed = 2;
  KeshFader1.MirrorFade = KeshFader1.LoopFade = false;
  KeshFader2.FromColor = OmegaColor(0, 0, 0, 255);
  KeshFader2.ToColor = OmegaColor(0, 0, 0, 0);
  KeshFader2.FadeSpeed = 1;
  KeshFader2.MirrorFade = KeshFader2.LoopFade = false;
}

void TKeshForm::FormShow() {
  // The options as the player left them (100, 75 and 100 until he first changes them).
  S.SoundVolume = static_cast<std::uint8_t>(StartSettings[setSoundVolume]);
  S.MusicVolume = static_cast<std::uint8_t>(StartSettings[setMusicVolume]);
  S.Brightness = static_cast<std::uint8_t>(StartSettings[setBrightness]);
  KeshScreen.Red = KeshScreen.Green = KeshScreen.Blue = static_cast<std::uint8_t>(S.Brightness + 155);
  S.JoystickMode = StartSettings[setJoystick] != 0;

  KeshTimer.MaxFPS = 60;
  KeshTimer.MinFPS = 50;
  KeshTimer.TargetFPS = 55;

  KeshScreen.FullScreen = S.FullScreenSetting;
  KeshScreen.Bpp = S.ColourDepthSetting == 0 ? 16 : 32;
  KeshScreen.Width = 800;
  KeshScreen.Height = 600;
  const std::int32_t mode = S.RenderModeSetting;
  KeshScreen.RenderMode = (mode == 1 || mode == 2) ? mode : 0;
  KeshScreen.VSync = S.VSyncSetting;
  KeshScreen.ZBuffer = S.ZBufferSetting;
  KeshScreen.WholeMultiples = S.ScalingSetting == 1;
  KeshScreen.IconFile = AssetPath(kWindowIcon);
  KeshScreen.ControllerMappingFiles = ControllerMappingFiles();
  if (StartSettings[setWindowWidth] > 0)
    KeshScreen.WindowPlace = TWindowPlace{StartSettings[setWindowLeft], StartSettings[setWindowTop],
                                          StartSettings[setWindowWidth], StartSettings[setWindowHeight]};
  // The lists are read and decoded while the window and renderer are made, which takes about as long.
  for (const TImageListFile& f : kImageListFiles) {
    TOmegaImageList& list = this->*f.list;
    list.StreamHook = &TKeshForm::DescrambleImageList;
    // In the window each picture is held once, on the renderer; headless runs keep theirs for captures.
    list.KeepPixels = KeshScreen.Backend().Headless();
    list.StartLoad(AssetPath(f.file));
  }
  if (!KeshScreen.Initialize()) throw std::runtime_error("the screen could not be created");

  for (const TImageListFile& f : kImageListFiles) {
    TOmegaImageList& list = this->*f.list;
    const std::string path = RequireAsset(f.file);
    std::string error;
    // A corrupt list stays empty and start-up goes on; its draws then count as missing.
    if (!list.FinishLoad(&error))
      LogException(path + ": The stream could not be loaded, either it is corrupt or encrypted! (" +
                   error + ")");
    list.UploadAll();
  }
  ReleaseFreedMemory(); // what the decoders took and gave back
  KeshBMPfont.Bind(&ImageListFont, 0, kLetterGlyphs, "KeshBMPfont");
  KeshStageFont.Bind(&ImageListFont, 2, kStageGlyphs, "KeshStageFont");
  ScoreFont.Bind(&ImageListFont, 1, kScoreGlyphs, "ScoreFont");
  for (TOmegaBitmapFont* font : {&KeshBMPfont, &KeshStageFont, &ScoreFont}) font->DarkUnderlay = true;

  InitializeSound(); // a missing sound file ends start-up like a missing image list
  try {
    InitializeMedia();
  } catch (const std::exception&) {
    S.MediaProblem = true; // the menu warns; the game goes on without music and speech
  }
  try {
    LoadHighScores();
  } catch (const std::exception& e) {
    LogException(e.what()); // the table stays empty and is written at the first save
  }

  KeshTimer.Enabled = true;
  BuildMenuPages();
  KeshScreen.BeforePresent = [this] { DrawSaveNotice(); };

  S.ScreenTimer = 1000;
  S.GameState = gsIntro;
  PlayMusic(true);
}

void TKeshForm::FormClose() {
  KeshTimer.Enabled = false;
  SaveConfiguration(); // the window's place and full screen as the player leaves them
}

void TKeshForm::ButtonQuitClick() { CloseRequested = true; }

void TKeshForm::ButtonMiniClick() {
  OnRestore = [this] { Restore(); };
  KeshScreen.Backend().Minimize();
}

void TKeshForm::Restore() { KeshScreen.RestoreDevice(); }

void TKeshForm::HandleWindowEvents() {
  TBackend& window = KeshScreen.Backend();
  window.PumpEvents();
  if (window.TakeRestored() && OnRestore) RunGuarded(OnRestore);
}
