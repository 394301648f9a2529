#pragma once

/// Fills the presentation data with every unit's models, by evolve stage.
void DefineUnitModels();
