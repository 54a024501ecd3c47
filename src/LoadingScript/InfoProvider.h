// What both loading screens wait for: the place's name and creator, and the stages of loading.
#pragma once

#include "platform/Platform.h"

namespace quelmar::loading {

struct PlaceInfo {
    std::string name;
    std::string creatorName;
};

void waitUntilTrue(Property<bool>& stage);

// Waits until the game knows its place.
std::int64_t waitForPlaceId(Client& client);

// Waits for the marketplace's answer; raises an error when there is none.
PlaceInfo askForPlaceInfo(Client& client);

// Turns a place named after a generated user name, "<32 hexadecimal digits>'s Place", into its creator's.
std::string GetFilteredGameName(const std::string& gameName, const std::string& creatorName);

} // namespace quelmar::loading
