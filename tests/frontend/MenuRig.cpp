// The menu rig: the play harness with the pages built and two stages to start games on.
#include "MenuRig.h"

#include "world/StageTable.h"

namespace menu_test {

TMenuRig::TMenuRig() {
  const play_test::TFixtureStage stage = play_test::FloorStage();
  for (int environment : {0, 7}) stage.Write("", form->AssetPath(StageBasePath(environment, 0)));
  form->BuildMenuPages();
}

void TMenuRig::Open(TOmegaGUIList* page, std::uint8_t state, TOmegaButton* focus) {
  form->ShowPage(page);
  form->FocusButton(focus);
  S.GameState = static_cast<TGameState>(state);
  Tick();
}

void TMenuRig::Click(int x, int y) {
  Backend().SetMouse({x, y, true});
  Tick();
  Backend().SetMouse({x, y, false});
  Tick();
}

TOmegaGUIList* TMenuRig::VisiblePage() const {
  TOmegaGUIList* shown = nullptr;
  for (const auto& page : form->KeshGUI.Pages()) {
    if (!page->Visible) continue;
    if (shown != nullptr) return nullptr;
    shown = page.get();
  }
  return shown;
}

} // namespace menu_test
