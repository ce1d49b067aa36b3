#pragma once
// One shape made of the colliders on its rigidbody's object and below it that are marked
// usedByComposite: their fixtures become the composite's, so every contact with any of them
// names the composite, and a child object joining the body (re-parented under it) joins the
// shape at the next sync. Needs a Rigidbody2D on its own object.
//
// A composite trigger meets other composite triggers, kinematic bodies included (the solver
// pairs no two kinematic bodies, so the world tests these pairs itself each step); it does not
// report contacts with plain colliders. A solid composite collides through the solver as usual.
#include "engine/physics2d/Collider2D.h"

namespace Engine {

class CompositeCollider2D : public Collider2D {
public:
    // No shape of its own: its parts bring theirs.
    Shape LocalShape() const override { return {}; }
    bool IsComposite() const override { return true; }

    static void Reflect(TypeBuilder<CompositeCollider2D>& t);
};

}  // namespace Engine
