// The scripts of build mode and of personal build servers. The engine starts them itself, by these paths.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

// In build mode: gives a signed-in user the build tools, ahead of their own, and the tutorial once.
inline constexpr char BUILD_TOOLS_SCRIPT[] = "CoreScripts/BuildToolsScripts/BuildToolsScript";
void runBuildToolsScript(Client& client, Script& script);

// On the clients of a personal server: gives and takes tools by build permission and rank.
inline constexpr char BUILD_TOOL_MANAGER[] = "CoreScripts/BuildToolsScripts/BuildToolManager";
void runBuildToolManager(Client& client, Script& script);

// On a personal server: keeps the players' ranks on the web and saves the place.
inline constexpr char PERSONAL_SERVER_SCRIPT[] = "CoreScripts/BuildToolsScripts/PersonalServerScript";
void runPersonalServerScript(Server& server, Script& script);

inline constexpr char BANNED_MESSAGE[] = "You're banned from this PBS";

} // namespace quelmar
