#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Zentha::Components {

/// The base of components that place their object's children when asked.
class MyAlignment : public Component {
public:
    using Callback = std::function<void()>;

    virtual void Initialize() {}
    virtual void Align() {}
    virtual void AlignByTweener(const Callback& /*onFinish*/ = {}) {}
};

}  // namespace Zentha::Components
