// Requests to the platform's web API and web site, on a client or on the server.
#pragma once

#include "platform/runtime/Pending.h"

namespace quelmar {

enum class WebPriority { Default, Server, Elevated, Extreme }; // against throttling

struct WebOptions {
    bool https = true;
    WebPriority priority = WebPriority::Default;
    std::string contentType = "application/json";
};

struct WebRequest {
    std::string method;  // "GET" or "POST"
    std::string address; // a path relative to the web API, sent with the user's login; or an absolute address
    std::string body;
    WebOptions options;
};

class WebApi {
public:
    virtual ~WebApi() = default;

    // The answer's body. It comes on a later frame at the earliest.
    virtual Pending<std::string> send(WebRequest request) = 0;

    // Of the platform's web site, with a slash at the end.
    virtual std::string baseUrl() const = 0;

    Pending<std::string> get(std::string address, WebOptions options = {})
    {
        return send({"GET", std::move(address), "", std::move(options)});
    }

    Pending<std::string> post(std::string address, std::string body, WebOptions options = {})
    {
        return send({"POST", std::move(address), std::move(body), std::move(options)});
    }
};

} // namespace quelmar
