/*
 * Registers a small scene for trying out drawing by touch. Its builder sets up a camera, the event
 * system, a greeting and a sketchpad; the sketchpad then turns each press into a new line and each
 * drag into a further point on it.
 */
#include "engine/input/event_system.h"
#include "engine/input/pointers.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_renderer.h"

namespace {

/// Leaves a line wherever a finger goes.
class Sketchpad : public Component, public PointerHandler, public PointerPicker {
public:
    void OnCreate() override { Pointers::AddPicker(this); }
    // Claims every position, so a stroke can begin anywhere on the screen.
    Ref<Object> Pick(Vec2) const override { return object(); }
    int PickOrder() const override { return 0; }

    void OnPointerDown(const PointerEvent& event) override {
        // Each line is an object of its own under the sketchpad, so earlier lines stay when
        // `m_line` moves on to the new one.
        m_line = Object::Create("Line", object())->Add<LineRenderer>();
        m_line->SetColor(Color::Hex(0x00ffff));
        // Puts the first point where the finger came down; the drags that follow add to the same
        // line.
        OnDrag(event);
    }
    void OnDrag(const PointerEvent& event) override {
        m_line->points.push_back(Camera::Main()->ScreenToWorld(event.position));
    }

private:
    Ref<LineRenderer> m_line;
};

void BuildTrial() {
    const auto camera = Object::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->Add<Camera>()->clearColor = Color::Hex(0x070b1a);
    Object::Create("EventSystem")->Add<EventSystem>();
    Object::Create("Greeting")->Add<TextRenderer>()->text = "Brix\n線を描いてみよう";
    Object::Create("Sketchpad")->Add<Sketchpad>();
}

const RegisterScene kTrial{"Trial", BuildTrial};

}  // namespace
