#pragma once

/// The three pool containers, stocked with what a full battle needs.
void AddBattlePools();
