// Premultiplied drawing: src + dst * (1 - src alpha) blends ordinary draws (which carry their alpha) and additive
// ones (which carry none, so nothing below is dimmed) under one mode, so a GPU renderer can merge a run of draws
// from one texture into one call instead of breaking it at every change of mode.
#pragma once
#include "engine/OmegaTypes.h"

// A pixel with its colour scaled by its alpha.
TColor Premultiply(TColor argb);
// The colour and alpha modulation (packed as a colour) of a premultiplied draw with this colour and blend.
TColor PremultipliedModulation(TColor color, int blend);
