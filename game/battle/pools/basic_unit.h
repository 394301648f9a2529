#pragma once

#include "engine/scene/component.h"

/// The base of the pooled markers, bars and badges.
class BasicUnit : public Component {};
