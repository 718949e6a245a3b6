// The menu rig with what the extras screens' tests look at: floating texts, sprites by name, the menu's music.
#pragma once
#include <string>
#include <vector>

#include "MenuRig.h"
#include "creatures/FloatingText.h"
#include "support/AudioFixture.h"

namespace extras_test {

struct TExtrasRig : menu_test::TMenuRig {
  TExtrasRig() {
    kesh_test::WriteFixtureAudio(data.Path());
    form->InitializeMedia();
  }
  // The live floating texts, in list order.
  std::vector<const TText*> TextSprites() const {
    std::vector<const TText*> texts;
    for (const auto& s : form->Keshsprite.Sprites())
      if (s->Name == "Text" && !s->IsDead()) texts.push_back(static_cast<const TText*>(s.get()));
    return texts;
  }
  int Named(const std::string& name) const {
    int n = 0;
    for (const auto& s : form->Keshsprite.Sprites()) n += s->Name == name && !s->IsDead();
    return n;
  }
  bool MenuMusic() const { return form->KeshMultimedia.Media.size() > 1 && form->KeshMultimedia.Media[1].Playing(); }
  // Text draws of the last frame with this text at (x, y).
  bool DrewText(const std::string& text, float x, float y) const {
    for (const TDrawCall& c : Texts(text))
      if (c.x == x && c.y == y) return true;
    return false;
  }
};

} // namespace extras_test
