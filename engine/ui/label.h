#pragma once

#include <string>
#include <string_view>

#include "engine/base/transient.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/text_style.h"
#include "engine/ui/visual.h"

inline namespace engine {

/// Text, plain or with tags, that wraps and shrinks to fit its rectangle. It is laid out only when
/// it is drawn or measured, so setting it is cheap.
class Label : public Visual {
public:
    Label() { takesPresses = false; }

    TextFormat format;
    TextEffects effects;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }

    /// In decimal, without allocating.
    void SetNumber(long long number);

    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;

    void Draw(QuadBatch& batch, const Shading& shading) const override;

private:
    std::string text;
    mutable Transient<TextLayout> layout;
};

}  // namespace engine
