// The platform's usage figures.
#pragma once

#include <string>

namespace quelmar {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void reportEvent(const std::string& category, const std::string& action, const std::string& label,
                             int value) = 0;
};

} // namespace quelmar
