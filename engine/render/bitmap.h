#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/color.h"

inline namespace engine {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel.
    static Pixel From(Color color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Like the screen, it counts y up from the bottom left.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Throws Error, naming the file, if it is missing or damaged.
    static Bitmap ReadPng(const std::filesystem::path& file);

    /// Creates any missing folder. Throws Error.
    void WritePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }

    /// Throws Error outside the bitmap.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    /// Row after row, the bottom one first.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// A copy in which each square of `factor` by `factor` pixels is averaged into one.
    Bitmap Shrunk(int factor) const;

    /// Scales the colours by their alpha, as filtering and blending need them.
    void MultiplyByAlpha();

private:
    std::size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
