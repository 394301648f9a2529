#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/core/singletons/persistent_component_singleton.h"
#include "game/data/identifiers.h"
#include "game/screens/page.h"

inline namespace engine {
class Button;
}

/// Shows the pages of both scenes, one at a time, and runs every scene change behind the loading
/// page. It is made with the menu, and sends a new player on into the first battle.
class UIManager : public PersistentComponentSingleton<UIManager> {
public:
    using Action = std::function<void()>;

    struct UIPanel {
        GameUIPanel gameUI;
        /// Gives the template, which need not be built until the page is first opened.
        std::function<Page&()> pageTemplate;
    };

    /// The first record of a screen counts.
    std::vector<UIPanel> m_UIPanels;
    Template<SceneObject> m_blockRaycastGO;
    /// Stands in until the scene's own `UICanvas` has registered.
    Template<SceneObject> m_UICanvasTemplate;

    /// Hides the current page and shows that screen's. Without a template for it, logs an error
    /// and gives none, and no page is current.
    Ref<Page> OpenPanel(GameUIPanel panel);
    void ClosePanel();
    Ref<Page> CurrentPage() const { return currentPage; }

    /// Leaves any battle, runs `preCallback`, loads the scene and runs `subCallback`. A request
    /// made while another is under way is ignored.
    void LoadScene(SceneID sceneID, Action preCallback = {}, Action subCallback = {});
    void OnLoadGamePlayScene();
    void OnLoadMainMenuScene();
    bool IsLoading() const { return IsTaskRunning(loading); }

    /// Readies the playing level's battle, reports its start and counts the play.
    static void PreSetBattleData();

    /// The first half of that alone: the hero and both teams' unit rows.
    static void FillBattleUnits();

    void SetCanvas(SceneObject& value) { canvas = value; }
    static void AddClickEvent(Button& button, Action callback);

    /// Makes sure that the screen of every page in the scene has a registered page.
    void CollectPage();
    void BlockRaycast(bool block);

    /// A hook for the loading page; it shows nothing.
    static void ShowSample(const std::function<void(bool)>& /*callback*/) {}

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<Page> GetPage(GameUIPanel panel);
    SceneObject& PageCanvas();
    Routine IEAsyncLoad(SceneID sceneID, Action preCallback, Action subCallback);

    Ref<SceneObject> canvas;
    Ref<SceneObject> blocker;
    std::map<GameUIPanel, Ref<Page>> pages;
    Ref<Page> currentPage;
    TaskId loading{};
};
