#include "framework/ui/simple_panels/game_gui.h"

GameGui::Panel* GameGui::GetPanel(std::string_view panelName) const {
    for (const Ref<Panel>& panel : panels) {
        if (panel && panel->Object().Name() == panelName) return panel.Get();
    }
    return nullptr;
}

void GameGui::pushPanel(std::string_view panelName) {
    lastPanel = currentPanel();
    pushPanel(Ref(GetPanel(panelName)));
}

void GameGui::OnCreate() {
    instance = this;
    Object().KeepAcrossScenes();
}

Routine GameGui::ShowDefaultPanel() {
    co_await NextFrame();
    pushPanel(defaultPanel);
}
