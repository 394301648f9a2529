/*
 * Releases the marker `lifeTime` seconds after it was last enabled.
 */
#include "game/battle/pools/cursor.h"

#include "game/battle/pools/pool_containers.h"

void Cursor::OnFrame() {
    if (Clock::Now() >= shownAt + lifeTime) ReleaseTo<BasicUnitPoolContainer>(*this);
}
