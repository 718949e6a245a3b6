// The shared game state: the variables that several subsystems read and write, in one plain structure.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/GameState.h"

class TPlayer;

struct TKeshState {
  // Screen flow
  TGameState GameState = gsMenu;
  TGameState ResumeState = gsMenu;
  TGameState PreviousState = gsMenu;
  std::int32_t ScreenTimer = 0;
  std::uint8_t AnimPhase = 0;
  std::uint8_t FrameCounter = 0;
  std::uint8_t Pulse = 0;
  bool PulseFalling = false;

  // Stage and world
  std::uint8_t Environment = 0;
  std::uint8_t StageIndex = 0;
  std::uint8_t NextEnvironment = 0;
  std::uint8_t NextStageIndex = 0;
  std::uint8_t MapMaxX = 0, MapMaxY = 0;
  std::string StagePath;
  std::string StageCode;
  std::array<std::uint8_t, 3> StageTint{}; // red, green, blue
  std::int32_t ScrollX = 0, ScrollY = 0;
  std::int32_t PlayerDeltaX = 0, PlayerDeltaY = 0;
  std::int32_t SarcophagiLeft = 0;
  std::int32_t QuakeTimer = 0;
  // The running stage's clock while the overview map counts its own time in ScreenTimer.
  std::int32_t MapReturnTimer = 0;
  std::int32_t MonsterSerial = 0;
  TPlayer* Player = nullptr;

  // Random source: rolled at every stage start; demo playback reads it by frame.
  std::array<std::pair<std::uint8_t, std::uint8_t>, 3001> RandomTable{};
  std::int32_t FrameRandom = 0;
  std::int32_t FrameLot = 0;

  // Score and HUD
  std::int32_t CarriedScore = 0;
  std::int32_t FinalScore = 0;
  std::uint8_t HeartFlash = 0;
  std::uint8_t BulletFlash = 0, RocketFlash = 0;

  // Settings
  std::uint8_t GameSpeed = 0;
  std::uint8_t DetailLevel = 2;
  std::uint8_t MusicSetting = 0;
  std::uint8_t MusicVolume = 75;
  std::uint8_t SoundVolume = 100;
  std::int32_t InterfaceImage = 0;
  bool JoystickMode = false;
  // The pad has been pressed since it was connected: it is the pad in use, and pulling it pauses play.
  bool PadUsed = false;
  // "PauseOnFocusLoss": play pauses when the window loses the focus.
  bool PauseOnFocusLoss = true;
  bool OnlineSetting = true;
  std::uint8_t Brightness = 100;
  // Read from the configuration for the screen set-up at start-up.
  std::int32_t DriverSetting = 0;        // read and kept, used nowhere
  std::uint8_t ColourDepthSetting = 3;   // 0: 16 bits per pixel, else 32
  bool FullScreenSetting = true;
  bool VSyncSetting = false;
  bool ZBufferSetting = true;
  std::int32_t RenderModeSetting = 0;    // 0 hardware, 1 software, 2 reference; others hardware
  std::int32_t ScalingSetting = 0;       // "Scaling": 1 whole multiples of 800 x 600 only (sharp); others smooth
  // The online list's high-score server (section "ONLINE"); the multiplier must match the server's.
  std::string ScoreServerHost = "127.0.0.1";
  std::int32_t ScoreServerPort = 8080;
  std::int32_t UploadCheckMultiplier = 7919;
  std::int32_t ScoreServerTimeout = 10; // seconds for one request, connecting included

  // Front end and media
  std::string ProgramFolder;
  std::int32_t ErrorCount = 0; // exceptions of this run; the error log keeps the first 999
  bool MediaProblem = false;
  std::int32_t PageIndex = 0;
  std::uint8_t BrowseAnim = 0;

  // Demo
  bool DemoRecording = false;
  std::int32_t DemoFrame = 0;
  std::int32_t DemoLength = 3000;
};

// The shared variables the headless runner reports, by their names and in its order: the one list its
// state JSON is built from. A variable added above that a test or tool should see gets its line here.
template <class State, class Visit> void VisitReportedState(State& s, Visit&& visit) {
  visit("GameState", s.GameState);
  visit("ResumeState", s.ResumeState);
  visit("PreviousState", s.PreviousState);
  visit("ScreenTimer", s.ScreenTimer);
  visit("AnimPhase", s.AnimPhase);
  visit("FrameCounter", s.FrameCounter);
  visit("Pulse", s.Pulse);
  visit("PulseFalling", s.PulseFalling);
  visit("Environment", s.Environment);
  visit("StageIndex", s.StageIndex);
  visit("NextEnvironment", s.NextEnvironment);
  visit("NextStageIndex", s.NextStageIndex);
  visit("MapMaxX", s.MapMaxX);
  visit("MapMaxY", s.MapMaxY);
  visit("StagePath", s.StagePath);
  visit("StageCode", s.StageCode);
  visit("ScrollX", s.ScrollX);
  visit("ScrollY", s.ScrollY);
  visit("PlayerDeltaX", s.PlayerDeltaX);
  visit("PlayerDeltaY", s.PlayerDeltaY);
  visit("FrameRandom", s.FrameRandom);
  visit("FrameLot", s.FrameLot);
  visit("CarriedScore", s.CarriedScore);
  visit("FinalScore", s.FinalScore);
  visit("HeartFlash", s.HeartFlash);
  visit("BulletFlash", s.BulletFlash);
  visit("RocketFlash", s.RocketFlash);
  visit("QuakeTimer", s.QuakeTimer);
  visit("SarcophagiLeft", s.SarcophagiLeft);
  visit("MonsterSerial", s.MonsterSerial);
  visit("DemoFrame", s.DemoFrame);
  visit("DetailLevel", s.DetailLevel);
  visit("GameSpeed", s.GameSpeed);
  visit("MusicSetting", s.MusicSetting);
  visit("SoundVolume", s.SoundVolume);
  visit("MusicVolume", s.MusicVolume);
  visit("Brightness", s.Brightness);
  visit("JoystickMode", s.JoystickMode);
  visit("MediaProblem", s.MediaProblem);
  visit("ErrorCount", s.ErrorCount);
}
