/*
 * Both ways of taking a sight end in the look callback, and the wait follows the tap so that the
 * screen can change first.
 */
#include "tools/playtest/modes/tours/album.h"

#include "tools/playtest/driver/finger.h"

namespace Playtest {

void Album::Take(std::string_view name, double seconds) {
    finger.Wait(seconds);
    look(name);
}

void Album::TapAndTake(std::string_view control, std::string_view name, double seconds) {
    finger.TapWhenReady(control);
    Take(name, seconds);
}

}  // namespace Playtest
