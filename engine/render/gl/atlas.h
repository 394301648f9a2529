#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

inline namespace engine {

/// Where a picture lies in a texture.
struct TextureRegion {
    GLuint texture = 0;
    Vec2 uvOrigin{0};
    Vec2 uvSize{1};
};

/// Writes pixels, and their ever smaller copies, into the bound texture.
void WriteMipmaps(Bitmap pixels, glm::ivec2 corner, int levels);

/// Packs small pictures into a few large textures as they come, so that one draw shows many.
class Atlas {
public:
    static bool Takes(const Bitmap& pixels);

    /// The region stays for as long as the atlas lives.
    TextureRegion Add(const Bitmap& pixels);

private:
    /// A row of cells, filled from the left.
    struct Shelf {
        GLuint page;
        glm::ivec2 next;
        int height;
    };

    Shelf& ShelfFor(glm::ivec2 cell);

    std::vector<GlTexture> pages;
    std::vector<Shelf> shelves;
};

}  // namespace engine
