/*
 * Saves numbered screenshots and lists their paths, each followed by the labels that overflow in
 * it.
 */
#include "tools/playtest/modes/album.h"

#include <ostream>

#include <fmt/format.h>

#include "tools/playtest/driver/finger.h"

namespace Playtest {

void Album::Take(std::string_view name) {
    // Counts before it names: the third picture of tour "shop" may be "shop_03_menu.png".
    const auto file = folder / fmt::format("{}_{:02}_{}.png", tour, ++count, name);
    finger.Shot(file);
    out << file.string() << '\n';
    for (const std::string& label : OverflowingLabels()) out << "  overflows: " << label << '\n';
}

void Album::TapAndTake(std::string_view control, std::string_view name, double seconds) {
    finger.TapWhenReady(control);
    finger.Wait(seconds);
    Take(name);
}

}  // namespace Playtest
