/*
 * Measures the children of a scroll view's content, sizes the content to match, and scrolls it to
 * a chosen child. The measured area is kept between steps, so repositioning has to measure first.
 * Each of these goes through `Children`, which fills the list when it is empty.
 */
#include "framework/ui/widgets/content_rect_size_filter.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "framework/core/extensions/transform_extension.h"

namespace Zentha::Components {

using namespace Common::TransformExtension;

void ContentRectSizeFilter::AutoSize() {
    childrenArea = {};
    for (const Ref<Rectangle>& child : Children()) {
        childrenArea.min = glm::min(childrenArea.min, BotLeft(*child));
        childrenArea.max = glm::max(childrenArea.max, TopRight(*child));
    }
    m_Content->SetSizeDelta(childrenArea.Size() + m_ContentSizeBonus);
}

void ContentRectSizeFilter::RepositionChildren() {
    AutoSize();
    // This is the middle of the measured area. Children from -50 to 150 give a size of 200 and a
    // shift of 150 - 100 = 50, after which they span -100 to 100.
    const Vec2 shift = childrenArea.max - (m_Content->Size() - m_ContentSizeBonus) / 2.0f;
    for (const Ref<Rectangle>& child : children) {
        child->SetAnchoredPosition(child->AnchoredPosition() - shift);
    }
    // Measured again, as `childrenArea` still describes the children before the shift.
    AutoSize();
}

void ContentRectSizeFilter::MoveContentToChild(int childIndex, bool smooth) {
    if (childIndex < 0 || childIndex >= std::ssize(Children()))
        return Log::Error("Index is invalid");
    index = childIndex;
    const Vec2 from = m_Content->AnchoredPosition();
    const Vec2 to =
        CovertAnchoredPosFromChildToParent(*At(children, index), *m_Content) - m_ChildPosOffset;
    scroll->Kill();
    if (!smooth) return m_Content->SetAnchoredPosition(to);

    // Distance over speed gives frames, and the frame time turns them into seconds. At speed 10,
    // 600 units take 60 frames, or 1.2 seconds at 0.02 each, which the default limit cuts to 0.75.
    const float duration = glm::distance(from, to) / m_TransitionSpeed * Clock::Delta();
    // Tested before the clamp, which would raise zero to the minimum time.
    if (duration == 0) return;
    const float seconds = std::min(std::max(duration, m_mMinTweenTime), m_mMaxTweenTime);
    const Ref<Rectangle> content = m_Content;
    *scroll = Tween::Between(*content, from.y, to.y, seconds, [content](float y) {
                  // Only y glides; x keeps its value until the end sets the whole position.
                  content->SetAnchoredPosition({content->AnchoredPosition().x, y});
              }).WhenDone([content, to] { content->SetAnchoredPosition(to); });
}

const std::vector<Ref<Rectangle>>& ContentRectSizeFilter::Children() {
    std::erase(children, nullptr);
    if (children.empty()) {
        for (SceneObject* child : m_Content->Object().Children()) {
            children.emplace_back(Rectangle::Of(*child));
        }
    }
    return children;
}

}  // namespace Zentha::Components
