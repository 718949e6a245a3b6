// Where the 800 x 600 frame sits in a window's output, and the mapping of points between the two.
#pragma once
#include "engine/OmegaTypes.h"

// Smooth: as large as fits, aspect kept, centred. Whole multiples: the largest whole multiple that fits,
// centred; a window smaller than the frame itself gets the smooth fit (scaled down) instead.
TRectI LetterboxRect(int outputWidth, int outputHeight, int frameWidth, int frameHeight, bool wholeMultiples);

// True when the frame is stretched by a fraction (it needs smooth sampling there).
bool LetterboxScalesByFraction(const TRectI& box, int frameWidth, int frameHeight);

// A point of the output to the frame's coordinates (outside the box they run past the frame's edges;
// an output pixel is best taken at its centre) ...
TPointF FrameFromOutput(const TRectI& box, int frameWidth, int frameHeight, float ox, float oy);
// ... and a frame pixel to the output point at its centre, so that the two round-trip.
TPointF OutputFromFrame(const TRectI& box, int frameWidth, int frameHeight, int x, int y);
