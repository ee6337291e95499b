#pragma once

#include "engine/prelude.h"

class SpriteLabel;

namespace velmor::physics {

/// One damage number, thrown up from where the hit was.
class HPObjectDamageDisplay final : public Component {
public:
    float duration = 1;
    Vec2 velocity{0};
    Color start, end;
    int sortingOrder = 0;

    bool IsFinished() const { return isFinished; }
    /// Rounded up.
    void SetNumber(float _damage);
    void Play();

    void OnUpdate() override;

private:
    float time = 0;
    bool isFinished = false, isPlayed = false;
    Ref<SpriteLabel> display;
};

/// The gauge of an HPObject, and the owner of its damage numbers.
class HPObjectUI final : public Component {
public:
    static constexpr char kTemplatePath[] = "Prefab/HP/HPObjectUI";

    /// Its x scale is the share of hit points left.
    Ref<Object> gauge;
    /// An inactive number, which is copied for each hit.
    Ref<HPObjectDamageDisplay> damageDisplay;

    void UpdateHPGauge(float _ratio);
    void ShowDamageDisplay(float _damage, Vec2 _point);
    /// Removes the numbers.
    void Reset();

    void OnUpdate() override;
    void OnDisable() override { Reset(); }

private:
    std::vector<Ref<HPObjectDamageDisplay>> damageDisplayList;
};

}  // namespace velmor::physics
