#pragma once

#include "engine/scene/component.h"

/// A component without behaviour, to put on an object that tries out compressed assets.
class TestCompression : public Component {};
