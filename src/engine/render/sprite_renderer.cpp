/*
 * Draws the sprite at its own bounds under the object's world matrix, which must be set first;
 * without a sprite, it draws nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace engine {

Rect SpriteRenderer::Bounds() const { return object()->WorldMatrix().Bounds(sprite ? sprite->Bounds() : Rect()); }

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite) return;
    painter.SetTransform(object()->WorldMatrix());
    painter.DrawSprite(*sprite, sprite->Bounds(), color);
}

}  // namespace engine
