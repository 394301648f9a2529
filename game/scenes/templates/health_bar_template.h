#pragma once

class HealthBar;

/// The bar of every unit and tower.
HealthBar& HealthBarTemplate();
