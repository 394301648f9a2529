/*
 * Packs small bitmaps into shared texture pages. Add pads a picture with its own edge pixels,
 * finds a shelf with room, writes the cell at each mipmap level and returns the uv rectangle
 * without the margin. New shelves stack up in the last page until it is full, and then another
 * page is made.
 */
#include "engine/render/gl/atlas.h"

inline namespace engine {
namespace {

constexpr glm::ivec2 PageSize{2048, 1024};
constexpr int Levels = 3;

/// One pixel at the smallest level, which keeps neighbours from bleeding into each other.
constexpr int Margin = 1 << (Levels - 1);

/// The picture with its edge pixels repeated around it, to a size that halves evenly.
Bitmap WithMargin(const Bitmap& pixels) {
    // Leaves room for a margin on both sides and rounds up to a multiple of Margin: 10 becomes 21
    // / 4 * 4 = 20.
    const auto padded = [](int size) { return (size + 3 * Margin - 1) / Margin * Margin; };
    Bitmap cell(padded(pixels.Width()), padded(pixels.Height()));
    for (int y = 0; y < cell.Height(); ++y) {
        const Pixel* from = &pixels.At(0, std::clamp(y - Margin, 0, pixels.Height() - 1));
        Pixel* to = &cell.At(0, y);
        for (int x = 0; x < cell.Width(); ++x) {
            to[x] = from[std::clamp(x - Margin, 0, pixels.Width() - 1)];
        }
    }
    return cell;
}

}  // namespace

void WriteMipmaps(Bitmap pixels, glm::ivec2 corner, int levels) {
    for (int level = 0; level < levels; ++level) {
        if (level > 0) pixels = pixels.Shrunk(2);
        // The shifts are exact for atlas cells, whose corners and sizes are multiples of 4.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, pixels.Width(),
                        pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    }
}

bool Atlas::Takes(const Bitmap& pixels) {
    return std::max(pixels.Width(), pixels.Height()) <= 640 && pixels.Pixels().size() <= 110'000;
}

TextureRegion Atlas::Add(const Bitmap& pixels) {
    Bitmap cell = WithMargin(pixels);
    Shelf& shelf = ShelfFor({cell.Width(), cell.Height()});
    const glm::ivec2 corner = shelf.next;
    shelf.next.x += cell.Width();

    glBindTexture(GL_TEXTURE_2D, shelf.page);
    WriteMipmaps(std::move(cell), corner, Levels);
    return {shelf.page, Vec2(corner + Margin) / Vec2(PageSize),
            Vec2(pixels.Width(), pixels.Height()) / Vec2(PageSize)};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 cell) {
    for (Shelf& shelf : shelves) {
        // A shelf 60 high takes cells 40 to 60 high, so that low cells don't waste a high row.
        const bool snug = cell.y <= shelf.height && cell.y * 3 >= shelf.height * 2;
        if (snug && shelf.next.x + cell.x <= PageSize.x) return shelf;
    }
    // With no shelf yet, the bottom starts at the full page height, which forces the first page to
    // be made.
    int bottom = shelves.empty() ? PageSize.y : shelves.back().next.y + shelves.back().height;
    if (bottom + cell.y > PageSize.y) {
        pages.push_back(MakeTexture(GL_RGBA8, PageSize.x, PageSize.y, Levels));
        bottom = 0;
    }
    return shelves.emplace_back(Shelf{pages.back(), {0, bottom}, cell.y});
}

}  // namespace engine
