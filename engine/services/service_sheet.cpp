#include "engine/services/service_sheet.h"

#include "engine/host/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"

inline namespace engine {

ServiceSheet& ServiceSheet::Open(const Content& content) {
    SceneObject& root = SceneObject::Create(std::string(content.name));
    root.KeepAcrossScenes();
    return root.Add<ServiceSheet>();
}

void ServiceSheet::SetFigure(std::string_view) {}

void ServiceSheet::ShowFinished(std::string_view, std::string_view, std::string_view) {}

void ServiceSheet::OnCreate() {
    Clock::Hold();
    // Ahead of the frame callbacks, in which the game's own pages would act on the key.
    Engine::Current().During(Phase::Pointer, [self = Ref(this)] {
        if (self && Input::ClaimKeyPress(Key::Back)) self->Answer(false);
    });
}

void ServiceSheet::OnDestroy() { Clock::Release(); }

void ServiceSheet::Answer(bool accept) {
    if (!accepted) accepted = accept;
}

}  // namespace engine
