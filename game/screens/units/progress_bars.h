#pragma once

#include <vector>

#include "game/screens/units/base_progress.h"

inline namespace engine {
class Image;
class Label;
}  // namespace engine

/// Progress as a row of stars.
class EvolveProgressBarUI : public BaseProgress {
public:
    std::vector<Ref<SceneObject>> starts;

    /// Throws when there are fewer stars than either number.
    void UpdateProgress(int value, int maxValue) override;
};

/// Cards held against cards needed, as a bar and as "3/4".
class LevelProgessBarUI : public BaseProgress {
public:
    Ref<Image> fill;
    Ref<SceneObject> fullNotice;  ///< Optional.
    Ref<Label> number;

    void UpdateProgress(int value, int maxValue) override;
};

/// Shows a count of cards on a bar and its label.
void ShowCardProgress(Image& fill, Label& number, int cards, int needed);
