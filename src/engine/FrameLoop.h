// The program's main loop, as the platform runs it: an idle loop on the desktop, the browser's
// animation frame on the web.
#pragma once
#include <functional>

class TOmegaTimer;

// Calls pump (window events; false ends the loop) and then lets the timer fire what is due, until
// pump returns false; then calls finish. On the web this returns at once and the browser drives
// the loop, so everything the callbacks use must outlive the caller.
void RunFrameLoop(TOmegaTimer& timer, std::function<bool()> pump, std::function<void()> finish);
