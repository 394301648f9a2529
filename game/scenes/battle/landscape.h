#pragma once

class CameraRotation;

/// Builds what is the same in every level: the ground, the river, the mines, the light, and the
/// camera, whose angle control it gives.
CameraRotation& BuildLandscape();
