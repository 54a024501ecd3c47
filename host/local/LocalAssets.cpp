/*
 * Answers asset loads from a table of makers, which the constructor fills with the stock models
 * and tools. Each load runs its maker anew, so no two loads share an object through this table.
 */
#include "local/LocalAssets.h"

#include "local/StockModels.h"
#include "local/StockTools.h"

namespace quelmar::host {
namespace {

Ref<Tool> makeTool(const StockTool& tool)
{
    const std::string icon = "qmrassetid://" + std::to_string(tool.assetId);
    return Create<Tool>({prop::Name = tool.name, prop::Tip = tool.tip, prop::Icon = icon});
}

} // namespace

LocalAssets::LocalAssets(LocalGame& game) : game(game)
{
    for (const StockModel& model : stockModels())
        publish(model.assetId, [model] { return Create<Model>({model.make()}); });
    for (const StockTool& tool : STOCK_TOOLS)
        publish(tool.assetId, [tool] { return Create<Model>({makeTool(tool)}); });
}

Pending<Ref<Object>> LocalAssets::load(std::int64_t assetId)
{
    const auto found = makers.find(assetId);
    // An id without a maker is answered with a null object, not with a failure.
    const Maker make = found == makers.end() ? [] { return Ref<Object>(); } : found->second;
    if (latency > 0)
        return game.answerLater(make, latency);

    const Pending<Ref<Object>> answer;
    try {
        answer.resolve(make());
    } catch (const Error& error) {
        answer.fail(error.what()); // nobody waits for it yet
    }
    return answer;
}

Pending<Ref<Object>> LocalAssets::loadVersion(std::int64_t assetVersionId)
{
    // Ids below the offset become asset 0 instead of a negative one: 500042 gives 42, and 7 gives
    // 0.
    return load(std::max(assetVersionId, VERSION_OFFSET) - VERSION_OFFSET);
}

} // namespace quelmar::host
