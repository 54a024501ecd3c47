// The consoles' pictures, which are assets on the platform's web site.
#pragma once

#include "platform/Platform.h"
#include "platform/services/WebApi.h"

namespace quelmar::console {

// By asset id.
enum class Icon { Close = 8001, Gear = 8002, Arrow = 8003, Grip = 8004, Resize = 8005 };

inline std::string addressOf(Icon icon, const Client& client, std::string_view sitePath = "asset/?id=")
{
    return client.services.get<WebApi>().baseUrl().append(sitePath) + std::to_string(static_cast<int>(icon));
}

} // namespace quelmar::console
