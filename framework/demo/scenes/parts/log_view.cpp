/*
 * Takes new log lines from the tap each frame, drops the oldest beyond 24, and rewrites the label
 * only when something new has come in.
 */
#include "framework/demo/scenes/parts/log_view.h"

#include <utility>

#include <fmt/format.h>

namespace Zentha::Demo {
namespace {

constexpr std::size_t mostLines = 24;

}  // namespace

void LogView::OnLateFrame() {
    std::vector<LogLine> fresh = tap.Take();
    if (fresh.empty()) return;
    for (LogLine& line : fresh) lines.push_back(std::move(line.text));
    while (lines.size() > mostLines) lines.pop_front();
    Object().Get<Label>().SetText(fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace Zentha::Demo
