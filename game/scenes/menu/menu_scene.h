#pragma once

/// The main menu.
void BuildMenuScene();
