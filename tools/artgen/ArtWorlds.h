// The eight environments as the art sees them: materials, accents and glow colours, one row each.
#pragma once
#include "artgen/ArtKit.h"

struct TArtWorld {
  const char* name;
  artkit::TRgb stone;   // main wall material
  artkit::TRgb mortar;  // joints and crevices
  artkit::TRgb accent;  // moss, veins, trim
  artkit::TRgb glow;    // additive light of the environment
};

inline constexpr TArtWorld kArtWorlds[8] = {
    {"mossy ruins", artkit::Rgb(0x8C9284), artkit::Rgb(0x3C4236), artkit::Rgb(0x5E9A34), artkit::Rgb(0x9CFF70)},
    {"rose granite halls", artkit::Rgb(0xC89298), artkit::Rgb(0x5A3A40), artkit::Rgb(0xF4D8DC), artkit::Rgb(0xFF9CC8)},
    {"red clay caves", artkit::Rgb(0xA8563C), artkit::Rgb(0x4A2216), artkit::Rgb(0xD88A5C), artkit::Rgb(0xFF7A40)},
    {"sandstone tombs", artkit::Rgb(0xD4B070), artkit::Rgb(0x6E5430), artkit::Rgb(0x9A7440), artkit::Rgb(0xFFD060)},
    {"purple crystal mines", artkit::Rgb(0x5E4A72), artkit::Rgb(0x241A30), artkit::Rgb(0xC890FF), artkit::Rgb(0xB070FF)},
    {"temple of fire", artkit::Rgb(0x4A3A36), artkit::Rgb(0x1C1210), artkit::Rgb(0xFF7A1E), artkit::Rgb(0xFF5A10)},
    {"jurassic jungle", artkit::Rgb(0x7A6A48), artkit::Rgb(0x30281A), artkit::Rgb(0x4C8A2A), artkit::Rgb(0xD8F040)},
    {"turquoise citadel", artkit::Rgb(0x3AA8A0), artkit::Rgb(0x124440), artkit::Rgb(0xE8C860), artkit::Rgb(0x50FFE0)},
};
