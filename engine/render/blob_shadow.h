#pragma once

#include "engine/base/color.h"
#include "engine/render/drawable.h"

inline namespace engine {

/// A soft dark spot on the ground under its object, which costs far less than a real shadow.
class BlobShadow : public Renderer {
public:
    BlobShadow() { sortingOrder = -1000; }

    float radius = 1;  ///< In the object's units.
    Color color{0.07f, 0.13f, 0.2f, 0.36f};
    float groundHeight = 0.12f;  ///< In the world, and just clear of the ground.

    void AddWorldQuads(QuadBatch& batch, const Camera& camera) override;

private:
    Box LocalBounds() const override;
};

}  // namespace engine
