// The red flash over the whole screen that a heavy hit causes.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

// Whether losing that much health at once is worth a flash.
bool isHeavyHit(double drop, double maxHealth);

// The hidden overlay, to be put into something that fills the screen.
Ref<ImageLabel> makeHurtOverlay(Client& client);

// Covers the screen, then grows until its red edges are out of sight. A running flash starts again.
void AnimateHurtOverlay(const Ref<ImageLabel>& overlay);

} // namespace quelmar
