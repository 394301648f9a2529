#pragma once

#include <deque>
#include <string>

#include "engine/base/log_tap.h"
#include "engine/ui/label.h"

namespace Zentha::Demo {

/// Shows the latest lines of the log in the label on its object.
class LogView : public Component {
private:
    void OnLateFrame() override;

    LogTap tap;
    std::deque<std::string> lines;
};

}  // namespace Zentha::Demo
