#pragma once

#include <string>

class Projectile;

/// The projectile of that name in the armoury.
Projectile& ProjectileTemplate(const std::string& name);
