// The pictures of toasts that more than one component sends.
#pragma once

#include "platform/services/WebApi.h"

namespace quelmar {

inline std::string toastAvatar(const WebApi& web, std::int64_t userId)
{
    return web.baseUrl() + "thumbs/avatar.ashx?userId=" + std::to_string(userId) + "&x=48&y=48";
}

} // namespace quelmar
