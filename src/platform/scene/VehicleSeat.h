// A seat from which a character drives.
#pragma once

#include "platform/scene/Part.h"

namespace quelmar {

class VehicleSeat : public Class<VehicleSeat, Part> {
public:
    static constexpr std::string_view ClassName = "VehicleSeat";

    Property<Vec3> Velocity{this, "Velocity"}; // studs a second
    Property<double> MaxSpeed{this, "MaxSpeed", 25};
    Property<bool> ShowsSpeed{this, "ShowsSpeed", true}; // on the driver's heads-up display
};

} // namespace quelmar
