#pragma once

#include "engine/prelude.h"

namespace velmor::physics {

/// A rule that a part brings into play, usually as a component of its model. In a part of the editor it switches
/// itself off instead of starting, so it can never change the craft.
class Gimmick : public Component {
public:
    void OnStart() override;

protected:
    virtual void StartInPlay() {}
};

/// The object belongs to a part of the editor.
bool IsInEditor(const Object& _object);

}  // namespace velmor::physics
