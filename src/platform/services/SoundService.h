// The sounds of the interface.
#pragma once

#include "platform/tree/Create.h"

namespace quelmar {

QUELMAR_PROP(Address, std::string)

class Sound : public Class<Sound, Object> {
public:
    static constexpr std::string_view ClassName = "Sound";

    Property<std::string> Address{this, "Address"};
    Property<double> Volume{this, "Volume", 1}; // 0 to 1
};

class SoundService {
public:
    virtual ~SoundService() = default;

    // From its start, also when it is still playing.
    virtual void play(const Sound& sound) = 0;
};

} // namespace quelmar
