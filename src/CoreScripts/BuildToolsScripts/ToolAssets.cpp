/*
 * Chooses tool ids by finding a known host word in the client's base URL, and fetches the tools
 * inside an asset.
 */
#include "CoreScripts/BuildToolsScripts/ToolAssets.h"

#include "common/Ascii.h"
#include "platform/services/AssetLoader.h"
#include "platform/services/WebApi.h"

namespace quelmar::buildtools {
namespace {

struct Environment {
    std::string_view hostWord;
    ToolIds tools;
};

constexpr Environment ENVIRONMENTS[]{
    {"www.quelmar.", PRODUCTION_TOOLS},
    {"staging1.", PRODUCTION_TOOLS},
    {"staging2.", SECOND_STAGING_TOOLS},
};

} // namespace

std::optional<ToolIds> toolIdsFor(const Client& client)
{
    // The table's host words are in lower case, so the URL is brought to the same form before the
    // search.
    const std::string baseUrl = lowerCase(client.services.get<WebApi>().baseUrl());
    for (const auto& [hostWord, tools] : ENVIRONMENTS) {
        if (baseUrl.find(hostWord) != std::string::npos)
            return tools;
    }
    return std::nullopt;
}

std::vector<Ref<Tool>> loadTools(const Client& client, std::int64_t assetId)
{
    const auto container = client.services.get<AssetLoader>().load(assetId).tryAwait().value_or(nullptr);
    const auto tools = container ? container->children<Tool>() : std::vector<Ref<Tool>>();
    // The loop runs over a vector of its own, so detaching a tool does not disturb it.
    for (const auto& tool : tools)
        tool->Parent = nullptr;
    return tools;
}

} // namespace quelmar::buildtools
