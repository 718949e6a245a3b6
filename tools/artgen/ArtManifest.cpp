// The one table of the game's art: a row per (image list, image index).
#include "artgen/ArtManifest.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "artgen/ArtPainters.h"

namespace {

// Ties each (list, index) pair of the game's art to a pattern size, a pattern count and the
// function that paints it, and each list to its file. Both tables are constants; the accessors
// hand out views and pointers into them, so callers own nothing and free nothing. The list name is
// the only link between the two tables and is compared as exact text, capitals included. The
// accessors return rows unchecked: gaps, duplicates and bad values come to light only when
// CheckManifest is called, and it reports them as text rather than throwing or stopping.
const TArtListFile kLists[] = {
    {"Imagelistmenu", "grafix/imagelistmenu.oil"},
    {"ImagelistDemo", "grafix/imagelistdemo.oil"},
    {"ImageListFont", "grafix/imagelistfont.oil"},
    {"Imagelistwall", "grafix/imagelistwall.oil"},
    {"ImageListMan", "grafix/imagelistman.oil"},
    {"Imagelistmonster", "grafix/imagelistmonster.oil"},
    {"Imagelistkarten", "grafix/imagelistkarten.oil"},
    {"Imagelistvorder", "grafix/imagelistvorder.oil"},
    {"ImageListInterface", "grafix/imagelistinterface.oil"},
};

// Values follow the field order of TArtImage, painter last. Within a list the indices run from 0
// without gaps, so a new image takes the next free number: Imagelistwall ends at 18, so 19 comes
// next, while 20 would be reported as image 19 missing or doubled. The groups stand in a different
// order from kLists, which does no harm because rows are matched by name. One painter may serve
// several rows: PaintIntroE paints image 7 at 92 x 100 and image 14 at 62 x 100.
const TArtImage kImages[] = {
    // ---- Imagelistwall ----
    {"Imagelistwall", 0, "back wall, tinted by the stage, 8 variants", 80, 80, 8, PaintWallBackground},
    {"Imagelistwall", 1, "door parts: 0 frame, 1 silver lock, 2 golden lock, 3 start frame, 4 exit frame, 5 doorway", 80, 80, 6, PaintDoorFrames},
    {"Imagelistwall", 2, "door leaf opening, 0 shut to 8 open", 80, 80, 9, PaintDoorLeaf},
    {"Imagelistwall", 3, "walls of environments 0-3 (2 per environment), 8 iron block, more variants", 80, 80, 15, PaintWallsLow},
    {"Imagelistwall", 4, "walls of environments 4-7 (2 per environment), 8 iron block, more variants", 80, 80, 15, PaintWallsHigh},
    {"Imagelistwall", 5, "treasure-stage back wall, 8 variants", 80, 80, 8, PaintWallBonusBackground},
    {"Imagelistwall", 6, "floor decorations", 80, 80, 9, PaintFloorDecor},
    {"Imagelistwall", 7, "torch", 80, 80, 1, PaintTorch},
    {"Imagelistwall", 8, "border rock", 80, 80, 1, PaintBorderWall},
    {"Imagelistwall", 9, "torch halo", 160, 160, 1, PaintTorchHalo},
    {"Imagelistwall", 10, "treasure-stage glows by environment", 80, 80, 8, PaintBonusGlow},
    {"Imagelistwall", 11, "glows by environment", 80, 80, 8, PaintWorldGlow},
    {"Imagelistwall", 12, "ropes, vines and chain", 80, 80, 10, PaintRope},
    {"Imagelistwall", 13, "wall overlays 200-208", 80, 80, 9, PaintWallOverlayA},
    {"Imagelistwall", 14, "wall overlays 209-217", 80, 80, 9, PaintWallOverlayB},
    {"Imagelistwall", 15, "wall overlays 218-226", 80, 80, 9, PaintWallOverlayC},
    {"Imagelistwall", 16, "switch: 0 ready, 1 locked", 80, 80, 2, PaintSwitch},
    {"Imagelistwall", 17, "start and exit door leaves opening, 0 shut to 8 open", 80, 80, 9, PaintGateLeaf},
    {"Imagelistwall", 18, "faint wall decorations", 80, 80, 10, PaintFaintDecor},

    // ---- Imagelistvorder ----
    {"Imagelistvorder", 0, "pillars and statues", 80, 80, 10, PaintPillars},
    {"Imagelistvorder", 1, "hanging vines (front grid 10-13)", 100, 100, 4, PaintFrontVines},
    {"Imagelistvorder", 2, "cobwebs", 100, 100, 4, PaintFrontCobwebs},
    {"Imagelistvorder", 3, "jar: 0 whole, 1-7 breaking, 8 broken", 80, 80, 9, PaintJar},
    {"Imagelistvorder", 4, "crumbling idol: 1 whole to 8 rubble", 80, 80, 9, PaintCrumblingIdol},
    {"Imagelistvorder", 5, "sarcophagus: 1 shut, 2-6 opening, 7-8 open", 80, 80, 9, PaintSarcophagus},
    {"Imagelistvorder", 6, "bushes and ferns (front grid 14-17; 14 and 16 mirrored)", 100, 100, 4, PaintFrontFoliage},
    {"Imagelistvorder", 7, "stalactites (front grid 18-21)", 100, 100, 4, PaintFrontStalactites},
    {"Imagelistvorder", 8, "treasure-stage decorations", 80, 80, 10, PaintTreasureDecor},
    {"Imagelistvorder", 9, "treasure urn: 0 whole, 1-6 breaking, 7 broken", 80, 80, 10, PaintUrn},
    {"Imagelistvorder", 10, "gate: 0 shut, 1-7 rising, 8 open", 80, 80, 10, PaintGate},
    {"Imagelistvorder", 11, "floor plants (front grid 22-25)", 100, 100, 4, PaintFrontPlants},

    // ---- Imagelistmenu ----
    {"Imagelistmenu", 0, "cursor", 32, 32, 1, PaintMenuCursor},
    {"Imagelistmenu", 1, "game-over picture", 320, 64, 1, PaintGameOver},
    {"Imagelistmenu", 2, "button face: start", 140, 70, 1, PaintFaceStart},
    {"Imagelistmenu", 3, "button face: options", 140, 70, 1, PaintFaceOptions},
    {"Imagelistmenu", 4, "button face: high scores", 140, 70, 1, PaintFaceHighScores},
    {"Imagelistmenu", 5, "button face: credits", 140, 70, 1, PaintFaceCredits},
    {"Imagelistmenu", 6, "button face: quit", 140, 70, 1, PaintFaceQuit},
    {"Imagelistmenu", 7, "title logo", 320, 40, 1, PaintTitleLogo},
    {"Imagelistmenu", 8, "button frame", 140, 70, 1, PaintButtonFrame},
    {"Imagelistmenu", 9, "button face: detail", 140, 70, 1, PaintFaceDetail},
    {"Imagelistmenu", 10, "button face: sound", 140, 70, 1, PaintFaceSound},
    {"Imagelistmenu", 11, "button face: music", 140, 70, 1, PaintFaceMusic},
    {"Imagelistmenu", 12, "button face: back", 140, 70, 1, PaintFaceBack},
    {"Imagelistmenu", 13, "button face: OK", 140, 70, 1, PaintFaceOk},
    {"Imagelistmenu", 14, "bar: 0 fill, 1 background", 140, 40, 2, PaintMenuBar},
    {"Imagelistmenu", 15, "button face: hints", 140, 70, 1, PaintFaceHints},
    {"Imagelistmenu", 16, "button face: send", 140, 70, 1, PaintFaceSend},
    {"Imagelistmenu", 17, "button face: score table", 140, 70, 1, PaintFaceScoreTable},
    {"Imagelistmenu", 18, "button face: minimise", 140, 70, 1, PaintFaceMinimise},
    {"Imagelistmenu", 19, "button face: online list", 140, 70, 1, PaintFaceOnlineList},
    {"Imagelistmenu", 20, "button face: next", 140, 70, 1, PaintFaceNext},
    {"Imagelistmenu", 21, "button face: previous", 140, 70, 1, PaintFacePrevious},
    {"Imagelistmenu", 22, "button face: reload", 140, 70, 1, PaintFaceReload},
    {"Imagelistmenu", 23, "score table title", 320, 80, 1, PaintScoreTitle},
    {"Imagelistmenu", 24, "online list title", 320, 80, 1, PaintOnlineTitle},
    {"Imagelistmenu", 25, "button face: stage code", 140, 70, 1, PaintFaceStageCode},
    {"Imagelistmenu", 26, "button face: extras", 140, 70, 1, PaintFaceExtras},
    {"Imagelistmenu", 27, "button face: bestiary", 140, 70, 1, PaintFaceBestiary},
    {"Imagelistmenu", 28, "button face: continue (spare)", 140, 70, 1, PaintFaceContinue},
    {"Imagelistmenu", 29, "emblem", 80, 80, 1, PaintMenuEmblem},
    {"Imagelistmenu", 30, "button face: new game", 140, 70, 1, PaintFaceNewGame},
    {"Imagelistmenu", 31, "edit field: 0 normal, 1 focused", 440, 100, 2, PaintEditField},
    {"Imagelistmenu", 32, "digit arrow: 0 normal, 1 under the cursor", 60, 40, 2, PaintDigitArrow},
    {"Imagelistmenu", 33, "button face: input", 140, 70, 1, PaintFaceInput},
    {"Imagelistmenu", 34, "button face: brightness", 140, 70, 1, PaintFaceBrightness},
    {"Imagelistmenu", 35, "input device: joystick", 160, 70, 1, PaintLabelJoystick},
    {"Imagelistmenu", 36, "input device: keyboard", 195, 70, 1, PaintLabelKeyboard},
    {"Imagelistmenu", 37, "credits logo", 500, 160, 1, PaintCreditsLogo},
    {"Imagelistmenu", 38, "completion picture: the treasure of the eight worlds", 440, 230, 1, PaintCompletionPicture},
    {"Imagelistmenu", 39, "button face: keys", 140, 70, 1, PaintFaceKeys},
    {"Imagelistmenu", 40, "button face: up", 140, 70, 1, PaintFaceUp},
    {"Imagelistmenu", 41, "button face: down", 140, 70, 1, PaintFaceDown},
    {"Imagelistmenu", 42, "button face: left", 140, 70, 1, PaintFaceLeft},
    {"Imagelistmenu", 43, "button face: right", 140, 70, 1, PaintFaceRight},
    {"Imagelistmenu", 44, "button face: fire 1", 140, 70, 1, PaintFaceFire1},
    {"Imagelistmenu", 45, "button face: fire 2", 140, 70, 1, PaintFaceFire2},
    {"Imagelistmenu", 46, "button face: pause", 140, 70, 1, PaintFacePause},
    {"Imagelistmenu", 47, "button face: defaults", 140, 70, 1, PaintFaceDefaults},

    // ---- ImageListInterface ----
    {"ImageListInterface", 0, "side panel, stone", 200, 600, 1, PaintPanelStone},
    {"ImageListInterface", 1, "bullet", 20, 40, 1, PaintHudBullet},
    {"ImageListInterface", 2, "heart", 40, 40, 1, PaintHudHeart},
    {"ImageListInterface", 3, "compass: 0 exit below, 1 exit above", 80, 80, 2, PaintHudCompass},
    {"ImageListInterface", 4, "rocket", 20, 40, 1, PaintHudRocket},
    {"ImageListInterface", 5, "floating-text placeholder", 10, 10, 1, PaintTextPlaceholder},
    {"ImageListInterface", 6, "credits plaque", 300, 110, 1, PaintCreditsPlaque},
    {"ImageListInterface", 7, "side panel, wood and brass", 200, 600, 1, PaintPanelWood},
    {"ImageListInterface", 8, "side panel, dark metal", 200, 600, 1, PaintPanelMetal},

    // ---- Imagelistkarten ----
    {"Imagelistkarten", 0, "overview map of an environment's five stages", 400, 300, 1, PaintOverviewMap},
    {"Imagelistkarten", 1, "world map with the eight places", 800, 600, 1, PaintWorldMap},
    {"Imagelistkarten", 2, "world map marker: mossy ruins", 60, 60, 1, PaintMapMarker0},
    {"Imagelistkarten", 3, "world map marker: rose granite halls", 60, 60, 1, PaintMapMarker1},
    {"Imagelistkarten", 4, "world map marker: red clay caves", 60, 60, 1, PaintMapMarker2},
    {"Imagelistkarten", 5, "world map marker: sandstone tombs", 60, 60, 1, PaintMapMarker3},
    {"Imagelistkarten", 6, "world map marker: purple crystal mines", 60, 60, 1, PaintMapMarker4},
    {"Imagelistkarten", 7, "world map marker: temple of fire", 60, 60, 1, PaintMapMarker5},
    {"Imagelistkarten", 8, "world map marker: jurassic jungle", 60, 60, 1, PaintMapMarker6},
    {"Imagelistkarten", 9, "world map marker: turquoise citadel", 60, 60, 1, PaintMapMarker7},
    {"Imagelistkarten", 10, "score tables' backdrop: the world's land and sea under a dark veil", 800, 600, 1,
     PaintScoreBackdrop},

    // ---- ImagelistDemo ----
    {"ImagelistDemo", 0, "professor talking", 80, 80, 8, PaintProfessorTalking},
    {"ImagelistDemo", 1, "professor pointing while he tells", 80, 80, 8, PaintProfessorPointing},
    {"ImagelistDemo", 2, "professor walking", 80, 80, 8, PaintProfessorWalking},
    {"ImagelistDemo", 3, "professor listening", 80, 80, 8, PaintProfessorListening},
    {"ImagelistDemo", 4, "professor laughing", 80, 80, 8, PaintProfessorLaughing},
    {"ImagelistDemo", 5, "professor waving goodbye", 80, 80, 8, PaintProfessorWaving},
    // The intro rests each title image with its top left corner at a fixed point, some higher than others;
    // the boxes are sized so that every letter's middle comes to lie on one line (y 300, the middle of the screen) and
    // it spins about its own middle on the way in. K, E, S and H are widened to close up on the H, whose
    // hat rests on it from above.
    {"ImagelistDemo", 6, "intro letter K", 115, 111, 1, PaintIntroK},
    {"ImagelistDemo", 7, "intro letter E", 92, 100, 1, PaintIntroE},
    {"ImagelistDemo", 8, "intro letter S", 92, 100, 1, PaintIntroS},
    {"ImagelistDemo", 9, "intro letter H", 100, 140, 1, PaintIntroH},
    {"ImagelistDemo", 10, "intro: the adventurer's hat on the H", 40, 28, 1, PaintIntroHat},
    {"ImagelistDemo", 11, "intro letter V", 62, 120, 1, PaintIntroV},
    {"ImagelistDemo", 12, "intro letter A", 62, 120, 1, PaintIntroA},
    {"ImagelistDemo", 13, "intro letter L (it tumbles)", 62, 100, 1, PaintIntroL},
    {"ImagelistDemo", 14, "intro letter E", 62, 100, 1, PaintIntroE},
    {"ImagelistDemo", 15, "intro: a gem", 50, 100, 1, PaintIntroGem},
    {"ImagelistDemo", 16, "backdrop strip of the spoken sequences", 400, 180, 1, PaintBackdropStrip},

    // ---- ImageListFont ----
    {"ImageListFont", 0, "KeshBMPfont: A-Z / 0-9 + \" *!?:@.,-&_ and three spaces", 10, 12, 52, PaintFontMain},
    {"ImageListFont", 1, "ScoreFont: 0123456789_", 40, 50, 11, PaintFontScore},
    {"ImageListFont", 2, "KeshStageFont: 0123456789 (a digit centred over each 60-wide code button)", 60, 60, 10, PaintFontStage},

    // ---- ImageListMan ----
    {"ImageListMan", 0, "walking, 8-frame cycle", 80, 80, 8, PaintManWalk},
    {"ImageListMan", 1, "ducking", 80, 80, 1, PaintManDuck},
    {"ImageListMan", 2, "standing", 80, 80, 1, PaintManStand},
    {"ImageListMan", 3, "climbing a rope", 80, 80, 8, PaintManClimb},
    {"ImageListMan", 4, "rifle raised, shot, lowered", 80, 80, 8, PaintManRifleFire},
    {"ImageListMan", 5, "reloading the rifle", 80, 80, 8, PaintManRifleReload},
    {"ImageListMan", 6, "jump by height", 80, 80, 8, PaintManJump},
    {"ImageListMan", 7, "leaping onto or off a rope", 80, 80, 8, PaintManRopeLeap},
    {"ImageListMan", 8, "hurt", 80, 80, 1, PaintManHurt},
    {"ImageListMan", 9, "bazooka from the back to the hip", 80, 80, 8, PaintManBazookaLoad},
    {"ImageListMan", 10, "bazooka loaded and shouldered", 80, 80, 8, PaintManBazookaShoulder},
    {"ImageListMan", 11, "bazooka aimed", 80, 80, 1, PaintManBazookaAim},
    {"ImageListMan", 12, "dead", 80, 80, 8, PaintManDeath},
    {"ImageListMan", 13, "empty-weapon shrug", 80, 80, 8, PaintManNoAmmo},
    {"ImageListMan", 14, "walking into a door", 80, 80, 8, PaintManDoorIn},
    {"ImageListMan", 15, "walking out of a door; facing out", 80, 80, 8, PaintManDoorOut},

    // ---- Imagelistmonster ----
    {"Imagelistmonster", 0, "bullet: right, left", 16, 6, 2, PaintBullet},
    {"Imagelistmonster", 1, "goblin walking", 80, 80, 8, PaintGoblinWalk},
    {"Imagelistmonster", 2, "werebear walking", 80, 80, 8, PaintWerebearWalk},
    {"Imagelistmonster", 3, "fire particle over its life", 32, 32, 41, PaintFireParticle},
    {"Imagelistmonster", 4, "treasures 0-7, heart 8", 80, 80, 9, PaintTreasures},
    {"Imagelistmonster", 5, "drinks orange, red, yellow, green; moneysacks; map; bullets; rocket", 80, 80, 9, PaintDrinksAndGear},
    {"Imagelistmonster", 6, "silver key, golden key, money pot", 80, 80, 3, PaintKeysAndPot},
    {"Imagelistmonster", 7, "rat running", 80, 80, 8, PaintRatWalk},
    {"Imagelistmonster", 8, "rat gnawing", 80, 80, 8, PaintRatGnaw},
    {"Imagelistmonster", 9, "little spider walking on the ceiling", 80, 80, 8, PaintLittleSpiderWalk},
    {"Imagelistmonster", 10, "chainsaw at rest, chain starting", 80, 80, 8, PaintChainsawStill},
    {"Imagelistmonster", 11, "chainsaw running", 80, 80, 8, PaintChainsawRunning},
    {"Imagelistmonster", 12, "fire shooter shut", 80, 80, 1, PaintFireShooterShut},
    {"Imagelistmonster", 13, "fire shooter breathing fire; the shot leaves at 9", 80, 80, 16, PaintFireShooterFiring},
    {"Imagelistmonster", 14, "fire shooter with embers (spare)", 80, 80, 1, PaintFireShooterEmbers},
    {"Imagelistmonster", 15, "fire shooter opening", 80, 80, 8, PaintFireShooterOpening},
    {"Imagelistmonster", 16, "blood drop", 16, 16, 18, PaintBlood},
    {"Imagelistmonster", 17, "goblin hit", 80, 80, 1, PaintGoblinHit},
    {"Imagelistmonster", 18, "werebear hit", 80, 80, 1, PaintWerebearHit},
    {"Imagelistmonster", 19, "little spider climbing its thread", 80, 80, 8, PaintLittleSpiderUp},
    {"Imagelistmonster", 20, "little spider letting itself down", 80, 80, 8, PaintLittleSpiderDown},
    {"Imagelistmonster", 21, "little spider dangling, first part", 80, 80, 9, PaintLittleSpiderDangle},
    {"Imagelistmonster", 22, "little spider dangling, second part", 80, 80, 7, PaintLittleSpiderDangleMore},
    {"Imagelistmonster", 23, "madbat on the rope", 80, 80, 8, PaintMadbat},
    {"Imagelistmonster", 24, "madbat swinging round the rope", 80, 80, 9, PaintMadbatSwing},
    {"Imagelistmonster", 25, "rocket: right, left", 32, 12, 2, PaintRocket},
    {"Imagelistmonster", 26, "shards of a jar or urn", 16, 16, 17, PaintShards},
    {"Imagelistmonster", 27, "fireball", 32, 32, 1, PaintFireball},
    {"Imagelistmonster", 28, "large spider walking on the ceiling", 80, 80, 8, PaintLargeSpider},
    {"Imagelistmonster", 29, "mummy walking", 80, 80, 8, PaintMummyWalk},
    {"Imagelistmonster", 30, "mummy falling", 80, 80, 8, PaintMummyFall},
    {"Imagelistmonster", 31, "debris of a blasted wall", 20, 20, 17, PaintDebris},
    {"Imagelistmonster", 32, "scaphognathus flying", 80, 80, 8, PaintScaphognathusFly},
    {"Imagelistmonster", 33, "scaphognathus crying out", 80, 80, 8, PaintScaphognathusCry},
    {"Imagelistmonster", 34, "wormy climbing up", 80, 80, 8, PaintWormyUp},
    {"Imagelistmonster", 35, "wormy climbing down (drawn flipped), head turned out", 80, 80, 8, PaintWormyDown},
    {"Imagelistmonster", 36, "stoney walking", 80, 80, 8, PaintStoneyWalk},
    {"Imagelistmonster", 37, "stoney sunk (0) to risen (7)", 80, 80, 8, PaintStoneySink},
    {"Imagelistmonster", 38, "skeletor floating, frame 0", 80, 80, 1, PaintSkeletor<0>},
    {"Imagelistmonster", 39, "skeletor floating, frame 1", 80, 80, 1, PaintSkeletor<1>},
    {"Imagelistmonster", 40, "skeletor floating, frame 2", 80, 80, 1, PaintSkeletor<2>},
    {"Imagelistmonster", 41, "skeletor floating, frame 3", 80, 80, 1, PaintSkeletor<3>},
    {"Imagelistmonster", 42, "skeletor floating, frame 4", 80, 80, 1, PaintSkeletor<4>},
    {"Imagelistmonster", 43, "skeletor floating, frame 5", 80, 80, 1, PaintSkeletor<5>},
    {"Imagelistmonster", 44, "skeletor floating, frame 6", 80, 80, 1, PaintSkeletor<6>},
    {"Imagelistmonster", 45, "skeletor floating, frame 7", 80, 80, 1, PaintSkeletor<7>},
    {"Imagelistmonster", 46, "smoke and dust", 40, 40, 17, PaintSmoke},
    {"Imagelistmonster", 47, "wall cannon: barrels left, right", 80, 80, 2, PaintWallCannon},
    {"Imagelistmonster", 48, "large frog hopping", 80, 80, 8, PaintLargeFrogHop},
    {"Imagelistmonster", 49, "large frog croaking", 80, 80, 8, PaintLargeFrogCroak},
    {"Imagelistmonster", 50, "small frog hopping", 80, 80, 8, PaintSmallFrogHop},
    {"Imagelistmonster", 51, "small frog croaking", 80, 80, 8, PaintSmallFrogCroak},
    {"Imagelistmonster", 52, "wizard walking", 80, 80, 8, PaintWizardWalk},
    {"Imagelistmonster", 53, "wizard casting a spell", 80, 80, 9, PaintWizardCast},
    {"Imagelistmonster", 54, "wizard's spell: forming 0-7, pulsing 8-15; sparks 0-2", 32, 32, 16, PaintSpell},
    {"Imagelistmonster", 55, "ghost floating", 80, 80, 8, PaintGhost},
    {"Imagelistmonster", 56, "floor trap: spikes up, sinking, hidden", 80, 80, 9, PaintFloorTrap},
    {"Imagelistmonster", 57, "rope trap: jaws across the rope, drawing back", 80, 80, 9, PaintRopeTrap},
    {"Imagelistmonster", 58, "killerbee flying", 80, 80, 8, PaintKillerbee},
    {"Imagelistmonster", 59, "ant walking", 80, 80, 8, PaintAntWalk},
    {"Imagelistmonster", 60, "ant turning from floor to wall", 80, 80, 9, PaintAntTurn},
    {"Imagelistmonster", 61, "ant letting go and falling", 80, 80, 8, PaintAntFall},
    {"Imagelistmonster", 62, "large scorpion walking", 80, 80, 8, PaintLargeScorpion},
    {"Imagelistmonster", 63, "small scorpion climbing", 80, 80, 8, PaintSmallScorpionClimb},
    {"Imagelistmonster", 64, "small scorpion changing walls", 80, 80, 8, PaintSmallScorpionCross},
    {"Imagelistmonster", 65, "sparkles: gold 0-3, heart 4-7, twinkle 8-11, ice 12-29", 16, 16, 30, PaintSparkles},
    {"Imagelistmonster", 66, "scarab walking", 80, 80, 8, PaintScarabWalk},
    {"Imagelistmonster", 67, "scarab turning from floor to wall", 80, 80, 9, PaintScarabTurn},
    {"Imagelistmonster", 68, "scarab letting go and falling", 80, 80, 8, PaintScarabFall},
    {"Imagelistmonster", 69, "drink auras: destruction 0-7, shield 8-15, bonus 16-23", 32, 32, 24, PaintAuras},
    {"Imagelistmonster", 70, "dripper: drop forms, falls, splashes", 80, 80, 8, PaintDripper},
    {"Imagelistmonster", 71, "mummy shrine rattling", 80, 80, 8, PaintMummyShrine},
    {"Imagelistmonster", 72, "mummy shrine open, closing", 80, 80, 8, PaintMummyShrineOpen},
    {"Imagelistmonster", 73, "gem turning", 80, 80, 8, PaintGem},
    {"Imagelistmonster", 74, "ant hill waiting", 80, 80, 8, PaintAntHill},
    {"Imagelistmonster", 75, "ant hill opening, an ant coming out", 80, 80, 8, PaintAntHillOpening},
    {"Imagelistmonster", 76, "rope trap, blade on a hinge", 80, 80, 9, PaintRopeTrapAlt},
};

} // namespace

// The span takes its length from the array type, so a new row needs no count changed elsewhere. It
// views static storage and stays valid for the whole run. The rows consist of literals and
// function addresses, which are set before any dynamic initialisation, so other static objects may
// read them too.
std::span<const TArtImage> ArtManifest() { return kImages; }

// Passes on the rows of kLists in the order they are written, so moving a row there changes the
// order every caller sees. The view is const and never dangles.
std::span<const TArtListFile> ArtLists() { return kLists; }

// Filters the whole table by name, then sorts by index, so the result does not depend on where the
// rows stand in kImages. An unknown name is no error: it gives an empty vector. The pointers are
// never null and point into kImages, so they outlive the vector that carries them.
std::vector<const TArtImage*> ArtImagesOf(const std::string& list) {
  // Holds pointers rather than copies, so a caller can tell two rows with the same list and index
  // apart by address.
  std::vector<const TArtImage*> images;
  // The loop variable has to be a reference: with a copy, the address stored below would be that
  // of a local that is gone after each turn. The comparison goes through std::string and so
  // compares characters, not pointers. It is case-sensitive: "ImagelistMan" finds nothing, because
  // the rows say "ImageListMan".
  for (const TArtImage& image : kImages)
    if (list == image.list) images.push_back(&image);
  // The comparison must stay strictly less-than; std::sort requires it, and <= would break that as
  // soon as two rows shared an index. Doubled indices are kept side by side, in no promised order,
  // and CheckManifest relies on seeing them.
  std::sort(images.begin(), images.end(), [](auto* a, auto* b) { return a->index < b->index; });
  // In a list without gaps or doubles the position equals the image index, so element 5 is image
  // 5. With a gap before it, every later element sits at a lower position than its index, so code
  // that needs the index should read it from the row.
  return images;
}

// Works in two passes: first each row by itself, then the numbering of each list as a whole. It
// does not stop at the first problem but adds one line of text for each, so a single run shows
// them all. Row problems come first, in table order, followed by numbering problems in the order
// of kLists.
std::string CheckManifest() {
  // Each message ends in its own newline, so they can simply be appended and the whole text
  // printed as it is.
  std::string problems;
  // Holds std::string and not const char*, because a set of pointers would compare addresses, and
  // equal literals in the two tables are not bound to share one.
  std::set<std::string> known;
  // Must be filled before the rows are looked at; with an empty set every row would count as
  // belonging to an unknown list.
  for (const TArtListFile& l : kLists) known.insert(l.list);
  // The three tests are independent of each other, so a row with both a bad size and no painter
  // gives two lines.
  for (const TArtImage& image : kImages) {
    // Prefix of the row's messages, for example "Imagelistwall 3". The list name is turned into a
    // std::string first because a plain const char* cannot be joined to a literal with +.
    const std::string where = std::string(image.list) + " " + std::to_string(image.index);
    // The numbering pass below visits only the names in kLists, so a row with a misspelt list
    // would never be looked at there. Its proper list might not show the loss either: if image 18
    // of Imagelistwall, the last one, were misspelt, images 0 to 17 would still number correctly.
    // This test is what catches it.
    if (!known.count(image.list)) problems += where + ": unknown list\n";
    // Width and height must lie between 1 and 4096, both ends included, and the count must be at
    // least 1. The limit applies to a single pattern and not to the sheet all patterns are laid
    // out on: the 800 x 600 world map passes, a pattern 4097 wide does not. One message covers all
    // five conditions, so the row itself has to be read to see which one failed.
    if (image.width <= 0 || image.height <= 0 || image.count <= 0 || image.width > 4096 || image.height > 4096)
      problems += where + ": bad pattern size or count\n";
    // A row that leaves out its last value still compiles, since aggregate initialisation sets the
    // missing pointer to null. Without this test the mistake would surface only when something
    // called the painter.
    if (!image.paint) problems += where + ": no painter\n";
  }
  // Goes by list and not by row, because a gap or a double shows only when all images of a list
  // are seen together. A list without rows gives an empty vector and adds no message.
  for (const TArtListFile& l : kLists) {
    // The check below depends on this result being sorted: only then does comparing position with
    // index prove that the numbers are exactly 0, 1, 2 and so on.
    const auto images = ArtImagesOf(l.list);
    // With indices 0, 1, 3 position 2 holds 3, so image 2 is reported. With 0, 1, 1, 2 position 2
    // holds 1 and position 3 holds 2, so images 2 and 3 are both reported although only 1 is
    // doubled: one slip shifts everything after it, and the first line for a list is the one to
    // follow. Comparing as int keeps a negative index negative instead of turning it into a huge
    // unsigned number.
    for (std::size_t i = 0; i < images.size(); ++i)
      if (images[i]->index != static_cast<int>(i))
        problems += std::string(l.list) + ": image " + std::to_string(i) + " missing or doubled\n";
  }
  // Still empty if no test added a line, so callers can take empty() as the verdict.
  return problems;
}
