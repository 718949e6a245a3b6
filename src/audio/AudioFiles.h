// The game's audio files: the sound list, the music tracks and the speech clips, by index.
// The content generators write exactly these files, so they read the names from here too.
#pragma once
#include <array>

#include "core/SoundIndex.h"

struct TAudioFile {
  const char* name; // the item's name in its list (two sounds share "Groovy"; items go by index)
  const char* file; // relative to the data folder
};

inline constexpr std::array<TAudioFile, 49> kSoundFiles{{
    {"Magic", "wav\\KV_magic.wav"},           {"Hit", "wav\\KV_hit.wav"},
    {"Klettern", "wav\\Kv_kletter2.wav"},     {"Schuss", "wav\\KV_schuss.wav"},
    {"Sprung", "wav\\KV_sprung.wav"},         {"Fire", "wav\\KV_fire.wav"},
    {"Groovy", "wav\\kv_groovy.wav"},         {"kletter2", "wav\\KV_kletter1.wav"},
    {"loadclip", "wav\\KV_loadclip.wav"},     {"rocket", "wav\\KV_bottlerocket.wav"},
    {"implosion", "wav\\KV_implosion.wav"},   {"Bearhit", "wav\\KV_Bearhit.wav"},
    {"Bear", "wav\\KV_bear.wav"},             {"Koboldhit", "wav\\KV_Koboldhit.wav"},
    {"Kobold", "wav\\KV_Kobold.wav"},         {"Vogelhit", "wav\\KV_Vogelhit.wav"},
    {"Vogel", "wav\\KV_Vogel.wav"},           {"SteinieUP", "wav\\KV_SteinieUP.wav"},
    {"SteinieDown", "wav\\KV_SteinieDown.wav"}, {"Energy", "wav\\KV_Energy.wav"},
    {"Dead", "wav\\KV_Dead.wav"},             {"Fireball", "wav\\KV_Fireball.wav"},
    {"Frogsmall", "wav\\KV_Frogsmall.wav"},   {"Frogbig", "wav\\KV_Frogbig.wav"},
    {"Biene", "wav\\KV_Fly.wav"},             {"klirr", "wav\\KV_klirr.wav"},
    {"click", "wav\\KV_click.wav"},           {"Bat", "wav\\KV_Bat.wav"},
    {"crystal", "wav\\KV_crystal.wav"},       {"Rumpel", "wav\\KV_rumpel.wav"},
    {"Slurp", "wav\\KV_slurp.wav"},           {"Blub", "wav\\KV_blub.wav"},
    {"Lock", "wav\\KV_lock.wav"},             {"Mach", "wav\\KV_mach.wav"},
    {"Switch", "wav\\KV_switch.wav"},         {"Schepper", "wav\\KV_schepper.wav"},
    {"Ammo", "wav\\KV_ammo.wav"},             {"Map", "wav\\KV_Rocket.wav"},
    {"Splatter", "wav\\KV_splatter.wav"},     {"ScorpionHit", "wav\\KV_ScorpionHit.wav"},
    {"Scorpion", "wav\\KV_Scorpion.wav"},     {"Groovy", "wav\\KV_possible.wav"},
    {"Beep", "wav\\KV_beep.wav"},             {"Drop", "wav\\KV_drop.wav"},
    {"Chainsaw", "wav\\KV_chainsaw.wav"},     {"Rat", "wav\\KV_rat.wav"},
    {"Rathit", "wav\\KV_rathit.wav"},         {"Boooo", "wav\\KV_boooo.wav"},
    {"Step", "wav\\KV_Step.wav"},
}};

static_assert(sndCount == kSoundFiles.size());

inline constexpr std::array<TAudioFile, 8> kMusicFiles{{
    {"Media1", "musix\\Kesh01.mux"}, // intro and spoken sequences
    {"Media2", "musix\\Kesh02.mux"}, // main menu and score table
    {"Media3", "musix\\Kesh03.mux"}, // play, one of four
    {"Media4", "musix\\Kesh04.mux"},
    {"Media5", "musix\\Kesh05.mux"},
    {"Media6", "musix\\Kesh06.mux"},
    {"Media7", "musix\\Kesh07.mux"}, // game over
    {"Media8", "musix\\Kesh08.mux"}, // the screens leading into play
}};

inline constexpr std::array<TAudioFile, 11> kSpeechFiles{{
    {"Anfangsdemo", "wav\\kvd_keshdemo.sqa"}, // the sequence after the intro
    {"Seq1", "wav\\kvd_keshseq1.sqa"},        // after environments 1, 3, 5, 7
    {"Seq2", "wav\\kvd_keshseq2.sqa"},        // after environments 2, 4, 6
    {"Ende", "wav\\kvd_keshend.sqa"},         // after the last environment
    {"Beatit", "wav\\kvs_beatit.sqa"},
    {"Die", "wav\\kvs_die.sqa"},
    {"eat this", "wav\\kvs_eatthis.sqa"},
    {"Here i am ", "wav\\kvs_hereiam.sqa"},
    {"I wonder", "wav\\kvs_hmiwonder.sqa"},
    {"Jones", "wav\\kvs_jones.sqa"},
    {"Out of my way", "wav\\kvs_outofmyway.sqa"},
}};
