#pragma once

/// The screens that the screen manager can open.
enum class GameUIPanel {
    WorldMap,
    GamePlay,
    Defeat,
    Victory,
    Setting,
    DailyGift,
    HeroLevelUp,
    PrePlay,
    Pause,
    Notice,
    Loading,
    IAPAlertPanel,
    ChestPanel,
    UnlockFeature,
    IAPConfirm
};
