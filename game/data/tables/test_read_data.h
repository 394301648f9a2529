#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/tables/table_text.h"

/// A developer's aid: logs every row of some unit tables when it starts.
class TestReadData : public Component {
public:
    std::vector<TableText> assets;  ///< A miner table, then soldier tables.

private:
    void OnStart() override;
};
