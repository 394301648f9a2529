#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

inline namespace engine {

struct PortraitRecipe;

/// The widths, in pixels, of the edges that a sliced picture does not stretch.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// Anything that can be shown on a quad or a model. Its size is known at once; its pixels are
/// decoded only when it is first drawn, so a run that never draws pays nothing for them.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// One byte a pixel, the bottom row first, growing towards the inside of a shape.
    struct Distances {
        std::vector<std::uint8_t> bytes;
    };
    struct CameraTarget {};

    /// Where the pixels come from.
    using Source = std::variant<std::filesystem::path, Bitmap, Distances, CameraTarget,
                                std::shared_ptr<const PortraitRecipe>>;

    /// The picture "icons/gold" is pictures/icons/gold.png, with its borders from
    /// pictures/slices.json. Loaded once. Throws Error, naming the file.
    static std::shared_ptr<Picture> Load(std::string_view name);
    static bool Exists(std::string_view name);

    static std::shared_ptr<Picture> Create(Bitmap pixels, SliceBorders borders = {});

    /// An empty distance field, such as a sheet of glyphs. See `QuadLook::edge`.
    static std::shared_ptr<Picture> CreateDistanceField(int width, int height);

    /// A picture for `Camera::target`. Give it the size it has on the reference canvas.
    static std::shared_ptr<Picture> CreateTarget(int width, int height);

    /// A white disc that fades towards its rim.
    static const std::shared_ptr<Picture>& SoftDisc();

    Picture(std::string name, int width, int height, Source source, SliceBorders borders = {});

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    const SliceBorders& Borders() const { return borders; }

    /// A copy of a loaded or created picture's pixels. Throws Error for any other kind.
    Bitmap ReadPixels() const;

    /// Replaces a created picture's pixels, and with them its size.
    void SetPixels(Bitmap pixels);

    /// Replaces a block of a distance field; `bytes` holds its rows, the bottom one first.
    void WriteDistances(int x, int y, int blockWidth, int blockHeight,
                        std::span<const std::uint8_t> bytes);

    const Source& GetSource() const { return source; }

    /// Goes up whenever the pixels change.
    int Revision() const { return revision; }

private:
    std::string name;
    int width;
    int height;
    Source source;
    SliceBorders borders;
    int revision = 0;
};

}  // namespace engine
