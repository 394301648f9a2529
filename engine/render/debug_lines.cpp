/*
 * Keeps the debug lines and ages them once in each Input phase.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/scene/engine.h"

inline namespace engine {
namespace {

struct LineList {
    std::vector<DebugLine> lines;

    LineList() {
        Engine::Current().During(Phase::Input, [this] {
            // Time is taken off before the check, so with steps of 0.2 a line of 0.5 seconds goes
            // at the third.
            for (DebugLine& line : lines) line.seconds -= Clock::Delta();
            std::erase_if(lines, [](const DebugLine& line) { return line.seconds <= 0; });
        });
    }
};

}  // namespace

void DebugLines::Add(const DebugLine& line) { EngineLocal<LineList>().lines.push_back(line); }
std::span<const DebugLine> DebugLines::Showing() { return EngineLocal<LineList>().lines; }

}  // namespace engine
