// The stand-in web API: endpoints that keep state, answers that take time, and scripted answers and failures.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/WebApi.h"

namespace quelmar::host {

struct WebCall {
    std::string method;
    std::string url; // absolute
    std::string body;
    std::int64_t userId = 0; // who is logged in; 0 for the server and for a guest
    bool byServer = false;

    // A key of the query or of a form body; empty when it is missing.
    std::string field(std::string_view key) const;

    // Raises an error, which fails the request, when the field is no whole number.
    std::int64_t integerField(std::string_view key) const;
};

class LocalWeb {
public:
    // Gives the answer, which is sent as JSON, or fails the request by raising an error.
    using Endpoint = std::function<Value(const WebCall&)>;

    explicit LocalWeb(LocalGame& game) : game(game) {}

    // Serves the addresses that contain `path`; the longest match wins. An address that nothing serves fails.
    void serve(const std::string& path, Endpoint endpoint);

    // Later requests whose address contains `path` get the body, or fail without one. The latest match wins.
    void answer(const std::string& path, std::optional<std::string> body);

    void forget(const std::string& path); // the answer that was scripted for exactly this path
    bool isScripted(std::string_view address) const;

    Pending<std::string> receive(const WebCall& call);

    std::string baseUrl = "https://www.quelmar.example/";
    Seconds latency = 0.05;
    Event<WebCall> Requested;

private:
    std::string callEndpoint(const WebCall& call) const;

    LocalGame& game;
    std::map<std::string, Endpoint> endpoints;
    std::vector<std::pair<std::string, std::optional<std::string>>> scripted;
};

// One user's, or the server's, way to the local web. A user's id may be 0, as a guest's is, so the server has none.
class LocalWebApi : public WebApi {
public:
    static constexpr std::optional<std::int64_t> THE_SERVER{};

    LocalWebApi(LocalGame& game, std::optional<std::int64_t> userId)
        : web(game.backends.get<LocalWeb>()), userId(userId)
    {
    }

    Pending<std::string> send(WebRequest request) override;
    std::string baseUrl() const override { return web.baseUrl; }

private:
    LocalWeb& web;
    std::optional<std::int64_t> userId;
};

} // namespace quelmar::host
