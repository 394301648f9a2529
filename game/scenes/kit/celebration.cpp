/*
 * Adds the effects that mark a reward: objects that spring into view, a thump on an event, and
 * bursts of pictures. `Confetti` is a `Fountain` with its settings filled in.
 */
#include "game/scenes/kit/celebration.h"

#include "engine/render/picture.h"
#include "game/scenes/kit/palette.h"
#include "game/scenes/kit/sounds.h"
#include "game/screens/effects/flourishes.h"
#include "game/screens/effects/pop_in.h"

namespace Kit {

void PopIn(SceneObject& object, float delay, std::string_view sound) {
    auto& pop = object.Add<PopInEffect>();
    pop.delay = delay;
    // Bound to the pop itself, so the sound waits out the delay together with the object. An empty
    // name leaves the pop silent.
    if (!sound.empty()) BindSound(pop.popped, sound);
}

void BindThump(Event<>& event, SceneObject& object) {
    // The handler keeps its own `Ref`, since it runs after this call has returned.
    event.Bind([target = Ref(object)] { Flourish::Pop(*target); });
}

Burst& Fountain(Under parent, Vec2 offset, std::string_view picture) {
    auto& burst =
        AddRectangle(parent, "Fountain", Place::Centred(Vec2(0), offset)).Object().Add<Burst>();
    burst.picture = Picture::Load(picture);
    return burst;
}

Burst& Confetti(Under parent, Vec2 offset) {
    Burst& confetti = Fountain(parent, offset, "effects/confetti");
    confetti.tints = {Palette::Gold, Palette::Player, Palette::Green, Palette::Gem, Palette::Ember};
    confetti.count = 110;
    confetti.pieceSize = 36;
    confetti.speed = 950;
    confetti.spread = 65;
    confetti.gravity = 900;
    confetti.lifeTime = 2.4f;
    // Pieces set off for 0.6 seconds and live for 2.4, so the last are gone about 3 seconds after
    // the start.
    confetti.emitTime = 0.6f;
    confetti.playsWhenEnabled = true;
    return confetti;
}

}  // namespace Kit
