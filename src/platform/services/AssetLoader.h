// Loading models and tools from the platform's catalogue.
#pragma once

#include "platform/runtime/Pending.h"
#include "platform/tree/Object.h"

namespace quelmar {

// An answer is a fresh container with the asset's objects as its children, or null where there is no such asset.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;

    virtual Pending<Ref<Object>> load(std::int64_t assetId) = 0;
    virtual Pending<Ref<Object>> loadVersion(std::int64_t assetVersionId) = 0;
};

} // namespace quelmar
