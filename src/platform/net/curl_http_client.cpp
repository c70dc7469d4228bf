/*
 * Runs HTTP requests side by side on one curl multi handle, driven entirely from poll(). request()
 * sets up an easy handle and files its Transfer under a new id in live, or puts the id in refused
 * when the setup fails. poll() first reports the refused ids, then moves the live transfers on and
 * turns each finished one into an event. cancel() takes an id out of whichever of the two holds
 * it, so no event follows.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/async.h"
#include "runtime/context.h"

namespace platform {

namespace {

constexpr int kDefaultTimeoutMs = 10000;
// A reply larger than this is treated as broken rather than allowed to eat the memory of the game.
constexpr std::size_t kMaxBody = 32u * 1024u * 1024u;

// Everything one request needs until it ends. curl is given the address of this object and of its
// body, so it must stay in place while the transfer runs; it is held by unique_ptr and cannot be
// copied.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;     // what is sent; curl reads it in place
    std::string received; // what came back
    bool oversized = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first because it still refers to the header list. A handle that was
        // added to the multi handle must have been removed from it before this runs.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so received never grows past the limit: a reply of exactly
    // 33554432 bytes passes, one byte more stops it. curl takes a returned count other than n as a
    // write error and ends the transfer.
    if (t->received.size() + n > kMaxBody) {
        t->oversized = true;
        return 0; // aborts the transfer
    }
    t->received.append(data, n);
    return n;
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for negative values, which a plain
               // char above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A header line that would break the request (a name with separators, a value with a line break) is
// left out instead of being sent half-formed.
bool valid_header(std::string_view name, std::string_view value) {
    if (name.empty()) return false;
    for (char ch : name) {
        const auto u = static_cast<unsigned char>(ch);
        // Refuses spaces, control characters and everything outside ASCII. Colon and semicolon are
        // refused too, since curl gives "Name:" and "Name;" meanings of their own in a header
        // list.
        if (u <= 32 || u >= 127 || ch == ':' || ch == ';') return false;
    }
    return value.find_first_of("\r\n") == std::string_view::npos;
}

// The method is put into the request line as it stands, so only capital letters pass: "PUT" is
// accepted, while "get" or "PUT /x" makes start() fail.
bool valid_method(std::string_view m) {
    return !m.empty() && std::all_of(m.begin(), m.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

// An empty status is the mark of failure, and "ok" is derived from it, so the two cannot disagree.
rt::AsyncEvent result_event(int id, const std::string& status, std::string body) {
    std::map<std::string, std::string> m;
    m["id"] = std::to_string(id);
    m["status"] = status;
    m["result"] = std::move(body);
    m["ok"] = status.empty() ? "0" : "1";
    return rt::AsyncEvent{rt::AsyncKind::Http, std::move(m)};
}

} // namespace

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    bool global = false;
    int next_id = 1;
    std::map<int, std::unique_ptr<Transfer>> live;
    // Requests that could not even be started; reported with the next poll like any other failure.
    std::vector<int> refused;

    Impl() {
        global = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (global) multi = curl_multi_init();
    }
    ~Impl() {
        // curl wants this order: easy handles leave the multi handle, then they are freed, then
        // the multi handle, and the global state last.
        for (auto& [id, t] : live)
            if (multi && t->easy) curl_multi_remove_handle(multi, t->easy);
        live.clear();
        if (multi) curl_multi_cleanup(multi);
        if (global) curl_global_cleanup();
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Returning false at any point is fine for the caller: the handle joins the multi handle only
    // in the last statement, so destroying the Transfer frees whatever was set up so far.
    bool start(Transfer& t, const rt::HttpRequest& r) {
        if (!multi) return false;
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        bool ok = true;
        // Gathers the results of all options into ok; one failure refuses the request instead of
        // sending it with a setting missing.
        auto set = [&ok](CURLcode c) { ok = ok && c == CURLE_OK; };

        set(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
        set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
        set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        set(curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)));
        set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(r.timeout_ms > 0 ? r.timeout_ms : kDefaultTimeoutMs)));
        // The loopback interface is never reached through a proxy, whatever the environment says.
        set(curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1"));
        set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body));
        set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));

        bool has_expect = false, has_accept = false, has_type = false;
        for (const auto& [name, value] : r.headers) {
            // A skipped header does not count as named, so an invalid "Accept" line still leaves
            // curl's own one suppressed below.
            if (!valid_header(name, value)) continue;
            has_expect = has_expect || same_name(name, "Expect");
            has_accept = has_accept || same_name(name, "Accept");
            has_type = has_type || same_name(name, "Content-Type");
            // "Name;" is curl's way of sending a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // "Name:" removes a header curl would otherwise add on its own.
        if (!has_expect) t.headers = curl_slist_append(t.headers, "Expect:");
        if (!has_accept) t.headers = curl_slist_append(t.headers, "Accept:");

        // Copied before curl sees it, because CURLOPT_POSTFIELDS keeps only the pointer and the
        // caller's request may be gone by the time poll() sends it.
        t.body = r.body;
        // A POST with an empty body takes this path as well and goes out with a length of 0.
        const bool with_body = r.method == "POST" || !r.body.empty();
        if (with_body) {
            if (!has_type) t.headers = curl_slist_append(t.headers, "Content-Type:");
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data()));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size())));
            // A body on another method (the crash report is a GET with one) keeps that method.
            if (r.method != "POST") {
                if (!valid_method(r.method)) return false;
                set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str()));
            }
        } else if (r.method != "GET") {
            if (!valid_method(r.method)) return false;
            set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str()));
        }
        // The list cannot be empty by right: it holds either the caller's "Expect" line or the one
        // that removes it.
        if (!t.headers) return false; // out of memory
        set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
        if (!ok) return false;
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {}

CurlHttpClient::~CurlHttpClient() = default;

int CurlHttpClient::request(const rt::HttpRequest& r) {
    // The id is used up even when the start fails, so the failure can be reported under it.
    const int id = impl_->next_id++;
    auto t = std::make_unique<Transfer>();
    t->id = id;
    if (!impl_->start(*t, r)) {
        impl_->refused.push_back(id);
        return id;
    }
    impl_->live.emplace(id, std::move(t));
    return id;
}

void CurlHttpClient::cancel(int id) {
    auto it = impl_->live.find(id);
    if (it != impl_->live.end()) {
        // The handle has to leave the multi handle before erase() destroys the Transfer and frees
        // it.
        curl_multi_remove_handle(impl_->multi, it->second->easy);
        impl_->live.erase(it);
        return;
    }
    impl_->refused.erase(std::remove(impl_->refused.begin(), impl_->refused.end(), id), impl_->refused.end());
}

int CurlHttpClient::in_flight() const {
    return static_cast<int>(impl_->live.size() + impl_->refused.size());
}

void CurlHttpClient::poll(rt::Context& context) {
    // Comes before the check of multi, so requests are still answered when curl itself could not
    // be started.
    for (int id : impl_->refused)
        context.post(result_event(id, "", ""));
    impl_->refused.clear();
    if (!impl_->multi || impl_->live.empty()) return;

    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Copied out of msg now, since curl no longer vouches for the message once the handle is
        // removed below.
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        char* user = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
        auto* t = reinterpret_cast<Transfer*>(user);
        if (!t) continue;
        auto it = impl_->live.find(t->id);
        if (it == impl_->live.end()) continue;

        long status = 0;
        if (code == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Any status counts as an answer: a 404 gives status "404", ok "1" and its body. A
        // transfer that broke off after the status line arrived counts as failed, and its partial
        // body is dropped.
        const bool answered = code == CURLE_OK && !t->oversized && status > 0;
        rt::AsyncEvent event = answered ? result_event(t->id, std::to_string(status), std::move(t->received))
                                        : result_event(t->id, "", "");
        // The event is built before this because erase() destroys t, and posted after it, when
        // in_flight() no longer counts the request.
        curl_multi_remove_handle(impl_->multi, easy);
        impl_->live.erase(it);
        context.post(std::move(event));
    }
}

} // namespace platform
