// Shots in flight: CreateShot, their trail, walls and breakables on the way, whom they hurt, and BlastBlock.
#include "creatures/Shot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/StageServices.h"
#include "creatures/Monster.h"

namespace {
// A broken jar or urn is its own value plus 1. HardWall lies inside the range IsWall accepts, so a
// rocket ending there still sets off the whole blast, and only BlastBlock spares the tile.
constexpr std::int32_t Jar = 310, Urn = 370, HardWall = 110;
constexpr int ShotSpeed = 4;        // pixels per frame, left or right
constexpr int SpellFormFrames = 40; // the spell grows in place this long
constexpr int SpellLife = 800;
constexpr int SpellMaxSpeed = 5;

bool IsWall(std::int32_t v) { return v >= 100 && v <= 299; }
} // namespace

TGeschoss::TGeschoss(TOmegaSprite* engine, TStageServices& stage) : TSprite(engine), stage_(stage) {}

// x and y are screen coordinates. The shot flies in world coordinates, so the scroll is added once
// here: x 120 with ScrollX 800 starts at WorldX 920. DoMove subtracts the scroll again every
// frame.
void TStageServices::CreateShot(std::uint8_t kind, std::uint8_t direction, float x, float y) {
  // Info() indexes ShotKinds with Kind unchecked, so no shot may exist with a kind beyond the
  // table.
  if (kind >= ShotKinds.size()) return;
  const TShotKind& info = ShotKinds[kind];
  TGeschoss* shot = Sprites().Create<TGeschoss>(0, *this);
  shot->Kind = kind;
  shot->Direction = direction;
  shot->WorldX = static_cast<std::int32_t>(std::round(x + static_cast<float>(S.ScrollX)));
  shot->WorldY = static_cast<std::int32_t>(std::round(y + static_cast<float>(S.ScrollY)));
  shot->X = x;
  shot->Y = y;
  shot->Name = "geschoss";
  shot->ImageList = &MonsterImages();
  shot->ImageIndex = info.image;
  shot->AnimPos = info.leftPattern && direction == TPlayerState::dirLeft ? 1.0f : 0.0f;
  if (info.additive) {
    shot->Additive = true;
    shot->Alpha = 180;
  }
  if (MonsterImages().Has(info.image)) {
    shot->Width = MonsterImages()[info.image].PatternWidth();
    shot->Height = MonsterImages()[info.image].PatternHeight();
  }
  shot->Collisioned = true;
  shot->PixelCheck = true;
}

void TGeschoss::DoMove(float moveCount) {
  (void)moveCount;
  const TKeshState& s = stage_.S;
  ++Age;
  // The screen position comes from the world position before Home or Fly changes it, so a step
  // taken in this frame shows in the next one.
  X = static_cast<float>(WorldX - s.ScrollX - s.PlayerDeltaX);
  Y = static_cast<float>(WorldY - s.ScrollY - s.PlayerDeltaY);

  // Darker the farther from the player.
  const int d = (std::abs(static_cast<int>(std::round(X)) - 260) + std::abs(static_cast<int>(std::round(Y)) - 260)) / 3;
  // At X 560, Y 260 d is 300 / 3 = 100 and the tint 155. From d 256 on the last tint stays;
  // without the test the cast to a byte would wrap round to bright again.
  if (d < 256) Red = Green = Blue = static_cast<std::uint8_t>(255 - d);

  if (Age % 6 == 0) Trail();

  if (X > 1200 || X < -600 || Y < -300 || Y > 900) {
    Dead();
    return;
  }
  if (Kind == shSpell) Home();
  else Fly(Direction == TPlayerState::dirLeft);
}

void TGeschoss::Trail() {
  const TShotKind& info = Info();
  if (info.trailKind < 0) return;
  float x = X;
  if (info.trailBehind && Direction == TPlayerState::dirLeft && ImageList && ImageList->Has(ImageIndex))
    x -= static_cast<float>(ImageList->Item(ImageIndex).PatternWidth() / 2);
  stage_.SpawnParticle(info.trailKind, info.trailSpread, info.trailPhase, false, 0.0f, info.trailStep, 150,
                      info.trailLife, 0, info.trailSpread, 0.0f, 0.0f, Y + static_cast<float>(info.trailDy), x);
}

// The spell forms, then drifts toward the player on every 5th frame; walls do not stop it.
void TGeschoss::Home() {
  // Ages 1 to 39 show patterns 0 to 7, five frames each. From age 40 on the pattern moves on every
  // 5th frame and, after 15, returns to 8, so the forming patterns are not repeated.
  if (Age < SpellFormFrames) {
    AnimPos = static_cast<float>(Age / 5);
    return;
  }
  if (Age % 5 != 0) return;
  // This is reached only at ages divisible by 5, so the spell ends at age 805, the first such age
  // above 800.
  if (Age > SpellLife) {
    Dead();
    return;
  }
  AnimPos = Pattern() >= 15 ? 8.0f : AnimPos + 1;
  WorldX += SpeedX;
  WorldY += SpeedY;
  const TKeshState& s = stage_.S;
  const TPlayerState* player = stage_.PlayerState();
  const std::int32_t targetX = player ? player->PosX : s.ScrollX;
  const std::int32_t targetY = player ? player->PosY : s.ScrollY;
  if (WorldX < targetX + 280) ++SpeedX;
  else if (WorldX > targetX + 260) --SpeedX;
  // Between 260 and 280 below targetY the vertical speed is left as it is. Outside that band it
  // changes by 1 per step, so the spell overshoots and swings back instead of stopping dead.
  if (WorldY < targetY + 260) ++SpeedY;
  else if (WorldY > targetY + 280) --SpeedY;
  // The speed is added only every 5th frame, so at the limit of 5 the spell averages one pixel a
  // frame on each axis.
  SpeedX = std::clamp(SpeedX, -SpellMaxSpeed, SpellMaxSpeed);
  SpeedY = std::clamp(SpeedY, -SpellMaxSpeed, SpellMaxSpeed);
}

// Four pixels on; a cell is tested for blocking only in the frame the shot enters it.
void TGeschoss::Fly(bool left) {
  TStageServices& f = stage_;
  WorldX += left ? -ShotSpeed : ShotSpeed;
  const int row = WorldY / 80;
  const int inCell = WorldX % 80;
  // The window at the cell's edge must be at least as wide as one step, or a shot could jump it
  // and pass through a wall. Flying right from 78, it comes to 82: inCell is 2 and column 1 is
  // tested. A higher ShotSpeed needs wider windows.
  if ((left ? inCell > 75 : inCell < 5) && !f.IsFree(WorldX / 80, row)) {
    // The tile is read before BlastBlock clears it. Blocking tiles outside 100..299 end a rocket
    // without a blast or quake.
    if (Info().blastsWalls && IsWall(f.TileAt(WorldX / 80, row))) {
      f.BlastBlock(WorldX / 80, row);
      f.S.QuakeTimer = 20;
    }
    Dead();
  }
  // Breakables on the way; the shot flies on through them.
  const int col = left ? (WorldX + 20) / 80 : WorldX / 80;
  // Flying left, the column is taken 20 pixels inside the shot, so a jar in column 2 breaks once
  // WorldX is below 220 rather than 240.
  const float shardX = left ? X - 50 : X + 50;
  const std::int32_t v = f.TileAt(col, row);
  if (v == Jar) {
    // The new tile value also keeps the jar from breaking again while the shot crosses the rest of
    // the cell.
    f.SetTile(col, row, Jar + 1);
    f.play_animalwav(10, WorldX, WorldY);
    Shatter(shardX, Y - 10);
  } else if (v == Urn) {
    f.SetTile(col, row, Urn + 1);
    Shatter(shardX, Y - 10);
    if (left) {
      f.play_animalwav(25, WorldX, WorldY);
    } else {
      f.PlaySoundAt(sndShatter, static_cast<float>((360 - static_cast<int>(X)) / 50), 0, 0, f.S.SoundVolume);
    }
  }
}

void TGeschoss::Shatter(float x, float y) {
  for (int i = 0; i < 13; ++i) {
    // The random numbers are drawn in separate statements because C++ leaves the order of
    // evaluating call arguments open; inside the call, one seed could give different shards on
    // different compilers.
    const int alpha = 105 - stage_.Random(20);
    const int speedY = stage_.Random(7) - 3;
    const int speedX = stage_.Random(7) - 3;
    stage_.SpawnParticle(26, 20, 3, true, 0.04f, 0.2f, alpha, 16, 0, 20, static_cast<float>(speedY),
                        static_cast<float>(speedX), y, x);
  }
}

// The sprite's Name tells what was touched, and it must be tested before the cast: only a TMonster
// may carry the name "monster".
void TGeschoss::DoCollision(TSprite& other, TPointF contact) {
  (void)contact;
  if (Info().hurtsPlayer && other.Name == "player") HitPlayer(other);
  // A rat takes the bullet's hit (the monster's side) and lets it fly on to whatever is behind it.
  if (Info().stopsAtMonster && other.Name == "monster" && static_cast<TMonster&>(other).Kind != TMonster::Rat)
    Dead();
}

void TGeschoss::HitPlayer(const TSprite& player) {
  TStageServices& f = stage_;
  // The record is used without a null test, so one must exist whenever a sprite named "player" can
  // be hit.
  TPlayerState& p = *f.PlayerState();
  // This test comes first, so a player who is both hurt and frozen lets the shot pass. The 30 set
  // in HurtTimer below makes later shots pass as well.
  if (p.HurtTimer > 0 || p.ShieldTimer > 0) return; // flies on through him
  if (p.DestroyTimer > 0 || p.FreezeTimer > 0) {     // vanishes on him
    Dead();
    return;
  }
  f.play_wav(sndHit);
  p.HurtTimer = 30;
  --p.Energy;
  f.S.HeartFlash = 100;
  f.SpawnHitBurst(player.X, player.Y, 12);
  // Energy has already been lowered here: a hit at 5 leaves 4 and play goes on, a hit at 4 leaves
  // 3 and ends the game.
  if (p.Energy < 4) f.EnterGameOver(500, true);
  Dead();
}

void TGeschoss::DoDraw() {
  if (!ImageList) return;
  TImageListItem& item = ImageList->Item(ImageIndex);
  // The shadow goes first so that the shot covers it. It is blended normally even for additive
  // shots, since black added to the picture would not show.
  item.DrawEx(X + 8, Y - 4, Pattern(), bmNormal, false, OmegaColor(0, 0, 0, 110), ScaleX, ScaleY, Angle);
  item.DrawEx(X, Y, Pattern(), BlendMode, Additive, OmegaColor(Red, Green, Blue, Alpha), ScaleX, ScaleY, Angle);
}

void TStageServices::BlastBlock(int col, int row) {
  // Tile 0 is also the signal for a wall cannon in this cell: WallCannonStep finds it, pays the
  // prize and removes the cannon.
  if (!(TileAt(col, row) == HardWall)) SetTile(col, row, 0);
  play_wav(sndImplosion);
  const float x = static_cast<float>(col * 80 - S.ScrollX + 30);
  const float y = static_cast<float>(row * 80 - S.ScrollY + 30);
  struct TDebris {
    int kind, count, phaseRange;
    float gravity, step;
    int alpha, alphaJitter, life, speed;
  };
  constexpr TDebris debris[] = {
      {26, 13, -3, 0.04f, 0.2f, 105, 20, 15, 2}, // shards
      {5, 20, -3, 0.04f, 0.2f, 105, 20, 15, 4},  // dust
      {31, 10, -6, 0.1f, 0.3f, 155, 0, 16, 3},   // rubble
  };
  for (const TDebris& d : debris)
    for (int i = 0; i < d.count; ++i) {
      const int alpha = d.alpha - Random(d.alphaJitter);
      const int speedY = Random(2 * d.speed + 1) - d.speed;
      const int speedX = Random(2 * d.speed + 1) - d.speed;
      SpawnParticle(d.kind, 40, d.phaseRange, true, d.gravity, d.step, alpha, d.life, 0, 40,
                    static_cast<float>(speedY), static_cast<float>(speedX), y, x);
    }
}
