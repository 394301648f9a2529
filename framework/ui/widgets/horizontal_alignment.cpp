/*
 * Records where each child is and where it belongs in a centred row, then lets one tween move them
 * all. The goals have y and z at 0, so children off the axis glide onto it.
 */
#include "framework/ui/widgets/horizontal_alignment.h"

#include <utility>
#include <vector>

namespace Zentha::Components {

void HorizontalAlignment::AlignByTweener(const Callback& onFinish) {
    struct Move {
        Ref<SceneObject> child;
        Vec3 from, to;
    };
    std::vector<Move> moves;
    // Half the row's length to the left: 3 children at a distance of 2 start at -2 and land on -2,
    // 0 and 2.
    float x = -cellDistance * static_cast<float>(std::ssize(Object().Children()) - 1) / 2;
    for (SceneObject* child : Object().Children()) {
        moves.push_back({child, child->LocalPosition(), {x, 0, 0}});
        x += cellDistance;
    }
    const auto blend = [moves = std::move(moves)](float t) {
        for (const auto& [child, from, to] : moves) {
            // A child that is gone by this step is skipped, and the others move on.
            if (child) child->SetLocalPosition(Lerp(from, to, t));
        }
    };
    tweener->Kill();
    *tweener = Tween::Progress(*this, tweenTime, blend).WhenDone(onFinish);
}

}  // namespace Zentha::Components
