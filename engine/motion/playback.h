#pragma once

#include "engine/scene/component.h"

inline namespace engine {

/// The base of components that play clips: it moves them on once a frame, after navigation.
class Playback : public Component {
public:
    /// Plays on whatever the time scale.
    bool realTime = false;

    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Running;

    virtual void Advance(float seconds) = 0;
};

}  // namespace engine
