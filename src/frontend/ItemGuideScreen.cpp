// The item guide (GameState 20): the items on two pages, then the controls with the side panel and the overview map.
#include <span>
#include <string>

#include "creatures/Item.h"
#include "form/KeshForm.h"

namespace {
// One item of pages 0 and 1. Picture, name and score come from the item table; a score item's
// second line is its score, the others say what they do.
struct TGuideItem {
  // Index into ItemKinds, whose effect also decides whether the entry shows a score or its
  // effectLine.
  std::uint8_t kind;
  // The picture's position. Its x picks the text column too: BrowseTextX puts the text at 150 for
  // an x of 50 and at 550 for 450.
  float x, y;
  float popX, popY; // where a score item's floating score rises
  // Height of the name; the second line stands 20 pixels lower.
  float textY;
  // Required for every kind whose effect is not Score: DrawItems makes a std::string of it, which
  // must not be given a null pointer.
  const char* effectLine = nullptr;
};

constexpr TGuideItem kTreasurePage[] = {
    {0, 50, -6, 60, 40, 40},
    {1, 50, 90, 60, 140, 140},
    {2, 50, 190, 60, 240, 240},
    {3, 50, 290, 60, 340, 340},
    {4, 50, 390, 80, 440, 440},
    {5, 450, -6, 470, 40, 40},
    {6, 450, 90, 450, 140, 140},
    {7, 450, 190, 450, 240, 240},
    {TItem::Heart, 450, 290, 0, 0, 340, "ENERGY: +1"},
    {TItem::OrangeDrink, 450, 390, 0, 0, 440, "INVIOLABLE 10 SEC"},
};
constexpr TGuideItem kDrinkPage[] = {
    {TItem::RedDrink, 50, -6, 0, 0, 40, "SUPERBONUS 10 SEC"},
    {TItem::YellowDrink, 50, 90, 0, 0, 140, "DESTRUCTIVE 10 SEC"},
    {TItem::GreenDrink, 50, 190, 0, 0, 240, "FREEZE EM 10 SEC"},
    {13, 50, 290, 80, 340, 340},
    {14, 50, 390, 80, 440, 440},
    {TItem::MapItem, 450, -6, 0, 0, 40, "MAP 10 SEC"},
    {TItem::BulletPack, 450, 70, 0, 0, 120, "BULLETS: 6"},
    {TItem::RocketPack, 450, 150, 0, 0, 200, "ROCKET: 1"},
    {TItem::SilverKey, 450, 230, 0, 0, 280, "OPENS DOORS"},
    {TItem::GoldenKey, 450, 310, 0, 0, 360, "OPENS DOORS"},
    {TItem::MoneyPot, 450, 390, 480, 440, 440},
};
// Indexed by S.PageIndex without a range check. A further item page needs the page test in
// ItemGuideScreen widened as well.
constexpr std::span<const TGuideItem> kItemPages[] = {kTreasurePage, kDrinkPage};

// Holds no x, because each block of text has a single left edge, given where it is drawn: 100 for
// the controls, 30 for the map.
struct TGuideLine {
  float y;
  const char* text;
};
// Lines of a paragraph are 15 pixels apart; the wider gaps set each paragraph beside the picture
// or topic it explains.
constexpr TGuideLine kControlLines[] = {
    {50, "THIS IS WHERE YOU BEGIN. AFTER YOU STARTED"},
    {65, "A LEVEL, YOU HAVE TO FIND YOUR WAY THROUGH"},
    {80, "THE LABYRINTH AND REACH THE EXIT."},
    {95, "THERE MAY BE TREASURES AND ITEMS TO FIND"},
    {110, "ON YOUR WAY, AND OF COURSE THERE WILL BE"},
    {125, "MONSTERS AND TRAPS."},
    {150, "THIS IS THE EXIT. FIND IT TO COMPLETE"},
    {165, "THE LEVEL. TO ENTER THE EXIT OR OTHER"},
    {180, "DOORS YOU HAVE TO MOVE UP, THEN YOUR DOC"},
    {195, "WILL WALK RIGHT INTO THE DOOR. SOME"},
    {210, "DOORS REQUIRE A KEY TO ENTER THEM."},
    {250, "USE UP TO CLIMB UP A ROPE, OR JUMP."},
    {265, "USE UP ALSO TO OPEN DOORS AND PRESS"},
    {280, "SWITCHES."},
    {310, "USE DOWN TO CLIMB DOWN A ROPE, OR"},
    {325, "TO DUCK."},
    {360, "USE LEFT TO WALK TO THE LEFT OR TO"},
    {375, "CLIMB ON THE LEFT SIDE OF THE ROPE."},
    {410, "USE RIGHT TO WALK TO THE RIGHT OR TO"},
    {425, "CLIMB ON THE RIGHT SIDE OF THE ROPE."},
    {450, "USE FIRE1 TO SHOOT BULLETS WITH THE"},
    {465, "RIFLE AND USE FIRE2 TO SHOOT ROCKETS"},
    {480, "WITH THE BAZOOKA."},
};
constexpr struct {
  float x, y;
  const char* text;
} kPanelLabels[] = {
    {630, 160, "YOUR ENERGY."}, {630, 310, "BULLETS"},       {630, 360, "ROCKETS"},
    {630, 430, "YOUR SCORE."},  {600, 490, "YOUR COMPASS."},
};
constexpr TGuideLine kMapLines[] = {
    {380, "THIS IS THE OVERVIEW MAP. IN STAGE ONE AND TWO YOU START AT"},
    {395, "THE TOP OF THE STAGE AND THE EXIT IS AT THE BOTTOM."},
    {410, "STAGE THREE IS A TREASURE STAGE, YOU HAVE TO OPEN"},
    {425, "ALL SARCOPHAGI THERE AND FIND THE EXIT ON THE RIGHT SIDE."},
    {440, "STAGE FOUR AND FIVE HAVE THE EXIT AT THE TOP, STARTING"},
    {455, "AT THE BOTTOM, AFTER THE 5TH STAGE THE WORLD IS COMPLETE."},
};

constexpr int kPopupChance = 500, kAnimEvery = 3;
// The first two are image numbers in Imagelistwall; the other three are patterns within the
// kDoorParts image.
constexpr int kDoorParts = 1, kGateLeaf = 17, kDoorway = 5, kStartFrame = 3, kExitFrame = 4;
// Image numbers in two different lists, ImageListInterface and Imagelistkarten.
constexpr int kCompassImage = 3, kOverviewMap = 0;

void DrawItems(TKeshForm& f, int page) {
  for (const TGuideItem& e : kItemPages[page]) {
    const TItemKind& k = ItemKinds[e.kind];
    TImageListItem& picture = f.Imagelistmonster.Item(k.image);
    // The shadow is the same picture in translucent black, 8 right and 4 up, drawn first so that
    // the item covers it.
    picture.Draw(e.x + 8, e.y - 4, k.pattern, bmNormal, false, OmegaColor(0, 0, 0, 110));
    picture.Draw(e.x, e.y, k.pattern, bmNormal, false, clWhite);
    const bool scores = k.effect == TItemEffect::Score;
    // Each score item has its own 1 in 500 chance per frame. Testing the effect first means the
    // other items draw no random number. The popup is a sprite, so it appears when
    // FinishBrowseScene steps the sprites.
    if (scores && f.Random(kPopupChance) == 0) f.CreatePopup(1, e.popX, e.popY, 0, -1, std::to_string(k.value));
    const float x = TKeshForm::BrowseTextX(e.x);
    f.KeshBMPfont.TextOutEx(x, e.textY, bmNormal, k.guide, clWhite, 1, 1);
    f.KeshBMPfont.TextOutEx(x, e.textY + 20, bmNormal, scores ? "SCORE: " + std::to_string(k.value) : e.effectLine,
                          clWhite, 1, 1);
  }
}

// The leaf pattern runs from 0 to 7, five frames each: counter 17 gives 3, 39 gives 7, and from 40
// on the door rests at 0.
void DrawControls(TKeshForm& f) {
  // The start and exit doors open over 40 frames of every 256.
  const int leaf = f.S.FrameCounter <= 39 ? f.S.FrameCounter / 5 : 0;
  TOmegaImageList& wall = f.Imagelistwall;
  for (float y : {50.0f, 150.0f}) {
    // Painted back to front: the doorway, the moving leaf over it, and after the loop the frame
    // that tells start from exit.
    wall.Item(kDoorParts).Draw(10, y, kDoorway, bmNormal, false, clWhite);
    wall.Item(kGateLeaf).Draw(10, y, leaf, bmNormal, false, clWhite);
  }
  wall.Item(kDoorParts).Draw(10, 50, kStartFrame, bmNormal, false, clWhite);
  wall.Item(kDoorParts).Draw(10, 150, kExitFrame, bmNormal, false, clWhite);
  f.DrawHud(1, 3, 0, 1);
  // Integer division holds a pattern for 128 frames: counter 127 gives 0, 128 gives 1.
  f.ImageListInterface.Item(kCompassImage).Draw(610, 500, f.S.FrameCounter / 128, bmNormal, false, clWhite);
  for (const TGuideLine& line : kControlLines) f.KeshBMPfont.TextOutEx(100, line.y, bmNormal, line.text, clWhite, 1, 1);
  // Drawn after the panel, so that the labels lie on top of it.
  for (const auto& label : kPanelLabels)
    f.KeshBMPfont.TextOutEx(label.x, label.y, bmAlphaAdd, label.text, clWhite, 1, 1);
}

void DrawOverviewMap(TKeshForm& f) {
  f.Imagelistkarten.Item(kOverviewMap).Draw(200, 50, 0, bmNormal, false, OmegaColor(255, 255, 255, 155));
  for (const TGuideLine& line : kMapLines) f.KeshBMPfont.TextOutEx(30, line.y, bmNormal, line.text, clWhite, 1, 1);
}

} // namespace

void TKeshForm::ItemGuideScreen() {
  // False means the input has already led to another state. No scene was begun then, so
  // FinishBrowseScene, which ends one, must not run.
  if (!BeginBrowseScene(kAnimEvery, false)) return;
  // Pages 0 and 1 are the only valid indices of kItemPages; whatever is neither these nor 2 shows
  // the map.
  if (S.PageIndex == 0 || S.PageIndex == 1) DrawItems(*this, S.PageIndex);
  else if (S.PageIndex == 2) DrawControls(*this);
  else DrawOverviewMap(*this);
  FinishBrowseScene();
}

void TKeshForm::Buttonhintsclick() {
  // Counted down once a frame by BeginBrowseScene; at zero FinishBrowseScene returns to the main
  // menu. The main menu's attract cycle calls this handler too, so the guide also closes by itself
  // there.
  S.ScreenTimer = 4000;
  KillAllSprites();
  S.Player = nullptr;
  OpenBrowsePage();
  S.GameState = gsItemGuide;
}
