/*
 * Holds the calling task until a load stage or the place's id has come, fetches the place's
 * details, and puts a creator's name into generated place names.
 */
#include "LoadingScript/InfoProvider.h"

#include "platform/services/Marketplace.h"

namespace quelmar::loading {

void waitUntilTrue(Property<bool>& stage)
{
    // Checked before and after each wait: a stage already reached returns at once, and a change to
    // false waits on.
    while (!stage)
        stage.waitForChange();
}

std::int64_t waitForPlaceId(Client& client)
{
    while (client.world->PlaceId <= 0)
        client.world->PlaceId.waitForChange();
    return client.world->PlaceId;
}

PlaceInfo askForPlaceInfo(Client& client)
{
    const std::int64_t placeId = waitForPlaceId(client);
    const Value answer = client.services.get<Marketplace>().productInfo(placeId).await();
    // The answer may be JSON text or a ready value; a missing name becomes an empty string.
    const Value info = answer.text() ? decodeJson(*answer.text()) : answer;
    return {info["Name"].text().value_or(""), info["Creator"]["Name"].text().value_or("")};
}

std::string GetFilteredGameName(const std::string& gameName, const std::string& creatorName)
{
    constexpr std::size_t GENERATED_LENGTH = 32;
    constexpr std::string_view SUFFIX = "'s Place";
    // The first character that is no hexadecimal digit must stand at index 32, so 31 or 33 digits
    // leave the name alone. That test also proves the name long enough for substr.
    const bool isGenerated = gameName.find_first_not_of("0123456789abcdefABCDEF") == GENERATED_LENGTH &&
                             gameName.substr(GENERATED_LENGTH) == SUFFIX;
    return isGenerated ? creatorName + std::string(SUFFIX) : gameName;
}

} // namespace quelmar::loading
