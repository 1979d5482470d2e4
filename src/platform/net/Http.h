#pragma once

#include "platform/core/Subscription.h"

#include <string>
#include <string_view>

namespace quillmora {

struct HttpRequest {
    std::string url;
    /// For the whole exchange, in seconds.
    double timeout = 20;
    /// A longer body makes the request fail.
    std::size_t largestBody = 0;
};

struct HttpResponse {
    /// 0 when no whole response came.
    int status = 0;
    std::string body;
};

/// Sends a GET request. `onDone` is called once, from a later step.
Subscription httpGet(const HttpRequest& request, std::function<void(const HttpResponse&)> onDone);

/// A relative file name as it is written in a URL.
std::string escapeUrlPath(std::string_view path);

} // namespace quillmora
