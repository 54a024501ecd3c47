/*
 * Chooses the picture's address and puts it into the image label. Each change goes through show,
 * which counts it. The one path that waits for an answer uses that count to tell whether its
 * picture is still wanted.
 */
#include "CoreScripts/PurchasePromptScript2/Preview.h"

#include "CoreScripts/PurchasePromptScript2/Requests.h"
#include "platform/runtime/Json.h"
#include "platform/services/WebApi.h"

namespace quelmar::purchase {
namespace {

constexpr auto DEFAULT_PICTURE = "Shell/Icons/DRAVSIcon@1080";

} // namespace

Preview::Preview(Client& client, const Layout& layout, const Ref<Frame>& container)
    : client(client),
      image(makePiece<ImageLabel>("ItemPreviewImage", {
                                                          prop::Position = layout.scaled(27, 20),
                                                          prop::Size = layout.scaled(64, 64),
                                                          prop::ZIndex = FRONT_Z,
                                                          prop::Parent = container,
                                                      }))
{
}

void Preview::showItem(const PurchaseData& data)
{
    // A product without information or without an icon has no id here and gets the default
    // picture.
    const auto assetId = data.isConsumable() ? data.info.value_or(ProductInfo()).iconAssetId : data.request.id;
    if (!assetId)
        return show(texture(DEFAULT_PICTURE));

    const std::string thumbnail =
        siteBaseUrl(client) + "thumbs/asset.ashx?assetid=" + std::to_string(*assetId) + "&x=100&y=100&format=png";
    if (client.device.platform != Platform::XboxOne)
        return show(thumbnail);

    // The wait is in a task of its own, and this call leaves the former picture in place until
    // then. If the task takes number 1 and showError raises the count to 2, the late answer finds
    // 1 against 2 and is dropped. The task uses this object after its wait, so the object must
    // outlive it.
    client.tasks.spawn([this, assetId, thumbnail, change = ++changeCount] {
        const bool isFinal = isThumbnailFinal(*assetId);
        if (change == changeCount)
            show(isFinal ? thumbnail : texture(DEFAULT_PICTURE));
    });
}

void Preview::showError()
{
    show(texture("ErrorIcon"));
}

void Preview::show(const std::string& address)
{
    ++changeCount;
    image->Image = address;
}

bool Preview::isThumbnailFinal(std::int64_t assetId)
{
    const std::string address = siteBaseUrl(client) + "asset-thumbnail/json?assetId=" + std::to_string(assetId) +
                                "&width=100&height=100&format=png";
    const auto answer = client.services.get<WebApi>().get(address).tryAwait();
    // A failed request, text that is not JSON and a record without Final all count as not final.
    return tryDecodeJson(answer.value_or("")).value_or(Value())["Final"] == true;
}

} // namespace quelmar::purchase
