/*
 * Turns each frame's touches into press, drag and wheel calls on components. A touch that goes
 * down on a visual opens a contact, which keeps its event, the object pressed and later the one
 * dragged. Further touches find the contact by finger, update its event and pass it to Move and
 * End, after which it is erased. Targets are looked up again at each send, so one that has gone in
 * the meantime is skipped.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/base/guarded.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/interface.h"
#include "engine/ui/visual.h"

inline namespace engine {
namespace {

/// How far a finger may wander and still tap, as a share of the screen's shorter side.
constexpr float tapSlop = 0.02f;

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& target, void (Handler::*method)(Parameter),
          const Argument& what) {
    const SceneObject* object = target.Get();
    if (!object) return;
    // Reaches every running handler of this kind on the object, not just the first.
    ForEachRunning<Handler>(
        *object, [&](Handler& handler) { Guarded(object, [&] { (handler.*method)(what); }); });
}

void RouteWheel() {
    if (Input::Wheel() == 0) return;
    if (const auto hit = Interface::TopHitAt(Input::PointerPosition())) {
        Send(HandlerAbove<WheelHandler>(&hit->visual->Object()), &WheelHandler::OnWheel,
             Input::Wheel());
    }
}

}  // namespace

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.stage == TouchStage::Down) {
            Begin(touch);
            continue;
        }
        const auto contact = std::ranges::find(contacts, touch.finger,
                                               [](const Contact& c) { return c.event.finger; });
        // A finger that came down on no visual has no contact, and is ignored until it lands
        // again.
        if (contact == contacts.end()) continue;

        contact->event.position = touch.position;
        contact->event.movement = touch.movement;
        // A finger that rests still drags, so that it lets go without a fling.
        if (touch.stage == TouchStage::Held || touch.movement != Vec2(0)) Move(*contact);
        if (touch.stage == TouchStage::Held) continue;
        // Only Up counts as lifted, so a cancelled touch still gets its release and drag end but
        // no click.
        End(*contact, touch.stage == TouchStage::Up);
        contacts.erase(contact);
    }
    RouteWheel();
}

void PointerRouter::Begin(const Touch& touch) {
    const auto hit = Interface::TopHitAt(touch.position);
    if (!hit) return;
    SceneObject* const object = &hit->visual->Object();
    const PointerEvent event{.finger = touch.finger,
                             .position = touch.position,
                             .pressPosition = touch.position,
                             .pressWorldPosition = hit->worldPosition,
                             .pressCamera = hit->camera,
                             .pressedObject = object};
    contacts.push_back({event, HandlerAbove<PressHandler>(object)});
    // The nearest drag handler hears of the touch before the press is sent, whichever direction it
    // may want later.
    Send(HandlerAbove<DragHandler>(object), &DragHandler::OnTouch, event);
    Send(contacts.back().pressed, &PressHandler::OnPress, event);
}

void PointerRouter::Move(Contact& contact) {
    // On a screen of 1920 by 1080 the slop is 21.6 pixels.
    const float slop = tapSlop * std::min(Screen::Size().x, Screen::Size().y);
    const float travel = glm::distance(contact.event.position, contact.event.pressPosition);
    // Past the slop the flag is set for good, so the drag target is chosen once and the drag goes
    // on even if the finger returns to where it began.
    if (travel > slop && !std::exchange(contact.wandered, true)) BeginDrag(contact);
    Send(contact.dragged, &DragHandler::OnDrag, contact.event);
}

void PointerRouter::BeginDrag(Contact& contact) {
    const PointerEvent& event = contact.event;
    const auto wantsIt = [&event](const DragHandler& handler) {
        return handler.WantsDrag(event.position - event.pressPosition);
    };
    contact.dragged = HandlerAbove<DragHandler>(event.pressedObject.Get(), wantsIt);
    // If no handler wants this direction, the nearest one gets the drag all the same.
    if (!contact.dragged) contact.dragged = HandlerAbove<DragHandler>(event.pressedObject.Get());
    // With nothing to drag the press stands, so a finger that wandered can still click.
    if (!contact.dragged) return;

    // An object that takes both the press and the drag keeps its press. Any other is released now
    // and cleared, so that End sends it neither a second release nor a click.
    if (contact.pressed != contact.dragged) {
        Send(std::exchange(contact.pressed, nullptr), &PressHandler::OnRelease, event);
    }
    Send(contact.dragged, &DragHandler::OnDragBegin, event);
}

void PointerRouter::End(const Contact& contact, bool lifted) {
    const PointerEvent& event = contact.event;
    Send(contact.pressed, &PressHandler::OnRelease, event);
    // The pressed object is tested by itself first, because an empty one would equal the null
    // target of a point with no handler. The test follows the release, whose handlers may have
    // removed the object.
    if (lifted && contact.pressed && contact.pressed == Interface::PressTargetAt(event.position)) {
        Send(contact.pressed, &PressHandler::OnClick, event);
    }
    Send(contact.dragged, &DragHandler::OnDragEnd, event);
}

}  // namespace engine
