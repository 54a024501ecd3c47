// The stand-in's characters: a few boxes with a health object.
#pragma once

#include "platform/scene/Character.h"

namespace quelmar::host {

// Stands on the ground at `feet` and has the parts "Head" and "Torso". Its shirt's colour follows from the name.
Ref<Model> makeFigure(const std::string& name, const Vec3& feet);

// Place 0 is in the middle of the view; the others fill rows behind it.
Vec3 standingPlace(int index);

} // namespace quelmar::host
