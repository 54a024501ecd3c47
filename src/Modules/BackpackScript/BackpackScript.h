// The hotbar and the inventory, as the other components see them.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

class BackpackScript {
public:
    static constexpr std::string_view Path = "BackpackScript";
    static std::unique_ptr<BackpackScript> build(Client& client);

    virtual ~BackpackScript() = default;

    // Toggles the inventory unless a tool is being dragged; fires `StateChanged` either way.
    virtual void OpenClose() = 0;
    virtual void TopbarEnabledChanged(bool enabled) = 0;

    bool IsOpen = false;
    Event<bool> StateChanged;
};

} // namespace quelmar
