// The speed of the vehicle that the local character drives.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runVehicleHud(Client& client, Script& script);

} // namespace quelmar
