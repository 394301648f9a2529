/*
 * Finds the visuals under a screen point. A depth-first walk takes the canvases from the top, and
 * within each the last child first and children before their parent, handing every hit to a
 * callback that can stop it. TopHitAt stops at the first hit and HitsAt lets the walk run out; the
 * other queries build on TopHitAt.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/pointer.h"
#include "engine/ui/visual.h"

inline namespace engine {
namespace {

/// Hands `take` each hit from the top down, until it returns true.
template <class Take>
class RayCast {
public:
    RayCast(Vec2 point, Take take) : point(point), take(take) {}

    void Run() {
        for (const Canvas* canvas : Canvas::FromTheTop()) {
            camera = canvas->ViewCamera();
            // A canvas can sit below other objects, so the widgets on all of its ancestors must
            // let the point in before it is searched.
            if (ParentsLetIn(canvas->Object()) && Search(canvas->Object())) return;
        }
    }

private:
    bool LetsIn(const SceneObject& object) const {
        bool lets = true;
        // One refusal from a running widget shuts out the object and everything searched through
        // it.
        ForEachRunning<Widget>(object, [&](const Widget& widget) {
            lets = lets && widget.LetsPressIn(point, camera);
        });
        return lets;
    }

    bool ParentsLetIn(const SceneObject& object) const {
        const SceneObject* parent = object.Parent();
        return !parent || (LetsIn(*parent) && ParentsLetIn(*parent));
    }

    bool Search(const SceneObject& object) {
        if (!LetsIn(object)) return false;
        const auto& children = object.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (BelongsToParentCanvas(**child) && Search(**child)) return true;
        }
        bool done = false;
        // Once a visual's hit has stopped the walk, the short circuit leaves the object's
        // remaining visuals untested.
        ForEachRunning<Visual>(object, [&](Visual& visual) { done = done || Test(visual); });
        return done;
    }

    bool Test(Visual& visual) {
        // A visual that takes no presses does not block either: the walk goes on to what lies
        // behind it.
        if (!visual.takesPresses) return false;
        const auto local = visual.Rect().LocalPointAt(point, camera);
        return local && visual.TouchArea().Contains(*local) &&
               take(InterfaceHit{&visual, camera, visual.Object().ToWorld({*local, 0})});
    }

    Vec2 point;
    Take take;
    Camera* camera = nullptr;
};

}  // namespace

std::optional<InterfaceHit> Interface::TopHitAt(Vec2 screenPoint) {
    std::optional<InterfaceHit> top;
    RayCast(screenPoint, [&top](const InterfaceHit& hit) {
        top = hit;
        return true;
    }).Run();
    return top;
}

std::vector<InterfaceHit> Interface::HitsAt(Vec2 screenPoint) {
    std::vector<InterfaceHit> hits;
    RayCast(screenPoint, [&hits](const InterfaceHit& hit) {
        hits.push_back(hit);
        return false;
    }).Run();
    return hits;
}

SceneObject* Interface::PressTargetAt(Vec2 screenPoint) {
    const auto hit = TopHitAt(screenPoint);
    // Only the topmost hit counts. If nothing from its object upwards handles presses the result
    // is null, even when a handler lies behind it.
    return hit ? HandlerAbove<PressHandler>(&hit->visual->Object()) : nullptr;
}

bool Interface::IsUnderPointer() { return TopHitAt(Input::PointerPosition()).has_value(); }

bool Interface::IsUnderFinger(int finger) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    return touch != touches.end() && TopHitAt(touch->position).has_value();
}

}  // namespace engine
