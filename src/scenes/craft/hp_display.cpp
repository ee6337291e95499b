// The gauge and the damage numbers of a part with hit points.

#include "app/widgets/sprite_label.h"
#include "craft/play/gimmicks/hp_object_ui.h"
#include "scenes/theme/look.h"

using namespace theme;
using namespace velmor::physics;

namespace {

constexpr Vec2 kGaugeSize{0.8f, 0.1f};
constexpr float kGaugeLift = 0.14f, kRim = 0.02f;
/// In front of parts and lines.
constexpr int kOrder = 10;

void AddBar(Ref<Object> parent, Vec2 center, Vec2 size, Color color) {
    const Ref<Object> bar = Object::Create("Bar", parent);
    // The white sprite counts as one unit square, so the scale is the bar's size itself, 0.8 by
    // 0.1 for the gauge.
    bar->SetLocalTransform({{center, 0}, {}, {size, 1}});
    bar->Add<SpriteRenderer>(Sprite::White(), color)->sortingOrder = kOrder;
}

Ref<HPObjectDamageDisplay> AddNumber(Ref<Object> parent) {
    const Ref<Object> object = Object::Create("Damage", parent);
    // Stays unseen until it is activated.
    object->SetActive(false);
    object->Add<SpriteLabel>()->align = SpriteLabel::Align::Center;
    const auto number = object->Add<HPObjectDamageDisplay>();
    number->duration = 0.8f;
    number->velocity = {0.6f, 4.5f};
    number->start = kYellow;
    number->end = kRed.WithAlpha(0.15f);
    number->sortingOrder = kOrder + 1;
    return number;
}

Ref<Object> BuildHPObjectUI() {
    const Ref<Object> root = Object::Create("HPObjectUI");
    const auto ui = root->Add<HPObjectUI>();
    // Larger than the gauge by kRim on both sides: 0.84 by 0.14, which leaves a border of 0.02
    // around it.
    AddBar(root, {0, kGaugeLift}, kGaugeSize + 2 * kRim, Mix(kNight, kLine, 0.5f));
    ui->gauge = Object::Create("Gauge", root);
    // The pivot sits at the gauge's left end, x = -0.4, and the bar inside is centred 0.4 to its
    // right. Scaling the pivot along x therefore shortens the bar from the right while its left
    // end stays put.
    ui->gauge->SetLocalPosition({-kGaugeSize.x / 2, kGaugeLift, 0});
    AddBar(ui->gauge, {kGaugeSize.x / 2, 0}, kGaugeSize, Color::Hex(0x6dff9a));
    ui->damageDisplay = AddNumber(root);
    return root;
}

const RegisterTemplate kDisplay{HPObjectUI::kTemplatePath, BuildHPObjectUI};

}  // namespace
