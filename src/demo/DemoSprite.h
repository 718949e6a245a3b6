// TDemoSprite: the two figures of the spoken sequences, and the script of picture changes they follow.
#pragma once
#include <cstdint>
#include <span>

#include "engine/OmegaSprite.h"

class TKeshForm;

// At sequence frame `frame` both figures take these pictures and restart their animations.
struct TPictureChange {
  std::uint8_t companion; // image of ImagelistDemo
  std::uint8_t man;       // image of ImageListMan
  std::int32_t frame;
};

// One spoken sequence: its picture changes in frame order, its dialogue and its last frame.
struct TSequenceKind {
  std::span<const TPictureChange> changes;
  int speechClip; // of KeshSpeech, started at SpeechFrame
  std::int32_t endFrame;
};

// The sequence of EndSequenceKind `kind`, or null for a value that names none.
const TSequenceKind* SequenceKindOf(std::int32_t kind);

constexpr std::int32_t SpeechFrame = 300; // the figures have just met
constexpr std::int32_t LongestSequence = 2451;
// The pictures of the figures walking in or off.
constexpr std::uint8_t WalkingCompanion = 2, WalkingMan = 0;

class TDemoSprite : public TSprite {
public:
  TDemoSprite(TOmegaSprite* engine, TKeshForm& form);

  std::uint8_t DemoFacing = 3; // 2 facing right (drawn mirrored), 3 facing left
  std::uint8_t DemoRole = 0;   // 0 the adventurer (ImageListMan), 1 the companion (ImagelistDemo)

  void DoMove(float moveCount) override;
  void DoDraw() override;

private:
  // The frame's picture change and the dialogue's start: once per frame, whichever figure comes first.
  void FollowScript(std::int32_t t);
  TKeshForm& form_;
};
