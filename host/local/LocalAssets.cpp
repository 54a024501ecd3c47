#include "local/LocalAssets.h"

#include "local/StockModels.h"

namespace quelmar::host {

LocalAssets::LocalAssets(LocalGame& game) : game(game)
{
    for (const StockModel& model : stockModels())
        publish(model.assetId, [model] { return Create<Model>({model.make()}); });
}

Pending<Ref<Object>> LocalAssets::load(std::int64_t assetId)
{
    const auto found = makers.find(assetId);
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
    return load(std::max(assetVersionId, VERSION_OFFSET) - VERSION_OFFSET);
}

} // namespace quelmar::host
