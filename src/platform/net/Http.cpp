/*
 * Runs GET requests through libcurl without blocking the frame loop. httpGet puts a Transfer into
 * the Subscription it returns; each scheduler step moves the transfer on and collects body bytes
 * through the write callback. Either the outcome or the deadline timer reaches finish, which stops
 * both and hands the response to the caller's callback.
 */
#include "platform/net/Http.h"

#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"

#include <cctype>
#include <curl/curl.h>

namespace quillmora {
namespace {

/// One request with a multi handle of its own, which the frame loop drives.
class Transfer {
public:
    Transfer(const HttpRequest& request, std::function<void(const HttpResponse&)> onDone)
        : largestBody(request.largestBody), onDone(std::move(onDone)) {
        if (!multi || !easy)
            throw Error("cannot start a request for {}", request.url);
        configure(request.url);
        curl_multi_add_handle(multi.get(), easy.get());
        // Connecting starts now, so that the next step may have the answer; only a step reads it.
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        everyStep = scheduler().every(0, [this] { advance(); });
        deadline = scheduler().after(request.timeout, [this] { finish({}); });
    }
    // Runs before the members are freed: libcurl wants the easy handle out of the multi handle
    // before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }
    // libcurl and both scheduled callbacks hold `this`, so the object has to stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

private:
    void configure(const std::string& url) {
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // Or giving up would wait for a name server that does not answer.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        // It is emptied only once a step.
        curl_easy_setopt(easy.get(), CURLOPT_BUFFERSIZE, 512L * 1024);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Transfer::append);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
    }

    // libcurl passes 1 as the second argument, so `count` is the size in bytes. Returning the
    // error aborts the transfer, which advance then reports with status 0; a body of exactly
    // largestBody bytes still passes.
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.body.size() + count > self.largestBody)
            return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    void advance() {
        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &remaining);
        if (!outcome)
            return;
        long status = 0;
        // An HTTP error such as 404 is still CURLE_OK and keeps its status. After a failed
        // transfer the status stays 0 and the body holds only what had arrived, so callers must go
        // by the status.
        if (outcome->data.result == CURLE_OK)
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        finish({static_cast<int>(status), std::move(body)});
    }

    /// The callback may destroy this transfer.
    void finish(const HttpResponse& response) {
        everyStep.cancel();
        deadline.cancel();
        // Moved to a local so that the function being called outlives the transfer; no member may
        // be touched after the call.
        const auto callback = std::move(onDone);
        callback(response);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::size_t largestBody;
    std::function<void(const HttpResponse&)> onDone;
    std::string body;
    Subscription everyStep;
    Subscription deadline;
};

} // namespace

Subscription httpGet(const HttpRequest& request, std::function<void(const HttpResponse&)> onDone) {
    return Subscription(std::make_shared<Transfer>(request, std::move(onDone)));
}

// Keeps slashes, so that folders stay folders: "a b/c.png" becomes "a%20b/c.png". A percent sign
// becomes %25, so a path that is already escaped would be escaped twice.
std::string escapeUrlPath(std::string_view path) {
    std::string escaped;
    for (const char letter : path) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || std::string_view("/._-~").find(letter) != std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace quillmora
