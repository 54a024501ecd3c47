#include "local/LocalWeb.h"

#include <charconv>

namespace quelmar::host {
namespace {

constexpr std::string_view API_HOST = "api.quelmar.example";

std::string absoluteUrl(const WebRequest& request)
{
    const std::string& address = request.address;
    if (address.starts_with("http://") || address.starts_with("https://"))
        return address;
    return (request.options.https ? "https://" : "http://") + std::string(API_HOST) +
           (address.starts_with('/') ? "" : "/") + address;
}

} // namespace

std::string WebCall::field(std::string_view key) const
{
    const std::size_t query = url.find('?');
    const std::string fields =
        std::string("&").append(query == std::string::npos ? "" : url.substr(query + 1)).append("&").append(body);
    const std::string marker = std::string("&").append(key).append("=");
    const std::size_t found = fields.find(marker);
    if (found == std::string::npos)
        return "";
    const std::size_t begin = found + marker.size();
    return fields.substr(begin, fields.find('&', begin) - begin);
}

std::int64_t WebCall::integerField(std::string_view key) const
{
    const std::string text = field(key);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw Error("HTTP 400 (Bad Request)");
    return number;
}

void LocalWeb::serve(const std::string& path, Endpoint endpoint)
{
    endpoints[path] = std::move(endpoint);
}

void LocalWeb::answer(const std::string& path, std::optional<std::string> body)
{
    forget(path);
    scripted.emplace_back(path, std::move(body));
}

void LocalWeb::forget(const std::string& path)
{
    std::erase_if(scripted, [&](const auto& entry) { return entry.first == path; });
}

bool LocalWeb::isScripted(std::string_view address) const
{
    return std::ranges::any_of(scripted, [&](const auto& entry) { return address.find(entry.first) != address.npos; });
}

Pending<std::string> LocalWeb::receive(const WebCall& call)
{
    Requested.fire(call);
    const auto match = std::find_if(scripted.rbegin(), scripted.rend(),
                                    [&](const auto& entry) { return call.url.find(entry.first) != std::string::npos; });
    if (match == scripted.rend())
        return game.answerLater([this, call] { return callEndpoint(call); }, latency);

    const auto scriptedAnswer = [body = match->second] {
        if (!body)
            throw Error("HTTP 500 (Internal Server Error)");
        return *body;
    };
    return game.answerLater(scriptedAnswer, latency);
}

std::string LocalWeb::callEndpoint(const WebCall& call) const
{
    const std::pair<const std::string, Endpoint>* best = nullptr;
    for (const auto& entry : endpoints) {
        if (call.url.find(entry.first) != std::string::npos && (!best || entry.first.size() > best->first.size()))
            best = &entry;
    }
    if (!best)
        throw Error("HTTP 404 (Not Found)");
    return encodeJson(best->second(call));
}

Pending<std::string> LocalWebApi::send(WebRequest request)
{
    return web.receive({request.method, absoluteUrl(request), request.body, userId.value_or(0), !userId});
}

} // namespace quelmar::host
