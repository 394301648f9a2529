#include "game/battle/pools/cursor.h"

#include "game/battle/pools/pool_containers.h"

Routine Cursor::Expire() {
    co_await Seconds(lifeTime);
    ReleaseTo<BasicUnitPoolContainer>(*this);
}
