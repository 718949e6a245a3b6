// The game started on its built data with the recording sound device, ticked frame by frame, for the
// intro and the spoken sequences.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/RecordingAudio.h"
#include "support/KeshFixture.h"

namespace sequence_test {

class TSequenceRig {
public:
  TSequenceRig() : form(kesh_test::MakeHeadlessForm()), S(form->S) {
    form->DataFolder = std::string(KESH_DATA_DIR) + "/";
    form->HomeFolder = home.Path();
    form->AllowMirror = false;
    form->Random.FixSeed(7);
    std::ostringstream err;
    EXPECT_TRUE(form->StartForm(err)) << err.str();
    audio = dynamic_cast<TRecordingAudio*>(form->KeshAudio.get());
    EXPECT_NE(audio, nullptr);
  }

  kesh_test::TTempFolder home;
  std::unique_ptr<TKeshForm> form;
  TKeshState& S;
  TRecordingAudio* audio = nullptr;

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) form->KeshTimerTimer();
  }
  // The Quit key goes down for one frame, then up again for the next.
  void PressQuit() {
    SetQuit(true);
    Tick();
    SetQuit(false);
  }
  void SetQuit(bool down) { kesh_test::Headless(*form).SetKey(form->KeshInput.Assigns[6], down); }

  // Starts a sequence the way its callers do.
  void StartSequence(int kind, int resume) {
    form->EndSequenceKind = kind;
    S.ResumeState = static_cast<TGameState>(resume);
    form->StartSequence();
  }
  // Ticks until the sequence has handed over; the number of frames it lasted.
  int RunSequence(int limit = 3000) {
    int frames = 0;
    while (S.GameState == gsSequence && frames < limit) {
      Tick();
      ++frames;
    }
    return frames;
  }

  // Image draws of the last frame from this list and image.
  std::vector<TDrawCall> Draws(const TOmegaImageList& list, int image) const {
    std::vector<TDrawCall> found;
    for (const TDrawCall& call : form->KeshScreen.LastFrame().calls)
      if (call.kind == TDrawCall::Kind::Image && call.list == list.Name() && call.image == image) found.push_back(call);
    return found;
  }
  // Plays of files whose name holds `part`, since the recording began.
  int Plays(const std::string& part) const {
    int n = 0;
    for (const TAudioEvent& e : audio->Events())
      n += e.kind == TAudioEventKind::Play && e.name.find(part) != std::string::npos;
    return n;
  }
  int Sprites(const std::string& name) const {
    int n = 0;
    for (const auto& sprite : form->Keshsprite.Sprites()) n += sprite->Name == name && !sprite->IsDead();
    return n;
  }
};

} // namespace sequence_test
