// What the game sees of a key or button it polls once a frame, from the presses and releases between frames.
#pragma once

// A press and release between two frames (a quick click, keys sent by another program) still shows as held
// for a frame, and every press shows as one going down: two taps of a key within one frame show as held,
// released, held over the next frames. What shows changes at most once a frame.
class TTapLatch {
public:
  bool Held() const { return held_; }
  void Press() {
    down_ = true;
    ++unshown_;
  }
  void Release() { down_ = false; }
  // After each poll of events; frame counts the frames shown so far.
  void Settle(long frame) {
    if (frame != frame_) {
      frame_ = frame;
      changed_ = false;
    }
    if (changed_) return;
    // A press not shown yet goes down, after a frame up if the key shows held still.
    const bool show = unshown_ > 0 ? !held_ : down_;
    if (show == held_) return;
    if (show && unshown_ > 0) --unshown_;
    held_ = show;
    changed_ = true;
  }

private:
  bool held_ = false, down_ = false, changed_ = false;
  int unshown_ = 0;
  long frame_ = -1;
};
