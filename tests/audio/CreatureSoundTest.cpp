// Creature sounds: the code table, placement around the listener, the hearing range, one at a time.
#include <gtest/gtest.h>

#include "audio/AudioRig.h"
#include "play/Player.h"

using kesh_test::TAudioForm;

namespace {

struct TCodeCase {
  int code;
  const char* file; // nullptr: silent
};

// A sample of the codes, with silent ones among them. Codes 16 and 17 share a file, which is why
// the loop below has to let each sound end before the next call.
const TCodeCase kCodeCases[] = {
    {0, "wav/KV_Kobold.wav"},      {1, "wav/KV_bear.wav"},       {2, "wav/KV_Frogbig.wav"},
    {3, "wav/KV_Frogsmall.wav"},   {4, "wav/KV_magic.wav"},      {5, nullptr},
    {6, "wav/KV_rathit.wav"},      {10, "wav/KV_implosion.wav"}, {16, "wav/KV_chainsaw.wav"},
    {17, "wav/KV_chainsaw.wav"},   {21, "wav/KV_Fireball.wav"},  {25, "wav/KV_klirr.wav"},
    {35, "wav/KV_schepper.wav"},   {36, "wav/KV_Bat.wav"},       {45, nullptr},
    {50, "wav/KV_Vogel.wav"},      {51, "wav/KV_Fly.wav"},       {54, "wav/KV_SteinieUP.wav"},
    {55, "wav/KV_SteinieDown.wav"}, {62, "wav/KV_Scorpion.wav"}, {63, nullptr},
    {70, "wav/KV_drop.wav"},       {71, "wav/KV_rumpel.wav"},    {254, nullptr},
    {255, "wav/KV_splatter.wav"},
};

} // namespace

TEST(CreatureSounds, EachCodePlaysItsSound) {
  TAudioForm rig;
  for (const TCodeCase& c : kCodeCases) {
    // One second outlasts the half-second fixture sounds. Without it code 17 would find the
    // chainsaw of code 16 still playing and record nothing.
    rig.audio->Advance(1); // every earlier sound has ended
    rig.audio->ClearEvents();
    rig.form->play_animalwav(static_cast<std::uint8_t>(c.code), 0, 0);
    if (c.file)
      EXPECT_EQ(rig.Played(), std::vector<std::string>{c.file}) << "code " << c.code;
    else
      EXPECT_TRUE(rig.Played().empty()) << "code " << c.code;
  }
}

TEST(CreatureSounds, ArePlacedAroundTheListenerAndCutAtFourHundredPixels) {
  TAudioForm rig;
  rig.form->S.ScrollX = 1000; // without a player the camera listens
  rig.form->S.ScrollY = 2000;
  rig.form->S.SoundVolume = 80;
  TSoundListItem& kobold = rig.form->Keshsound.SoundList[14];

  // 399 pixels to the right, at 100 pixels to the unit, gives 3.99. The depth is 1 even for a
  // sound level with the listener.
  rig.form->play_animalwav(0, 1399, 2000);
  ASSERT_EQ(rig.Played().size(), 1u);
  EXPECT_FLOAT_EQ(kobold.SoundPositionX, 3.99f);
  EXPECT_FLOAT_EQ(kobold.SoundPositionY, 0);
  EXPECT_FLOAT_EQ(kobold.SoundPositionZ, 1);
  EXPECT_EQ(kobold.Volume, 80);
  EXPECT_EQ(rig.audio->Events()[0].mix, SpatialMix(3.99f, 0, 1, 80));
  EXPECT_LT(rig.audio->Events()[0].mix.left, rig.audio->Events()[0].mix.right) << "heard from the right";

  // A sound still playing would make the calls below silent for the wrong reason, so it is stopped
  // first; clearing the events then drops both its Play and its Stop.
  kobold.Stop();
  rig.audio->ClearEvents();
  // Exactly 400 pixels away on each of the four sides: the limit itself is already out of hearing.
  for (auto [x, y] : {std::pair{1400, 2000}, {600, 2000}, {1000, 2400}, {1000, 1600}}) {
    rig.form->play_animalwav(0, x, y);
    EXPECT_TRUE(rig.Played().empty()) << x << ", " << y;
  }
  // 399 pixels off on both axes is about 564 in a straight line and is still heard, so the range
  // is a square tested axis by axis, not a circle.
  rig.form->play_animalwav(0, 601, 1601);
  EXPECT_EQ(rig.Played().size(), 1u);
  EXPECT_FLOAT_EQ(kobold.SoundPositionX, -3.99f);
  EXPECT_FLOAT_EQ(kobold.SoundPositionY, -3.99f);
}

TEST(CreatureSounds, ThePlayerIsTheListenerWhenThereIsOne) {
  TAudioForm rig;
  rig.form->S.ScrollX = 5000; // the camera is ignored while a player exists
  TPlayer* player = rig.form->Keshsprite.Create<TPlayer>(0, *rig.form);
  rig.form->S.Player = player;
  // The listening point lies 260 pixels past PosX and PosY: 740 + 260 = 1000 and 1740 + 260 =
  // 2000.
  player->PosX = 740; // the player's world top-left is (1000, 2000)
  player->PosY = 1740;
  // From the player this is 250 right and 100 up, giving 2.5 and -1.0. From the camera at 5000 it
  // would be far out of range and silent.
  rig.form->play_animalwav(50, 1250, 1900);
  ASSERT_EQ(rig.Played(), std::vector<std::string>{"wav/KV_Vogel.wav"});
  EXPECT_FLOAT_EQ(rig.form->Keshsound.SoundList[16].SoundPositionX, 2.5f);
  EXPECT_FLOAT_EQ(rig.form->Keshsound.SoundList[16].SoundPositionY, -1.0f);
  rig.form->play_animalwav(51, 1400, 2000);
  // The events were not cleared, so the count of 1 is still the bird from the call before.
  EXPECT_EQ(rig.Played().size(), 1u) << "400 pixels to the right of the player is out of hearing";
  rig.form->S.Player = nullptr;
}

// Playing an item directly starts it over, so the check for a sound already under way has to be
// made in play_animalwav.
TEST(CreatureSounds, ASecondCallFindsTheSoundPlaying) {
  TAudioForm rig;
  rig.form->play_animalwav(0, 10, 0);
  // Had this call gone through, the position would have become -0.1.
  rig.form->play_animalwav(0, -10, 0); // the second goblin of the frame
  EXPECT_EQ(rig.Played(), std::vector<std::string>{"wav/KV_Kobold.wav"});
  EXPECT_FLOAT_EQ(rig.form->Keshsound.SoundList[14].SoundPositionX, 0.1f) << "the first call's place stays";

  rig.form->play_animalwav(255, 0, 0);
  rig.audio->Advance(0.2);
  rig.form->play_animalwav(255, 0, 0); // a death during a playing splatter
  EXPECT_EQ(rig.Played().size(), 2u);
  // 0.2 + 0.4 is 0.6 s, so the goblin and the splatter are both over and the next two calls each
  // add one: 2 + 2 = 4.
  rig.audio->Advance(0.4); // the fixture sounds last half a second
  rig.form->play_animalwav(255, 0, 0);
  rig.form->play_animalwav(0, 0, 0);
  EXPECT_EQ(rig.Played().size(), 4u);
}

TEST(CreatureSounds, SoundVolumeZeroSilencesThem) {
  TAudioForm rig;
  rig.form->S.SoundVolume = 0;
  rig.form->play_animalwav(1, 50, 50);
  // At volume zero the sound is still started, with a gain of 0, and not skipped.
  ASSERT_EQ(rig.audio->Events().size(), 1u);
  EXPECT_FLOAT_EQ(rig.audio->Events()[0].mix.gain, 0);
}
