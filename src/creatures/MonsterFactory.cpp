// CreateMonster: the one factory every monster comes from, filling each kind from its catalogue row.
#include "core/StageServices.h"
#include "creatures/Monster.h"
#include "creatures/MonsterKinds.h"

void TStageServices::CreateMonster(std::uint8_t kind, std::int32_t x, std::int32_t y) {
  // Every call counts, also for codes that make nothing: start phases and turns follow the count.
  ++S.MonsterSerial;
  const TMonsterKind* row = FindMonsterKind(kind);
  if (!row) return;

  TMonster* m = Sprites().Create<TMonster>(row->z, *this);
  m->Kind = row->kind;
  m->Serial = SerialFamily(kind) ? S.MonsterSerial : 0;
  m->WorldX = x;
  m->WorldY = y;
  m->X = m->ScreenX();
  m->Y = m->ScreenY();
  m->Name = "monster";
  m->Width = m->Height = 80;
  m->Collisioned = row->collidable;
  m->PixelCheck = true;
  m->Red = m->Green = m->Blue = 255;
  m->Alpha = row->alpha;
  m->Additive = false;
  m->ImageList = &MonsterImages();
  m->ImageIndex = row->image;
  m->AnimPos = row->pattern;
  m->ScoreValue = row->score;
  m->Energy = row->energy;
  m->TickPeriod = row->tickPeriod;
  m->Direction = row->direction;
  if (row->direction == kDirByFrameRandom) m->Direction = S.FrameRandom % 2 == 1 ? TMonster::dirRight : TMonster::dirLeft;
  m->Side = row->side == kSideBySerial ? static_cast<std::uint8_t>(m->Serial % 2) : row->side;
  m->Busy = row->busy;
  m->MirrorX = row->mirrorX;
  m->MirrorY = row->mirrorY;
  m->Counter = row->counter;
  // The table is rolled anew every stage; a stage that outlives it starts over at its beginning.
  if (row->phaseDivisor != 0)
    m->Phase = S.RandomTable[static_cast<std::size_t>(S.MonsterSerial / row->phaseDivisor) % S.RandomTable.size()].first;
}
