/*
 * Offers the stamper to callers: a region test, the loading of models and the start of a stamping
 * session. The methods keep no state of their own and pass the work on to the geometry, the loader
 * and the session. Setting up a session checks its arguments first, so a wrong one throws before
 * any session exists.
 */
#include "Libraries/QmrStamper/QmrStamper.h"

#include "Libraries/QmrStamper/Session.h"

namespace quelmar {
namespace {

// Throws with the method's name in front of the complaint, so the code after a call can rely on
// the condition.
void demand(bool holds, const char* complaint)
{
    if (!holds)
        throw Error(std::string("SetupStamperDragger: ") + complaint);
}

} // namespace

std::pair<bool, bool> QmrStamper::CanEditRegion(const Ref<Object>& partOrModel, const Ref<Part>& EditRegion) const
{
    // With no object to test, the answer is yes only if there is no region either. The second
    // value is false on both paths.
    if (!partOrModel)
        return {!EditRegion, false};
    return {stamper::liesInRegion(stamper::getBoundingBoxInWorldCoordinates(partOrModel), EditRegion), false};
}

stamper::LoadedModel QmrStamper::GetStampModel(std::int64_t assetId, std::optional<TerrainShape> terrainShape,
                                               bool useAssetVersionId) const
{
    return stamper::loadStampModel(client, assetId, terrainShape, useAssetVersionId);
}

Ref<StamperControl> QmrStamper::SetupStamperDragger(const Ref<Object>& modelToStamp, const Ref<Object>& Mouse,
                                                    const Ref<Object>& StampInModel,
                                                    const Ref<Part>& AllowedStampRegion, Job StampFailedFunc) const
{
    // Null is tested ahead of the kind, so that each mistake gets its own message and the later
    // checks have an object to look at.
    demand(modelToStamp != nullptr, "modelToStamp (first arg) is nil!  Should be a stamper model");
    demand(stamper::isStampable(modelToStamp), "modelToStamp (first arg) is neither a Model or Part!");
    demand(Mouse != nullptr, "Mouse (second arg) is nil!  Should be a mouse object");
    demand(as<ToolMouse>(Mouse) != nullptr, "Mouse (second arg) is not of type Mouse!");

    // Without StampInModel the plot is the workspace alone; a region or a failure callback passed
    // in that case is not used. With it, the region becomes mandatory.
    stamper::Plot plot{client.world->workspace};
    if (StampInModel) {
        demand(as<Model>(StampInModel) != nullptr, "StampInModel (optional third arg) is not of type 'Model'");
        demand(AllowedStampRegion != nullptr,
               "AllowedStampRegion (optional fourth arg) is nil when StampInModel (optional third arg) is defined");
        plot = {StampInModel, AllowedStampRegion, std::move(StampFailedFunc)};
    }
    // The session is started only once a shared pointer owns it. The caller receives that pointer
    // as a StamperControl. The cast of the mouse cannot give null here, since the same cast was
    // demanded above.
    const auto session = std::make_shared<stamper::Session>(client, modelToStamp, as<ToolMouse>(Mouse), plot);
    session->start();
    return session;
}

// Pairs a name and a help text with each method pointer. The compiler checks the pointer but not
// the strings, so renaming a method or changing its arguments means editing the text by hand.
std::vector<QmrStamper::Usage> QmrStamper::usages() const
{
    return {
        {"GetStampModel", &QmrStamper::GetStampModel,
         "Function GetStampModel.  Arguments: assetId, useAssetVersionId.  assetId is the asset to load in, define "
         "useAssetVersionId as true if assetId is a version id instead of a relative assetId.  Side effect: returns a "
         "model of the assetId, or a string with error message if something fails"},
        {"SetupStamperDragger", &QmrStamper::SetupStamperDragger,
         "Function SetupStamperDragger. Side Effect: Creates 4x4 stamping mechanism for building out parts quickly. "
         "Arguments: ModelToStamp, Mouse, LegalStampCheckFunction. ModelToStamp should be a Model or Part, preferrably "
         "loaded from QmrStamper.GetStampModel and should have extents that are multiples of 4.  Mouse should be a "
         "mouse object (obtained from things such as Tool.OnEquipped), used to drag parts around 'stamp' them out. "
         "LegalStampCheckFunction is optional, used as a callback with a table argument (table is full of instances "
         "about to be stamped). Function should return either true or false, false stopping the stamp action."},
    };
}

} // namespace quelmar
