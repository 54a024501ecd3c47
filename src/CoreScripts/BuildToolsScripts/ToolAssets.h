// Where the build tools are in the platform's catalogue.
#pragma once

#include "platform/Client.h"

namespace quelmar::buildtools {

// The tools whose ids differ between the platform's environments.
struct ToolIds {
    std::int64_t PartSelectionID;
    std::int64_t DeleteToolID;
    std::int64_t CloneToolID;
    std::int64_t RotateToolID;
    std::int64_t RecentPartToolID;
    std::int64_t ConfigToolID;
    std::int64_t WiringToolID;
};

inline constexpr ToolIds PRODUCTION_TOOLS{10'201, 10'202, 10'203, 10'204, 10'205, 10'206, 10'207};
inline constexpr ToolIds SECOND_STAGING_TOOLS{10'301, 10'302, 10'303, 10'304, 10'305, 10'306, 10'307};

// The same in every environment.
inline constexpr std::int64_t CLASSIC_TOOL_ID = 10'208;
inline constexpr std::int64_t OWNER_CAMERA_TOOL_ID = 10'209;

// Those of the environment that the client's base URL belongs to; nothing in an unknown one.
std::optional<ToolIds> toolIdsFor(const Client& client);

// Waits for the asset and gives the tools in it, which have no parent. None when it cannot be loaded.
std::vector<Ref<Tool>> loadTools(const Client& client, std::int64_t assetId);

} // namespace quelmar::buildtools
