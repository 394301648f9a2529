#pragma once

#include <vector>

#include "engine/base/transient.h"
#include "engine/motion/tween.h"
#include "engine/ui/rectangle.h"

namespace Zentha::Components {

/// Grows a scroll view's content round its children, and scrolls it to one of them.
class ContentRectSizeFilter : public Component {
public:
    Ref<Rectangle> m_Content;
    float m_mMinTweenTime = 0.25f;
    float m_mMaxTweenTime = 0.75f;
    float m_TransitionSpeed = 10;  ///< In units a frame.
    Vec2 m_ChildPosOffset{0};      ///< Taken off the place scrolled to.
    Vec2 m_ContentSizeBonus{0};

    /// Encloses the origin and the children that the content had at the first call.
    void AutoSize();

    /// Centres the children, as a whole, on the content.
    void RepositionChildren();

    void MoveContentToChild(int childIndex, bool smooth = false);

    /// The child last scrolled to.
    int Index() const { return index; }

private:
    const std::vector<Ref<Rectangle>>& Children();

    std::vector<Ref<Rectangle>> children;
    Area childrenArea;
    int index = 0;
    Transient<Tween> scroll;
};

}  // namespace Zentha::Components
