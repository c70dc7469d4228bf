// The services beyond drawing, sound and input that the game asks of its platform.
//
// Each sits behind its own small interface. The desktop build has stand-ins for the phone-only ones
// (store, ads, analytics, on-screen keyboard, the phone networking extensions); tests drive them to
// reach the Android and iOS paths. The program-end request takes effect after the current step.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open_url(const std::string& url) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void set_text(const std::string& text) = 0;
    [[nodiscard]] virtual std::string text() const = 0;
};

// A product as the store prices it: its price text as the store formats it and its currency code
// (empty when the store gives none). `found` is false for a product the store does not know.
struct ProductDetails {
    bool found = false;
    std::string price;
    std::string currency;
};

// The purchase whose callback is being delivered: completed (false for a cancelled or failed one), its
// product, its order id (Android) and its receipt text (iOS).
struct PurchaseDetails {
    bool completed = false;
    std::string product_id;
    std::string order_id;
    std::string receipt;
};

// The platform store's in-app purchases; callbacks arrive as Iap async events. The event's map carries
// "kind" ("purchase", "consume", "product_details", "status", "restore" or "other") and "product", the
// product the callback names (the consumed product for "consume", the priced one for
// "product_details"). During a purchase callback purchase_details() reads that purchase.
class Store {
public:
    virtual ~Store() = default;
    // Registers the products to sell: each a product id and its title.
    virtual void activate(const std::vector<std::pair<std::string, std::string>>& products) = 0;
    virtual void request_product_details() = 0;
    virtual void request_purchase_details() = 0;
    virtual void acquire(const std::string& product_id) = 0;
    virtual void consume(const std::string& product_id) = 0;
    [[nodiscard]] virtual int status() const = 0;
    [[nodiscard]] virtual ProductDetails product_details(const std::string& product_id) const = 0;
    [[nodiscard]] virtual PurchaseDetails purchase_details() const = 0;
};

// Rewarded video ads; results arrive as Social async events.
class Ads {
public:
    virtual ~Ads() = default;
    virtual void init(const std::string& game_id, bool test_mode) = 0;
    [[nodiscard]] virtual bool initialised() const = 0;
    [[nodiscard]] virtual bool ready(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init() = 0;
    virtual void log_event(const std::string& name, const std::string& json_values) = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual void init() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool visible() const = 0;
    [[nodiscard]] virtual std::string text() const = 0;
    virtual void set_text(const std::string& text) = 0;
    // True once after the return key was pressed.
    [[nodiscard]] virtual bool take_return() = 0;
};

// The Android and iOS networking extensions: four calls; received text and errors arrive as Social
// async events.
class NativeNet {
public:
    virtual ~NativeNet() = default;
    virtual void open_connection(const std::string& host, int port) = 0;
    virtual void send_message(const std::string& text) = 0;
    virtual void send_tap(int critical_level) = 0;
    virtual void disconnect() = 0;
    // Whether the extension reports an open connection.
    [[nodiscard]] virtual bool is_connected() const { return false; }
};

} // namespace rt
