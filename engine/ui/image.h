#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/visual.h"

inline namespace engine {

class Picture;
struct Material;

/// The way a filled image grows.
enum class FillMode { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Shows a picture, or a plain colour when it has none.
class Image : public Visual {
public:
    std::shared_ptr<Picture> picture;
    std::shared_ptr<Picture> standInPicture;  ///< Shown in place of `picture` while set.

    /// A picture that has borders keeps them unstretched, each pixel `borderScale` units wide.
    bool sliced = true;
    float borderScale = 1;
    bool keepAspect = false;  ///< Fits the picture into the middle of the rectangle.

    /// The radial modes start at the top. A sliced bar keeps both of its ends as it shortens.
    FillMode fillMode = FillMode::None;

    bool greyscale = false;
    float glow = 0;  ///< At 1 the image adds its light to what lies behind it.
    std::shared_ptr<const Material> material;  ///< Optional; its tint and greyscale apply.

    /// By resource name, such as "icons/gold"; an empty name is no picture.
    void SetPicture(std::string_view name);
    const Picture* ShownPicture() const {
        return (standInPicture ? standInPicture : picture).get();
    }

    /// How much shows under a fill mode; clamped to [0, 1].
    float Fill() const { return fill; }
    void SetFill(float share) { fill = share > 0 ? std::min(share, 1.0f) : 0; }

    void Draw(QuadBatch& batch, const Shading& shading) const override;

private:
    Area DrawnArea() const;
    Area FilledShares() const;

    float fill = 1;
};

}  // namespace engine
