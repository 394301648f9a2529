#pragma once

class CameraRotation;

/// Throws at a flaw in the files that lay the landscape out.
void CheckLandscapeConfig();

/// Builds what is the same in every level: the ground, the river, the mines, the light, and the
/// camera, whose angle control it gives.
CameraRotation& BuildLandscape();
