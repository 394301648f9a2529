/*
 * Lays text out on demand: Layout hands the current text, format and rectangle size to the kept
 * layout at each call, so the setters need not mark anything as changed.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include "engine/render/text/draw_text.h"

inline namespace engine {

void Label::SetNumber(long long number) {
    const fmt::format_int digits(number);
    SetText({digits.data(), digits.size()});
}

const TextLayout& Label::Layout() const {
    layout->Set(text, format, Rect().Size());
    return *layout;
}

void Label::Draw(QuadBatch& batch, const Shading& shading) const {
    DrawText(batch, Layout(), Rect().LocalArea().min, color * shading.tint, effects);
}

}  // namespace engine
