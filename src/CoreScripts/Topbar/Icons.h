// The icons of the left bar that live by their handlers alone. Each function gives the icon's button, or null where
// the device has no such icon, and may wait for the module that the icon steers.
#pragma once

#include "CoreScripts/Topbar/Strip.h"

namespace quelmar::topbar {

Ref<GuiObject> CreateSettingsIcon(Strip& strip);
Ref<GuiObject> CreateBackpackIcon(Strip& strip);
Ref<GuiObject> CreateVoiceChatIcon(Strip& strip);
Ref<GuiObject> CreateStopRecordIcon(Strip& strip);

Ref<GuiObject> CreateChatIcon(Strip& strip);
Ref<GuiObject> CreateMobileHideChatIcon(Strip& strip);

} // namespace quelmar::topbar
