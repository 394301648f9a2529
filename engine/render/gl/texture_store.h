#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/gl/atlas.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/picture.h"

inline namespace engine {

/// The textures behind the pictures that have been drawn, with colours multiplied by their alpha.
/// Any call may change the bound texture and framebuffer.
class TextureStore {
public:
    using PortraitMaker = std::function<Bitmap(const PortraitRecipe&)>;

    explicit TextureStore(PortraitMaker makePortrait);

    /// For quads; no picture is plain white. A damaged file is reported once and shows magenta.
    const TextureRegion& RegionOf(const Picture* picture);

    /// For models: a texture of the picture's own, which repeats.
    GLuint Repeating(const Picture& picture);

    /// Where a camera draws this picture, or null while nothing shows it.
    const RenderTarget* TargetOf(const Picture& picture) const;

    /// Frees the textures of pictures that are gone, and works on the `PictureQueue`.
    void BeginFrame();

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        int revision = -1;
        std::optional<std::int64_t> lastShown;
        TextureRegion region;
        std::optional<GlTexture> texture;
        std::optional<RenderTarget> target;
    };
    using Entries = std::unordered_map<const Picture*, Entry>;

    Entry& Refresh(Entries& entries, const Picture& picture, GLint wrap);
    void Upload(Entry& entry, const Picture& picture, GLint wrap);
    const RenderTarget* AnyTargetOfSize(int width, int height) const;
    Bitmap PixelsOf(const Picture& picture);
    void WorkAhead();
    void DecodeTogether(std::span<const std::shared_ptr<const Picture>> pictures);

    PortraitMaker makePortrait;
    Atlas atlas;
    TextureRegion white;
    Entries forQuads;
    Entries forModels;
    std::int64_t frame = 0;

    /// Files that the workers have decoded, until they are uploaded.
    std::unordered_map<const Picture*, std::optional<Bitmap>> decoded;
};

}  // namespace engine
