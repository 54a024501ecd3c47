// The utility library that game scripts load by name, on a client or on the server.
#pragma once

#include "Libraries/QmrUtility/Creator.h"
#include "Libraries/QmrUtility/LibrarySignal.h"
#include "Libraries/QmrUtility/TerrainSelection.h"
#include "common/DocumentedLibrary.h"

namespace quelmar {

class QmrUtility : public DocumentedLibrary {
public:
    static constexpr std::string_view Name = "QmrUtility";

    explicit QmrUtility(Peer& peer) : peer(peer) {}

    // Both are deprecated, and warn of it on every call. Malformed text raises an error.
    Value DecodeJSON(const Value& jsonString) const;
    std::string EncodeJSON(const Value& jsonTable) const;

    // Shapes the cell to fit its neighbours; true when it became a wedge.
    bool MakeWedge(int x, int y, int z, std::optional<int> defaultmaterial = std::nullopt) const;

    // Takes a `Region` and a `PaletteColor`. Null when the workspace has no terrain.
    Ref<TerrainSelection> SelectTerrainRegion(const Value& regionToSelect, const Value& color, bool selectEmptyCells,
                                              const Ref<Object>& selectionParent = nullptr) const;

    static Ref<LibrarySignal> CreateSignal() { return std::make_shared<LibrarySignal>(); }

    static constexpr Creator Create{};

private:
    std::vector<Usage> usages() const override;

    Peer& peer;
};

} // namespace quelmar
