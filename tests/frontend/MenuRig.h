// A form with its menu pages built, on the play harness: fixture stages, recorded sounds, keys by input bit.
#pragma once
#include "../play/PlayHarness.h"

namespace menu_test {

struct TMenuRig : play_test::TPlayHarness {
  TMenuRig();
  THeadlessBackend& Backend() { return kesh_test::Headless(*form); }
  // The page shown, the cursor on the button, and one tick for the GUI to focus it.
  void Open(TOmegaGUIList* page, std::uint8_t state, TOmegaButton* focus);
  // A left click at (x, y): press in one tick, release in the next.
  void Click(int x, int y);
  void ClickOn(const TGUIComponent& c) { Click(c.Left + 5, c.Top + 5); }
  // The only visible page, or null when none or several are.
  TOmegaGUIList* VisiblePage() const;
  int Focused() const { return form->KeshGUI.FocusIndex; }
};

} // namespace menu_test
