// Desktop stand-ins for the platform services.
//
// The browser and clipboard stand-ins remember what they were given (the SDL backend has real ones).
// The store, ads, analytics, keyboard and phone networking stand-ins record the calls the game makes
// and let tests (or the desktop build) answer them by posting the events the real services would.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/context.h"
#include "runtime/net.h"
#include "runtime/services.h"
#include "runtime/window.h"

namespace platform {

class StandInWindow final : public rt::Window {
public:
    StandInWindow(int width, int height)
        : width_(width), height_(height), display_w_(width), display_h_(height) {}
    void set_size(int width, int height) override {
        width_ = width;
        height_ = height;
        sizes.emplace_back(width, height);
    }
    void center() override { ++centred; }
    [[nodiscard]] int width() const override { return width_; }
    [[nodiscard]] int height() const override { return height_; }
    [[nodiscard]] int display_width() const override { return display_w_; }
    [[nodiscard]] int display_height() const override { return display_h_; }
    void set_display(int width, int height) {
        display_w_ = width;
        display_h_ = height;
    }

    std::vector<std::pair<int, int>> sizes; // every resize asked for
    int centred = 0;

private:
    int width_, height_, display_w_, display_h_;
};

class StandInBrowser final : public rt::Browser {
public:
    void open_url(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class StandInClipboard final : public rt::Clipboard {
public:
    void set_text(const std::string& t) override { text_ = t; }
    [[nodiscard]] std::string text() const override { return text_; }

private:
    std::string text_;
};

// Records the calls ("acquire:<id>", "consume:<id>" ...) and answers the reads from what a test (or the
// desktop) scripts: the status (0 on the desktop, so nothing starts there), each product's details and
// the purchase being delivered. store_event() makes the callback a test posts.
class StandInStore final : public rt::Store {
public:
    void activate(const std::vector<std::pair<std::string, std::string>>& list) override {
        calls.push_back("activate:" + std::to_string(list.size()));
        activated = list;
    }
    void request_product_details() override { calls.emplace_back("product_details"); }
    void request_purchase_details() override { calls.emplace_back("purchase_details"); }
    void acquire(const std::string& id) override { calls.push_back("acquire:" + id); }
    void consume(const std::string& id) override { calls.push_back("consume:" + id); }
    [[nodiscard]] int status() const override { return status_value; }
    [[nodiscard]] rt::ProductDetails product_details(const std::string& id) const override {
        const auto it = products.find(id);
        return it == products.end() ? rt::ProductDetails{} : it->second;
    }
    [[nodiscard]] rt::PurchaseDetails purchase_details() const override { return purchase; }

    // A store callback of that kind naming that product.
    [[nodiscard]] static rt::AsyncEvent store_event(const std::string& kind, const std::string& product) {
        rt::AsyncEvent e;
        e.kind = rt::AsyncKind::Iap;
        e.map = std::map<std::string, std::string>{{"kind", kind}, {"product", product}};
        return e;
    }

    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> activated;
    int status_value = 0;
    std::map<std::string, rt::ProductDetails> products;
    rt::PurchaseDetails purchase;
};

class StandInAds final : public rt::Ads {
public:
    void init(const std::string& game_id, bool test_mode) override {
        calls.push_back("init:" + game_id + (test_mode ? ":test" : ""));
        inited = true;
    }
    [[nodiscard]] bool initialised() const override { return inited; }
    [[nodiscard]] bool ready(const std::string&) const override { return inited && ready_value; }
    void show(const std::string& placement) override { calls.push_back("show:" + placement); }
    std::vector<std::string> calls;
    bool inited = false;
    bool ready_value = false;
};

class StandInAnalytics final : public rt::Analytics {
public:
    void init() override { calls.emplace_back("init"); }
    void log_event(const std::string& name, const std::string& json) override {
        calls.push_back(name + ":" + json);
    }
    std::vector<std::string> calls;
};

class StandInKeyboard final : public rt::Keyboard {
public:
    void init() override { ++inits; }
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    [[nodiscard]] bool visible() const override { return visible_; }
    [[nodiscard]] std::string text() const override { return text_; }
    void set_text(const std::string& t) override { text_ = t; }
    [[nodiscard]] bool take_return() override {
        const bool r = return_pressed;
        return_pressed = false;
        return r;
    }
    // The desktop feeds typed characters and Enter here.
    void type(const std::string& utf8) {
        if (visible_) text_ += utf8;
    }
    void backspace() {
        if (!visible_ || text_.empty()) return;
        // Remove one UTF-8 character.
        std::size_t n = text_.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(text_[n]) & 0xC0) == 0x80)
            --n;
        text_.erase(n);
    }
    bool return_pressed = false;
    int inits = 0;

private:
    bool visible_ = false;
    std::string text_;
};

// Records the calls a phone networking extension gets; tests post its events themselves.
class FakeNativeNet final : public rt::NativeNet {
public:
    void open_connection(const std::string& host, int port) override {
        calls.push_back("open:" + host + ":" + std::to_string(port));
    }
    void send_message(const std::string& text) override { calls.push_back("send:" + text); }
    void send_tap(int critical) override { calls.push_back("tap:" + std::to_string(critical)); }
    void disconnect() override { calls.emplace_back("disconnect"); }
    [[nodiscard]] bool is_connected() const override { return connected; }
    std::vector<std::string> calls;
    bool connected = false; // what the extension reports, set by tests
};

// A network that is not there: sockets never connect, requests never answer. Used when the game runs
// without the real network layer.
class NoSocket final : public rt::Socket {
public:
    explicit NoSocket(int id) : id_(id) {}
    [[nodiscard]] int id() const override { return id_; }
    void connect(const std::string&, int, int) override {}
    void send(std::string_view) override {}
    void close() override {}

private:
    int id_;
};

class NoSockets final : public rt::SocketFactory {
public:
    [[nodiscard]] std::unique_ptr<rt::Socket> make_socket() override {
        return std::make_unique<NoSocket>(next_++);
    }

private:
    int next_ = 1;
};

class NoHttp final : public rt::HttpClient {
public:
    int request(const rt::HttpRequest&) override { return next_++; }
    void cancel(int) override {}

private:
    int next_ = 1;
};

// The stand-ins of the phone-only services that every desktop platform carries.
struct StandInServices {
    StandInStore store;
    StandInAds ads;
    StandInAnalytics analytics;
    StandInKeyboard keyboard;
    FakeNativeNet android_net;
    FakeNativeNet ios_net;

    // Points the platform's phone-only services at these stand-ins.
    void fill(rt::Platform& p) {
        p.store = &store;
        p.ads = &ads;
        p.analytics = &analytics;
        p.keyboard = &keyboard;
        p.android_net = &android_net;
        p.ios_net = &ios_net;
    }
};

} // namespace platform
