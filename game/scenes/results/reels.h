#pragma once

#include <string>

#include "engine/ui/build.h"
#include "game/screens/results/slot_machine.h"

enum class ReelKind { Gold, Cards };

/// A framed reel at an offset from the parent's centre. It ticks as it turns and sparkles when it
/// lands.
SlotMachine& AddReel(Under parent, std::string name, Vec2 offset, ReelKind kind);
