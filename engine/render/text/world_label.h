#pragma once

#include <string>
#include <string_view>

#include "engine/base/transient.h"
#include "engine/render/drawable.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/text_style.h"

inline namespace engine {

/// Text in its object's x-y plane, read along the forward axis. Sizes are in the object's units.
class WorldLabel : public Renderer {
public:
    TextFormat format{.size = 1, .shrinkTo = 1};
    TextEffects effects;
    Color color;

    /// Centred on the object. At zero nothing wraps, and the text aligns to the object itself.
    Vec2 box{0};
    bool facesCamera = false;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }

    void AddWorldQuads(QuadBatch& batch, const Camera& camera) override;

private:
    Box LocalBounds() const override;
    const TextLayout& Layout() const;

    std::string text;
    mutable Transient<TextLayout> layout;
};

}  // namespace engine
