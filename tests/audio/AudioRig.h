// A headless form with the game's sound, music and speech lists open on fixture files and a
// recording backend whose clock the test moves.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingAudio.h"
#include "support/AudioFixture.h"
#include "support/KeshFixture.h"

namespace kesh_test {

struct TAudioForm {
  TTempFolder data;
  std::unique_ptr<TKeshForm> form = MakeHeadlessForm();
  TRecordingAudio* audio = nullptr;

  explicit TAudioForm(bool decodesMp3 = true) {
    WriteFixtureAudio(data.Path());
    auto recorder = std::make_unique<TRecordingAudio>();
    recorder->SetDecodesMp3(decodesMp3);
    audio = recorder.get();
    form->KeshAudio = std::move(recorder);
    form->DataFolder = data.Path();
    form->InitializeSound();
    form->InitializeMedia();
  }

  // Names of the files played since the last Clear, music and speech and effects alike.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const TAudioEvent& e : audio->Events())
      if (e.kind == TAudioEventKind::Play) names.push_back(Relative(e.name));
    return names;
  }
  std::vector<std::string> Stopped() const {
    std::vector<std::string> names;
    for (const TAudioEvent& e : audio->Events())
      if (e.kind == TAudioEventKind::Stop) names.push_back(Relative(e.name));
    return names;
  }
  // The music track playing now (0..7), or -1.
  int Track() const {
    for (std::size_t i = 0; i < form->KeshMultimedia.Media.size(); ++i)
      if (form->KeshMultimedia.Media[i].Playing()) return static_cast<int>(i);
    return -1;
  }
  std::string Relative(const std::string& path) const { return path.substr(data.Path().size()); }
};

} // namespace kesh_test
