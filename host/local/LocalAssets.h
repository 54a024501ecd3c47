// The stand-in's catalogue of assets.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/AssetLoader.h"

namespace quelmar::host {

class LocalAssets : public AssetLoader {
public:
    // Makes the container that one load gives, or fails the load by raising an error.
    using Maker = std::function<Ref<Object>()>;

    // Starts with the stock models and tools.
    explicit LocalAssets(LocalGame& game);

    // Every asset has one version.
    static constexpr std::int64_t versionOf(std::int64_t assetId) { return assetId + VERSION_OFFSET; }

    void publish(std::int64_t assetId, Maker maker) { makers[assetId] = std::move(maker); }

    Pending<Ref<Object>> load(std::int64_t assetId) override;
    Pending<Ref<Object>> loadVersion(std::int64_t assetVersionId) override;

    Seconds latency = 0; // nothing: as from a cache, at once

private:
    static constexpr std::int64_t VERSION_OFFSET = 500'000;

    LocalGame& game;
    std::map<std::int64_t, Maker> makers;
};

} // namespace quelmar::host
