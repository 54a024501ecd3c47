// The in-game browser window.
#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace quelmar {

class Browser {
public:
    virtual ~Browser() = default;

    virtual void openWindow(const std::string& address) = 0;

    Event<> WindowClosed; // whoever opened it
};

} // namespace quelmar
