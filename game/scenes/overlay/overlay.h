#pragma once

class CameraRotation;
class GameManager;
class InGameUI;
class SelectableSwitcher;

/// The battle's overlay. It gives the controller its clock and its play control, and the player's
/// houses and team their buttons.
InGameUI& AddOverlay(GameManager& manager, SelectableSwitcher& switcher, CameraRotation& view);
