// The stamping library, with which building tools place models and terrain on a grid of 4 studs. A tool loads a
// model with `GetStampModel`, hands it to `SetupStamperDragger`, and reloads it whenever `Stamped` turns true.
#pragma once

#include "Libraries/QmrStamper/StampModel.h"
#include "Libraries/QmrStamper/StamperControl.h"
#include "common/DocumentedLibrary.h"
#include "platform/Client.h"

namespace quelmar {

class QmrStamper final : public DocumentedLibrary {
public:
    static constexpr std::string_view Name = "QmrStamper";

    explicit QmrStamper(Client& client) : client(client) {}

    // First, whether the object lies inside the region part's box; without a region it does. The second is false.
    std::pair<bool, bool> CanEditRegion(const Ref<Object>& partOrModel, const Ref<Part>& EditRegion) const;

    // Waits for up to about 8 s. The shape counts for a terrain item only.
    stamper::LoadedModel GetStampModel(std::int64_t assetId, std::optional<TerrainShape> terrainShape = {},
                                       bool useAssetVersionId = false) const;

    // The last two arguments count only with a `StampInModel`, which takes what is stamped. `StampFailedFunc` is told
    // of each stamp that is refused for lying outside the region.
    Ref<StamperControl> SetupStamperDragger(const Ref<Object>& modelToStamp, const Ref<Object>& Mouse,
                                            const Ref<Object>& StampInModel = nullptr,
                                            const Ref<Part>& AllowedStampRegion = nullptr,
                                            Job StampFailedFunc = {}) const;

private:
    std::vector<Usage> usages() const override;

    Client& client;
};

} // namespace quelmar
