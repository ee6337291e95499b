/*
 * Fits canvases to their cameras, then paints and searches their trees. A tree is cut into sheets,
 * the canvas's own and one for each visible floating area, so that floating areas come over the
 * rest and outside its clips. Draw takes sheets and children in order, and Pick takes both in
 * reverse, so the object drawn last is found first. Both walks stop at hidden objects and at
 * floating areas that belong to another sheet.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/stack.h"

namespace engine::ui {
namespace {

// A determinant of 0, as from a scale of 0, leaves nothing to see and no inverse for FrontAt to
// use.
bool IsHidden(const Object& object, const Ref<Area>& area) {
    return !object.IsActive() || (area && area->opacity <= 0) || object.WorldMatrix().Determinant() == 0;
}

/// A tree that is painted or searched as one: the canvas, or a floating area.
struct Sheet {
    const Object* root;
    Color tint;
};

Color TintBelow(const Ref<Area>& area, Color tint) {
    return area ? tint * area->tint * Color{.a = area->opacity} : tint;
}

void CollectSheets(const Object& object, Color tint, std::vector<Sheet>& sheets) {
    const Ref<Area> area = object.Get<Area>();
    if (IsHidden(object, area)) return;
    // The first object visited is the canvas and needs no floating area. The tint stored is the
    // one above the root, as Paint applies the root's own.
    if (sheets.empty() || (area && area->floats)) sheets.push_back({&object, tint});
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectSheets(*object.Child(i), TintBelow(area, tint), sheets);
}

/// Back to front.
std::vector<Sheet> SheetsOf(const Canvas& canvas) {
    std::vector<Sheet> sheets;
    CollectSheets(*canvas.object(), canvas.tint, sheets);
    return sheets;
}

bool BelongsTo(const Sheet& sheet, const Object& object, const Ref<Area>& area) {
    // The root is let through although it may float itself; any other floating area has a sheet of
    // its own.
    return !IsHidden(object, area) && (&object == sheet.root || !area || !area->floats);
}

void Paint(Painter& painter, const Sheet& sheet, const Object& object, Color tint) {
    const Ref<Area> area = object.Get<Area>();
    if (!BelongsTo(sheet, object, area)) return;
    tint = TintBelow(area, tint);
    if (area) {
        painter.SetTransform(object.WorldMatrix());
        painter.SetTint(tint);
        for (const Ref<Graphic>& graphic : object.GetAll<Graphic>())
            if (graphic->Enabled()) graphic->Draw(painter, area->LocalRect());
        // Pushed after the area's own graphics, so the clip holds only for what lies below. The
        // matching pop follows the last child.
        if (area->clips) painter.PushClip(area->LocalRect());
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Paint(painter, sheet, *object.Child(i), tint);
    if (area && area->clips) painter.PopClip();
}

// It does not ask whether the handler is enabled, so a disabled control still stops a press.
bool HasHandler(const Object& object) {
    return std::ranges::any_of(object.GetAll<Component>(), [](const Ref<Component>& component) {
        return dynamic_cast<PointerHandler*>(component.get()) != nullptr;
    });
}

Ref<Object> FrontAt(Vec2 point, const Sheet& sheet, const Object& object) {
    const Ref<Area> area = object.Get<Area>();
    if (!BelongsTo(sheet, object, area)) return {};
    const bool inside = area && area->LocalRect().Contains(object.WorldMatrix().Inverse().Point(point));
    // Outside a clipping area nothing below can be hit, while without clipping children may reach
    // beyond their parent.
    if (area && area->clips && !inside) return {};
    // The decrement sits in the test, so an unsigned index runs 2, 1, 0 for three children and
    // stops without wrapping.
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (const Ref<Object> hit = FrontAt(point, sheet, *object.Child(i))) return hit;
    return inside && (area->solid || HasHandler(object)) ? area->object() : nullptr;
}

}  // namespace

Ref<Camera> Canvas::ViewCamera() const {
    if (camera) return camera;
    Ref<Camera> last;
    Camera::ForEach([&](Camera& other) {
        // Cameras that draw into a texture are left out. Of equal orders the later one wins: with
        // 0, 1 and 1 it is the third.
        if (other.IsLive() && !other.target && object()->IsOn(other.mask) && (!last || other.order >= last->order))
            last = &other;
    });
    return last;
}

void Canvas::Fit() {
    const Ref<Camera> view = ViewCamera();
    if (!view) return;
    // At least one pixel each way, so an empty view does not lead to a division by zero below.
    const Vec2 pixels = glm::max(view->PixelRect().Size(), 1.0f);
    // The smaller ratio keeps both sides at or above the reference, apart from rounding. A view of
    // 1920 x 1080 with 960 x 640 gives 1.6875 pixels per unit and a canvas of 1137.75 x 640.
    const float pixelsPerUnit = std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
    // Sixteenths are exact, so a canvas meant to be 640 high is not 639.99994.
    const Vec2 size = glm::round(pixels / pixelsPerUnit * 16.0f) / 16.0f;
    // The view's size is half its height in the world: 5 with a canvas 640 high gives a scale of
    // 10 / 640.
    object()->SetLocalScale({Vec2(2 * view->size / size.y), 1});
    object()->SetPosition({Vec2(view->object()->Position()), object()->Position().z});
    area()->SetSize(size);
}

void Canvas::OnCreate() {
    Pointers::AddPicker(this);
    Fit();
}

Rect Canvas::Bounds() const { return object()->WorldMatrix().Bounds(area()->LocalRect()); }

void Canvas::Draw(Painter& painter) const {
    for (const Sheet& sheet : SheetsOf(*this)) Paint(painter, sheet, *sheet.root, sheet.tint);
}

Ref<Object> Canvas::Pick(Vec2 pixel) const {
    const Ref<Camera> view = ViewCamera();
    // A camera set by hand is returned unchecked, so it may not be live.
    if (!view || !view->IsLive()) return {};
    const std::vector<Sheet> sheets = SheetsOf(*this);
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet)
        if (const Ref<Object> hit = FrontAt(view->ScreenToWorld(pixel), *sheet, *sheet->root)) return hit;
    return {};
}

void UpdateLayout() {
    Listed<Canvas>::ForEach([](Canvas& canvas) {
        if (canvas.IsLive()) canvas.Fit();
    });
    // Stacks come after the canvases, whose new sizes have by then reached the areas below.
    Stack::ArrangeAll();
}

}  // namespace engine::ui
