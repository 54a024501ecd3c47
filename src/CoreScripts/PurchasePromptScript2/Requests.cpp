#include "CoreScripts/PurchasePromptScript2/Requests.h"

#include "CoreScripts/PurchasePromptScript2/Amounts.h"
#include "common/Ascii.h"
#include "platform/runtime/Json.h"
#include "platform/services/Analytics.h"
#include "platform/services/WebApi.h"

namespace quelmar::purchase {
namespace {

using enum PURCHASE_FAILED;

constexpr int MAX_RETRIES = 3;
constexpr Seconds RETRY_DELAY = 1;
// A web request unanswered for this long has failed, so that no prompt waits for ever.
constexpr Seconds WEB_ANSWER_BOUND = 30;

template <class T>
struct Answer {
    std::optional<T> value;
    std::string error;      // when there is no value
    bool isGivenUp = false; // no answer came in time: what was asked may yet have been done
};

template <class T>
Answer<T> await(const Pending<T>& pending)
{
    try {
        return {pending.await(), ""};
    } catch (const Error& error) {
        return {std::nullopt, error.what()};
    }
}

// A later answer is dropped: the prompt has gone on without it.
Answer<std::string> awaitWeb(Client& client, const Pending<std::string>& request)
{
    request.giveUpAfter(client.tasks, WEB_ANSWER_BOUND);
    auto answer = await(request);
    answer.isGivenUp = request.isGivenUp();
    return answer;
}

void print(Client& client, const std::string& text, const std::string& detail)
{
    client.log.print("PurchasePromptScript: " + text + (detail.empty() ? "" : "\t" + detail));
}

// Each request carries the login, so each goes over https, as the platform sends them unless told otherwise.
std::optional<std::string> get(Client& client, const std::string& operation, std::string path, WebOptions options = {})
{
    const auto answer = awaitWeb(client, client.services.get<WebApi>().get(std::move(path), std::move(options)));
    if (!answer.value)
        print(client, operation + " failed because", answer.error);
    return answer.value;
}

std::optional<Value> decodeRecord(const std::optional<std::string>& text)
{
    const auto value = text ? tryDecodeJson(*text) : std::nullopt;
    return value && value->record() ? value : std::nullopt;
}

// A purchase answer says yes where it leaves "success" out or gives it as true; "false", 0 and null all say no.
bool isRefusal(const Value& answer)
{
    return answer.record()->contains("success") && !answer["success"].isTrue();
}

// A balance that no account holds is as unreadable as a missing one.
std::optional<double> readBalance(const Value& value)
{
    const auto balance = readNumber(value);
    return balance && std::abs(*balance) <= MAX_AMOUNT ? balance : std::nullopt;
}

Answer<std::string> postForm(Client& client, const std::string& path, const std::string& form)
{
    return awaitWeb(
        client, client.services.get<WebApi>().post(path, form, {.contentType = "application/x-www-form-urlencoded"}));
}

std::string formStart(std::int64_t productId, Currency currency)
{
    return "productId=" + std::to_string(productId) + "&currencyTypeId=" + (currency == Currency::Zel ? "2" : "1");
}

Answer<std::string> postAssetPurchase(Client& client, std::int64_t productId, Price price)
{
    return postForm(client, "marketplace/purchase",
                    formStart(productId, price.currency) + "&purchasePrice=" + decimalText(price.amount) +
                        "&locationType=Game&locationId=" + std::to_string(client.world->PlaceId));
}

// Every attempt carries the same request id, by which the web API charges only once.
Answer<std::string> postProductPurchase(Client& client, std::int64_t productId, Price price)
{
    const std::string form = formStart(productId, price.currency) + "&expectedUnitPrice=" + decimalText(price.amount) +
                             "&placeId=" + std::to_string(client.world->PlaceId) + "&requestId=" + client.newGuid();
    for (int retries = 0;; ++retries) {
        const auto answer = postForm(client, "marketplace/submitpurchase", form);
        const bool succeeded = answer.value && !answer.value->empty();
        if (succeeded || retries == MAX_RETRIES) {
            const auto label = succeeded ? "success. Retries = " + std::to_string(retries) : "failure: " + answer.error;
            client.services.get<Analytics>().reportEvent("Developer Product", "Purchase", label, 1);
            return answer;
        }
        client.tasks.wait(RETRY_DELAY);
    }
}

} // namespace

std::optional<ProductInfo> getProductInfo(Client& client, const PurchaseRequest& request)
{
    const auto answer = await(client.services.get<Marketplace>().productInfo(request.id, request.kind));
    if (!answer.value || answer.value->isNothing()) {
        print(client, "getProductInfo failed because", answer.error);
        return std::nullopt;
    }
    const auto record = answer.value->record() ? answer.value : decodeRecord(answer.value->text());
    return record ? std::optional(ProductInfo::from(*record)) : std::nullopt;
}

std::optional<bool> isMarketplaceAvailable(Client& client)
{
    const auto status =
        decodeRecord(get(client, "isMarketplaceAvailable()", "my/economy-status", {.priority = WebPriority::Extreme}));
    return status ? std::optional((*status)["isMarketplaceEnabled"] != false) : std::nullopt;
}

std::optional<bool> doesPlayerOwnItem(Client& client, std::int64_t assetId)
{
    if (assetId <= 0)
        return std::nullopt;
    const auto answer = get(client, "doesPlayerOwnItem()",
                            "ownership/hasAsset?userId=" + std::to_string(client.localPlayer->UserId) +
                                "&assetId=" + std::to_string(assetId));
    return answer ? std::optional(*answer == "true") : std::nullopt;
}

std::optional<Balance> getPlayerBalance(Client& client)
{
    const bool hasBudget = client.device.platform == Platform::XboxOne;
    const auto record =
        decodeRecord(get(client, "getPlayerBalance()", hasBudget ? "my/platform-currency-budget" : "currency/balance"));
    if (!record)
        return std::nullopt;
    if (hasBudget)
        return Balance{readBalance((*record)["Dravs"]), 0};
    return Balance{readBalance((*record)["dravs"]), readBalance((*record)["tickets"])};
}

std::optional<double> getPlayerFunds(Client& client, Currency currency)
{
    return getPlayerBalance(client).value_or(Balance()).in(currency);
}

PurchaseOutcome sendPurchaseRequest(Client& client, ItemKind kind, const ProductInfo& info, Price price)
{
    const auto fail = [&](const std::string& text, const std::string& detail, PURCHASE_FAILED code = DEFAULT_ERROR) {
        print(client, "onAcceptPurchase() " + text, detail);
        return code;
    };
    if (!info.productId)
        return fail("failed because", "the item has no product id");

    const auto post = kind == ItemKind::Product ? postProductPurchase : postAssetPurchase;
    const auto answer = post(client, *info.productId, price);
    // A developer product's attempt whose answer is lost may have taken the money: only the web's refusal says not.
    // So may a purchase whose answer was given up on while it was on its way.
    const bool mayBeDone = kind == ItemKind::Product || answer.isGivenUp;
    const PURCHASE_FAILED unheard = mayBeDone ? NOT_CONFIRMED : DEFAULT_ERROR;
    if (!answer.value)
        return fail("failed because", answer.error, unheard);
    const auto record = decodeRecord(answer.value);
    if (!record)
        return fail("failed to parse JSON of", std::to_string(*info.productId), unheard);

    const Value status = (*record)["status"];
    if (isRefusal(*record) && status != "AlreadyOwned")
        return fail("response failed because", status.toText(),
                    status == "EconomyDisabled" ? IN_GAME_PURCHASE_DISABLED : DEFAULT_ERROR);
    if (kind == ItemKind::Asset)
        return Bought();

    const Value receipt = (*record)["receipt"];
    if (receipt.isNothing()) // sold, so charged, but there is nothing for the game server to grant
        return fail("failed because no dev product receipt was returned for", std::to_string(*info.productId),
                    NOT_CONFIRMED);
    return Bought{receipt.toText()};
}

std::string siteBaseUrl(Client& client)
{
    constexpr std::string_view MOBILE = "/m.";
    std::string url = lowerCase(client.services.get<WebApi>().baseUrl());
    for (std::size_t found = url.find(MOBILE); found != url.npos; found = url.find(MOBILE, found))
        url.replace(found, MOBILE.size(), "/www.");
    return url;
}

} // namespace quelmar::purchase
