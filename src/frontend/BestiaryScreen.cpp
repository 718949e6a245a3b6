// The bestiary (GameState 19): two pages of ten monsters, animated in place with their names, energy and score.
#include <string>

#include "creatures/MonsterKinds.h"
#include "form/KeshForm.h"

namespace {
enum class TShadow : std::uint8_t { Beside, Above, None };

// One monster of a page. Name, picture and figures come from the monster catalogue; the entry
// says where they stand and, where the screen's wording departs from the figures of play, its own line.
struct TBestiaryEntry {
  std::uint8_t kind;
  float x, y;            // the picture's top-left corner
  TShadow shadow;        // Beside: 8 right and 4 up; Above: 4 up
  bool popup;            // whether a floating score rises now and then
  float popX, popY;
  float textY;
  const char* energyLine = nullptr; // null: from the catalogue
};

using M = TMonster;
constexpr TShadow B = TShadow::Beside;
constexpr TBestiaryEntry kPages[2][10] = {
    {
        {M::Goblin, 50, 4, B, true, 80, 40, 10},
        {M::Werebear, 50, 100, B, true, 60, 140, 110},
        {M::Ghost, 50, 200, TShadow::None, false, 0, 0, 210},
        {M::Rat, 50, 280, B, false, 0, 0, 310},
        {M::LittleSpider, 50, 420, TShadow::Above, true, 60, 460, 410, "INVIOLABLE"},
        {M::LargeScorpion, 450, 4, B, true, 470, 40, 10},
        {M::SmallScorpion, 450, 100, B, true, 470, 140, 110},
        {M::Madbat, 450, 200, B, true, 480, 240, 210},
        {M::LargeSpider, 450, 300, B, true, 470, 320, 310},
        {M::Mummy, 450, 400, B, true, 470, 440, 410, "ENERGY: 1"},
    },
    {
        {M::Scaphognathus, 50, 4, B, true, 60, 40, 10},
        {M::WormyLeft, 50, 100, B, true, 80, 140, 110},
        {M::Stoney, 50, 200, B, true, 80, 240, 210},
        {M::Skeletor, 20, 280, B, false, 0, 0, 310},
        {M::Scarab, 50, 380, B, true, 80, 440, 410},
        {M::LargeFrog, 450, 4, B, true, 470, 40, 10},
        {M::SmallFrog, 450, 100, B, true, 480, 140, 110},
        {M::Wizard, 450, 200, B, true, 470, 240, 210},
        {M::Killerbee, 450, 300, B, true, 470, 340, 310, "ENERGY: 1"},
        {M::Ant, 450, 400, B, true, 470, 440, 410},
    },
};

// The skeletor's steps are separate images rather than patterns of one.
constexpr bool StepsByImage(std::uint8_t kind) { return kind == M::Skeletor; }
constexpr int kPopupChance = 500, kAnimEvery = 5;

// Shots wear a vulnerable kind down; the others cannot be shot.
std::string EnergyLine(const TMonsterKind& k) {
  return k.traits & mtVulnerable ? "ENERGY: " + std::to_string(k.energy) : "INVIOLABLE";
}
} // namespace

void TKeshForm::BestiaryScreen() {
  if (!BeginBrowseScene(kAnimEvery, true)) return;

  for (const TBestiaryEntry& e : kPages[S.PageIndex == 1 ? 1 : 0]) {
    const TMonsterKind& k = *FindMonsterKind(e.kind);
    const int image = StepsByImage(e.kind) ? k.image + S.BrowseAnim : k.image;
    const int pattern = StepsByImage(e.kind) ? 0 : S.BrowseAnim;
    TImageListItem& picture = Imagelistmonster.Item(image);
    if (e.shadow != TShadow::None)
      picture.Draw(e.x + (e.shadow == TShadow::Beside ? 8 : 0), e.y - 4, pattern, bmNormal, false,
                   OmegaColor(0, 0, 0, 110));
    picture.Draw(e.x, e.y, pattern, bmNormal, false, clWhite);
    const std::string score = std::to_string(k.score);
    if (e.popup && Random(kPopupChance) == 0) CreatePopup(1, e.popX, e.popY, 0, -1, score);
    const float x = BrowseTextX(e.x);
    KeshBMPfont.TextOutEx(x, e.textY, bmNormal, k.bestiaryName, clWhite, 1, 1);
    KeshBMPfont.TextOutEx(x, e.textY + 20, bmNormal, e.energyLine ? e.energyLine : EnergyLine(k), clWhite,
                          1, 1);
    KeshBMPfont.TextOutEx(x, e.textY + 40, bmNormal, e.popup ? "SCORE: " + score : "NO SCORE", clWhite, 1, 1);
  }
  FinishBrowseScene();
}

void TKeshForm::ButtonBestiariumClick() {
  KillAllSprites();
  S.Player = nullptr;
  S.ScreenTimer = 2500;
  PlayMusic(true);
  OpenBrowsePage();
  S.GameState = gsBestiary;
}
