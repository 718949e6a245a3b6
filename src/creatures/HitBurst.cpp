// SpawnHitBurst: the blood (and, while the green drink works, ice) that flies where something is hit.
#include "core/StageServices.h"

void TStageServices::SpawnHitBurst(float x, float y, int n) {
  const TPlayerState* player = PlayerState();
  const bool frozen = player && player->FreezeTimer > 0;
  for (int i = 0; i < 3 * n + 1; ++i) {
    const float step = static_cast<float>(Random(20)) / 10.0f + 0.08f;
    const int alpha = 145 + Random(20);
    const int speedY = Random(11) - 5;
    const int speedX = Random(7) - 3;
    const auto drop = [&](int kind) {
      SpawnParticle(kind, 3, 3, true, 0.15f, step, alpha, 15, 3, 3, static_cast<float>(speedY),
                    static_cast<float>(speedX), y, x);
    };
    if (frozen) drop(71); // ice splinters
    drop(16);
  }
}
