// State JSON: the shared variables of the game core, the frame timer and the screen's missing draws.
#include "core/KeshForm.h"
#include "sim/StateJson.h"

void WriteCoreState(TKeshForm& form, TJsonWriter& json, const TStateOptions& options) {
  const TKeshState& s = form.S;
  json.Field("Tick", options.tick);
  json.Field("GameState", static_cast<int>(s.GameState));
  json.Field("ResumeState", static_cast<int>(s.ResumeState));
  json.Field("PreviousState", static_cast<int>(s.PreviousState));
  json.Field("ScreenTimer", s.ScreenTimer);
  json.Field("AnimPhase", s.AnimPhase);
  json.Field("FrameCounter", s.FrameCounter);
  json.Field("Pulse", s.Pulse);
  json.Field("PulseFalling", s.PulseFalling);
  json.Field("Environment", s.Environment);
  json.Field("StageIndex", s.StageIndex);
  json.Field("NextEnvironment", s.NextEnvironment);
  json.Field("NextStageIndex", s.NextStageIndex);
  json.Field("MapMaxX", s.MapMaxX);
  json.Field("MapMaxY", s.MapMaxY);
  json.Field("StagePath", s.StagePath);
  json.Field("StageCode", s.StageCode);
  json.Field("ScrollX", s.ScrollX);
  json.Field("ScrollY", s.ScrollY);
  json.Field("PlayerDeltaX", s.PlayerDeltaX);
  json.Field("PlayerDeltaY", s.PlayerDeltaY);
  json.Field("FrameRandom", s.FrameRandom);
  json.Field("FrameLot", s.FrameLot);
  json.Field("CarriedScore", s.CarriedScore);
  json.Field("FinalScore", s.FinalScore);
  json.Field("HeartFlash", s.HeartFlash);
  json.Field("BulletFlash", s.BulletFlash);
  json.Field("RocketFlash", s.RocketFlash);
  json.Field("QuakeTimer", s.QuakeTimer);
  json.Field("SarcophagiLeft", s.SarcophagiLeft);
  json.Field("MonsterSerial", s.MonsterSerial);
  json.Field("DemoFrame", s.DemoFrame);
  json.Field("DetailLevel", s.DetailLevel);
  json.Field("GameSpeed", s.GameSpeed);
  json.Field("MusicSetting", s.MusicSetting);
  json.Field("SoundVolume", s.SoundVolume);
  json.Field("MusicVolume", s.MusicVolume);
  json.Field("Brightness", s.Brightness);
  json.Field("JoystickMode", s.JoystickMode);
  json.Field("MediaProblem", s.MediaProblem);
  json.Field("ErrorCount", s.ErrorCount);
  json.Field("TargetFPS", form.KeshTimer.TargetFPS);
  json.Field("MinFPS", form.KeshTimer.MinFPS);
  json.Field("MaxFPS", form.KeshTimer.MaxFPS);
  json.Field("MissingDraws", form.KeshScreen.MissingDraws());
}
