/*
 * Runs one client's step: drains the queues the backends filled, calls instance handlers phase by
 * phase, moves everything, then draws through the renderer. Phases share the world's instance
 * list, which may grow while handlers run, so they walk it by index up to a count taken at their
 * start and test alive() before each call. The live room copy room_ supplies the views and layers
 * that motion updates and that drawing and pointer mapping read. A room change is only noted by
 * goto_room() and carried out by step() between motion and drawing, so no phase loses its
 * instances halfway.
 */
#include "runtime/context.h"

#include <algorithm>
#include <cmath>

namespace rt {

// The renderer comes from the parameter p because the member platform is declared after draw and
// is not yet initialised here. World gets a reference to this context while it is still being
// built.
Context::Context(const Platform& p, Settings s, Files f)
    : world(*this, types), settings(std::move(s)), files(std::move(f)), draw(assets, *p.renderer),
      platform(p) {}

// Enters the room at once instead of queuing it, so placed instances exist before the first step()
// call. An unknown name leaves the context without a new room and logs nothing.
void Context::start(std::string_view room) {
    world.set_step(0);
    enter_room(std::string(room));
}

void Context::goto_room(std::string_view name) {
    if (!rooms.find(name)) {
        log("unknown room: " + std::string(name));
        return;
    }
    // The name is copied, so the caller's text need not outlive the call. A request made while
    // drawing waits until after the motion phase of the following step.
    pending_room_ = std::string(name);
}

// The first layer with the name wins. The pointer leads into room_ and must not be kept across a
// room change, which overwrites the layers.
Layer* Context::layer(std::string_view name) {
    for (auto& l : room_.layers)
        if (l.name == name) return &l;
    return nullptr;
}

int Context::surface_width() const {
    return surface_w_ > 0 ? surface_w_ : platform.window->width();
}
int Context::surface_height() const {
    return surface_h_ > 0 ? surface_h_ : platform.window->height();
}

void Context::enter_room(const std::string& name) {
    const RoomDef* def = rooms.find(name);
    if (!def) return;
    world.clear_for_room_change();
    log("room " + name + " entered at step " + std::to_string(world.step()));
    // The old instances are cleared before this copy and the new ones made after it, so their
    // creation code already sees the new room. Changes made to room_ during play never reach the
    // registered definition, and re-entering starts afresh.
    room_ = *def;
    for (const auto& placed : room_.instances) {
        Instance* made = world.create(placed.type, placed.x, placed.y);
        // Creation can yield nothing, or an instance that is already dead; the placement's own
        // code then does not run.
        if (made && made->alive() && placed.create) placed.create(*this, *made);
    }
    // Setup comes last so that it can find every placed instance.
    if (room_.setup) room_.setup(*this);
}

std::pair<double, double> Context::window_to_room(double wx, double wy) const {
    const double sw = surface_width(), sh = surface_height();
    const double ww = platform.window->width(), wh = platform.window->height();
    double sx = wx, sy = wy;
    if (sw > 0 && sh > 0 && ww > 0 && wh > 0) {
        // The smaller ratio keeps the whole surface visible, and the rest of the window becomes
        // equal bars. For an 800 by 600 surface in a 1600 by 900 window the scale is 1.5 and ox is
        // 200, so window point (800, 450) becomes surface point (400, 300).
        const double scale = std::min(ww / sw, wh / sh);
        const double ox = (ww - sw * scale) / 2, oy = (wh - sh * scale) / 2;
        sx = (wx - ox) / scale;
        sy = (wy - oy) / scale;
    }
    const View& v = room_.views[0];
    if (room_.pointer_as_drawn && room_.views_enabled && v.visible && v.cam_w > 0 && v.cam_h > 0 && sw > 0 &&
        sh > 0) {
        // The drawing stretches the camera over the whole surface, whatever the port says.
        return {v.cam_x + sx * v.cam_w / sw, v.cam_y + sy * v.cam_h / sh};
    }
    // Undoes the port: with cam_w 400, port_w 800 and port_x 0, surface x 400 lies 200 room pixels
    // right of cam_x. The size tests also prevent division by zero.
    if (room_.views_enabled && v.visible && v.port_w > 0 && v.port_h > 0 && v.cam_w > 0 && v.cam_h > 0) {
        return {v.cam_x + (sx - v.port_x) * v.cam_w / v.port_w,
                v.cam_y + (sy - v.port_y) * v.cam_h / v.port_h};
    }
    return {sx, sy};
}

void Context::step() {
    phase_async();
    phase_timers();
    phase_keys();
    phase_pointer();
    phase_steps();
    phase_motion();
    if (pending_room_) {
        const std::string next = *pending_room_;
        // Cleared before entering, so a goto_room() call from the new room's creation or setup
        // code stays queued for the next step instead of being wiped.
        pending_room_.reset();
        enter_room(next);
    }
    if (drawing_) phase_draw();
    platform.audio->update();
    // Collecting waits until drawing is over, because draw_list_ holds raw instance pointers. The
    // step number rises last, so everything in this step sees the same number.
    world.collect();
    world.set_step(world.step() + 1);
}

void Context::phase_async() {
    // Events posted while delivering wait for the next step.
    std::deque<AsyncEvent> events;
    events.swap(async_);
    // Like every phase, it visits the instances alive when it starts, for every event.
    const std::size_t n = world.instances().size();
    // One event reaches every instance before the next event is looked at.
    for (const auto& e : events)
        visit_alive(n, [&](Instance& i) {
            if (i.takes_async) i.on_async(*this, e);
        });
}

void Context::phase_timers() {
    world.run_timers(world.step());
}

void Context::phase_keys() {
    // The swap hands over the new keys and puts last step's keys in the queue, which is why the
    // queue is cleared right after. Typed text works the same way, and both are replaced even when
    // nothing was pressed.
    input.keys_pressed.swap(input_queue.keys_);
    input_queue.keys_.clear();
    input.typed_text.swap(input_queue.text_);
    input_queue.text_.clear();
    input.enter = input.key_pressed(key::enter);
    if (input.keys_pressed.empty()) return;
    const std::size_t n = world.instances().size();
    for (int code : input.keys_pressed)
        visit_alive(n, [&](Instance& i) { i.on_key(*this, code); });
}

// Takes at most one press or one release per step and leaves the rest queued, so a quick Down, Up,
// Down spreads over three steps and no handler misses an edge. Moves in between collapse into the
// last position taken.
void Context::phase_pointer() {
    bool pressed = false, released = false;
    double wx = 0, wy = 0;
    bool moved = false;
    auto& q = input_queue.pointer_;
    while (!q.empty()) {
        // A copy, since pop_front() destroys the queued element while its coordinates are still
        // needed.
        const RawPointer e = q.front();
        if (e.edge == PointerEdge::Move) {
            wx = e.window_x;
            wy = e.window_y;
            moved = true;
            q.pop_front();
        } else if (e.edge == PointerEdge::Down) {
            // A second Down while held, such as from another button or finger, is dropped; so is
            // an Up with nothing held.
            if (held_) {
                q.pop_front();
                continue;
            }
            if (released) break; // a new press waits for the next step
            held_ = true;
            pressed = true;
            wx = e.window_x;
            wy = e.window_y;
            moved = true;
            q.pop_front();
        } else {
            if (!held_) {
                q.pop_front();
                continue;
            }
            if (pressed) break; // press and release between two steps: release next step
            held_ = false;
            released = true;
            wx = e.window_x;
            wy = e.window_y;
            moved = true;
            q.pop_front();
        }
    }
    // Without a pointer event the old room position stays, even if the camera has moved since.
    if (moved) {
        const auto [rx, ry] = window_to_room(wx, wy);
        input.x = rx;
        input.y = ry;
    }
    input.held = held_;
    if (!pressed && !held_ && !released) return;

    // An instance made by one of these handlers waits for the next step's pointer phase.
    const std::size_t n = world.instances().size();
    auto all_alive = [this, n](auto&& fn) { visit_alive(n, fn); };
    // Copies, so every handler of this phase gets the same position even if one changes input.
    const double px = input.x, py = input.y;
    if (pressed) {
        input.press_x = px;
        input.press_y = py;
        input.press_step = world.step();
        all_alive([&](Instance& i) { i.on_global_press(*this, px, py); });
    }
    // Hold also runs on the step of the press, after the press handlers, but not on the step of
    // the release.
    if (held_) all_alive([&](Instance& i) { i.on_global_hold(*this, px, py); });
    if (released) {
        all_alive([&](Instance& i) { i.on_global_release(*this, px, py); });
        // Both limits are inclusive, and the distance is in room pixels. A negative press_step
        // never makes a tap.
        const bool tap = input.press_step >= 0 && world.step() - input.press_step <= kTapMaxSteps &&
                         std::hypot(px - input.press_x, py - input.press_y) <= kTapMaxDistance;
        if (tap) {
            all_alive([&](Instance& i) { i.on_global_tap(*this, px, py); });
            // A separate pass, so the boxes are tested after all global tap handlers have run and
            // may have moved or destroyed something.
            all_alive([&](Instance& i) {
                if (i.box(assets).contains(px, py)) i.on_tap(*this, px, py);
            });
        }
    }
}

void Context::phase_steps() {
    visit_alive(world.instances().size(), [this](Instance& i) { i.on_step(*this); });
}

void Context::phase_motion() {
    const auto& all = world.instances();
    const std::size_t n = all.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = all[k].get();
        if (!i->alive()) continue;
        // Saved before path and speed movement, so the difference from x and y covers both.
        i->xprevious = i->x;
        i->yprevious = i->y;
        if (i->on_path()) {
            i->advance_path();
            if (i->path_next_ >= i->path_.points.size()) {
                // The path is ended before its handler runs, so a new path started in
                // on_path_end() is not cut off.
                i->end_path();
                i->on_path_end(*this);
                if (!i->alive()) continue;
            }
        }
        i->x += i->hspeed_;
        i->y += i->vspeed_;
        if (const SpriteInfo* s = assets.sprite_info(i->sprite_index); s && i->image_speed != 0) {
            i->image_index += i->image_speed;
            const double frames = s->frames;
            if (i->image_index >= frames || i->image_index < 0) {
                // Wraps in either direction: with 4 frames, 4.5 becomes 0.5, and -0.25 becomes
                // 3.75. A frame count of zero makes fmod give NaN, which the finite test turns
                // into 0.
                i->image_index = std::fmod(i->image_index, frames);
                if (i->image_index < 0) i->image_index += frames;
                if (!std::isfinite(i->image_index)) i->image_index = 0;
                i->on_animation_end(*this);
            }
        }
    }
    // Contacts, per instance in creation order, none after destruction.
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = all[k].get();
        if (!i->alive() || i->contact_families.empty()) continue;
        // Taken once, after everything has moved. If a contact handler moves this instance, later
        // tests still use this box, while the other's box is read afresh each time.
        const Area mine = i->box(assets);
        if (mine.empty()) continue;
        for (TypeId fam : i->contact_families) {
            world.for_each(static_cast<Target>(fam), [&](Instance& other) {
                // Either side may be destroyed by an earlier contact, so both are tested on every
                // call.
                if (!i->alive() || !other.alive() || &other == i) return;
                if (mine.overlaps(other.box(assets))) i->on_contact(*this, other);
            });
            if (!i->alive()) break;
        }
    }
    // Cameras that follow an instance, and scrolling layers.
    for (auto& v : room_.views) {
        if (!v.visible || v.follow == 0) continue;
        // Runs after motion so the view centres on the new position: x 500 with cam_w 400 gives
        // cam_x 300. If the followed instance is gone, the camera stays where it was.
        if (const Instance* f = world.find(v.follow)) {
            v.cam_x = f->x - v.cam_w / 2;
            v.cam_y = f->y - v.cam_h / 2;
        }
    }
    for (auto& l : room_.layers) {
        l.x += l.hspeed;
        l.y += l.vspeed;
    }
}

void Context::phase_draw() {
    RenderBackend& r = *platform.renderer;
    const int sw = surface_width(), sh = surface_height();
    r.begin_frame(sw, sh, room_.background_color);
    draw_list_.clear();
    for (const auto& p : world.instances())
        if (p->alive() && p->visible) draw_list_.push_back(p.get());
    // Larger depth first, so smaller depth ends up in front; equal depths keep creation order.
    std::stable_sort(draw_list_.begin(), draw_list_.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });

    auto draw_layer = [&](const Layer& l, double cam_x, double cam_y, double cam_w, double cam_h) {
        if (!l.visible) return;
        if (l.sprite == kNone) {
            r.rect(cam_x, cam_y, cam_x + cam_w, cam_y + cam_h, false, l.color, l.alpha);
            return;
        }
        const SpriteInfo* s = assets.sprite_info(l.sprite);
        if (!s || s->width <= 0 || s->height <= 0) return;
        if (l.stretch) {
            draw.sprite_stretched(l.sprite, 0, l.x, l.y, room_.width, room_.height, c_white, l.alpha);
            return;
        }
        double x0 = l.x, y0 = l.y;
        // Shifts the start by whole tiles to the last one at or before the camera edge. With l.x
        // 10, cam_x 100 and width 64, ceil gives -1 and x0 is 74, so no gap shows on the left.
        if (l.tile_x) x0 = l.x - std::ceil((l.x - cam_x) / s->width) * s->width;
        if (l.tile_y) y0 = l.y - std::ceil((l.y - cam_y) / s->height) * s->height;
        for (double yy = y0; yy < cam_y + cam_h; yy += s->height) {
            for (double xx = x0; xx < cam_x + cam_w; xx += s->width) {
                draw.sprite_part(l.sprite, 0, 0, 0, s->width, s->height, xx, yy, 1, 1, c_white, l.alpha);
                if (!l.tile_x) break;
            }
            if (!l.tile_y) break;
        }
    };

    auto draw_all = [&](double cam_x, double cam_y, double cam_w, double cam_h) {
        // Layers at a depth are drawn before the instances of the same depth.
        std::vector<const Layer*> layers;
        for (const auto& l : room_.layers)
            layers.push_back(&l);
        std::stable_sort(layers.begin(), layers.end(),
                         [](const Layer* a, const Layer* b) { return a->depth > b->depth; });
        std::size_t li = 0;
        for (Instance* i : draw_list_) {
            while (li < layers.size() && layers[li]->depth >= i->depth)
                draw_layer(*layers[li++], cam_x, cam_y, cam_w, cam_h);
            // Tested again because an earlier on_draw() may have destroyed or hidden it after the
            // list was built.
            if (!i->alive() || !i->visible) continue;
            // The drawing state is not reset between handlers: colour, alpha, font and alignment last
            // until some routine sets them, as every drawing routine of the game expects.
            i->on_draw(*this);
            while (draw.target_depth() > 0)
                draw.pop_target(); // a handler that forgot to reset its target
        }
        // Layers in front of every instance are left for here; with no instances, that is all of
        // them.
        while (li < layers.size())
            draw_layer(*layers[li++], cam_x, cam_y, cam_w, cam_h);
    };

    bool drew = false;
    if (room_.views_enabled) {
        for (const auto& v : room_.views) {
            if (!v.visible || v.cam_w <= 0 || v.cam_h <= 0) continue;
            r.set_view({v.cam_x, v.cam_y, v.cam_w, v.cam_h});
            draw_all(v.cam_x, v.cam_y, v.cam_w, v.cam_h);
            drew = true;
            break; // the game shows one view; further ports are not drawn
        }
    }
    // Without a usable view the surface shows the room from its origin, one room pixel to one
    // surface pixel.
    if (!drew) {
        r.set_view({0, 0, static_cast<double>(sw), static_cast<double>(sh)});
        draw_all(0, 0, sw, sh);
    }
    r.end_frame();
    if (after_draw) after_draw(*this);
}

} // namespace rt
