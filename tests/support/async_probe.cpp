/*
 * Runs a one-room context whose single instance appends each async event it receives to a vector,
 * and lets tests read, filter and clear that vector. The probe holds the instance by id and looks
 * it up again at each access, so a vanished instance gives an empty list instead of a dangling
 * pointer. The pump loop is independent of the class and works on callbacks alone.
 */
#include "support/async_probe.h"

#include <thread>

#include "runtime/instance.h"

namespace test {

namespace {

class obj_async_probe final : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_async_probe";
    obj_async_probe() {
        takes_async = true;
        persistent = true;
    }
    void on_draw(rt::Context&) override {}
    void on_async(rt::Context&, const rt::AsyncEvent& e) override { events.push_back(e); }
    std::vector<rt::AsyncEvent> events;
};

} // namespace

AsyncProbe::AsyncProbe(rt::SocketFactory* sockets, rt::HttpClient* http) {
    rt::Platform p = headless_.platform();
    // The backends stay the caller's: nothing here deletes them, so they must outlive their use by
    // the context.
    if (sockets) p.sockets = sockets;
    if (http) p.http = http;
    context_ = std::make_unique<rt::Context>(p, rt::Settings{}, rt::Files{});
    context_->types.declare(obj_async_probe::kTypeName);
    context_->types.define<obj_async_probe>();
    [[maybe_unused]] const auto problems = context_->types.finalize();
    rt::RoomDef& room = context_->rooms.declare("room_async_probe");
    room.width = 64;
    room.height = 64;
    // Captures `this`, which stays valid because the probe can't be copied. If the creation fails,
    // probe_ stays 0.
    room.setup = [this](rt::Context& c) {
        if (rt::Instance* i = c.world.create<obj_async_probe>(0, 0)) probe_ = i->id();
    };
    context_->start("room_async_probe");
}

AsyncProbe::~AsyncProbe() = default;

const std::vector<rt::AsyncEvent>& AsyncProbe::events() const {
    // The result is a reference, so the fallback needs static storage. Otherwise it is the
    // instance's own vector, which later steps may grow.
    static const std::vector<rt::AsyncEvent> none; // immutable
    auto* probe = dynamic_cast<obj_async_probe*>(context_->world.find(probe_));
    return probe ? probe->events : none;
}

std::vector<rt::AsyncEvent> AsyncProbe::events_where(rt::AsyncKind kind, const std::string& key,
                                                     const std::string& value) const {
    std::vector<rt::AsyncEvent> out;
    for (const auto& e : events())
        if (e.kind == kind && (key.empty() || e.value(key) == value)) out.push_back(e);
    return out;
}

void AsyncProbe::clear_events() {
    if (auto* probe = dynamic_cast<obj_async_probe*>(context_->world.find(probe_))) probe->events.clear();
}

bool pump_until(const std::function<void()>& pump, const std::function<bool()>& done,
                std::chrono::milliseconds timeout, const std::function<void()>& settle) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pump();
        // Checked after the pump and before the deadline, so a zero timeout still gets one pump
        // and one check.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (settle)
            settle();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // pacing only, not a hand-off
    }
}

} // namespace test
