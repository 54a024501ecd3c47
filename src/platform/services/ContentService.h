// The engine's loading of images and other content.
#pragma once

#include <string>

namespace quelmar {

class ContentService {
public:
    virtual ~ContentService() = default;

    // Asks for the content ahead of its first use.
    virtual void preload(const std::string& address) = 0;

    // How many requests are still under way.
    virtual int requestQueueSize() const = 0;
};

} // namespace quelmar
