// The overview map (GameState 3): the whole stage at quarter size after the map item.
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::OverviewMapScreen() {}
