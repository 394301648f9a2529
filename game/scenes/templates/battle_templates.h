#pragma once

/// Sets up the physics layers, defines the units' templates, and completes the presentation data
/// with the unit models and the towers' effects. It needs the configuration.
void InstallBattleTemplates();
