// The ship's shields, missile launcher and premium missile pods: what runs on the ship's own timers
// from its owner's stats, and how they are drawn.
//
// Outside a boss fight the shields are full at every check; in one they only fall (hits) and regain
// the owner's regeneration once every 62 checks. The launcher fires a volley every interval through the
// ship's live limit; what the limit refuses goes into the overflow bank, shown once a period as the
// "Missile" overflow text. A volley's first missile and the first pod missile each roll for a barrage.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/whole.h"
#include "battle/ships/munitions/missile_launch.h"
#include "battle/ships/munitions/missile_rules.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/texts/obj_pulsing_texts.h"
#include "core/rules/number_format.h"

namespace {

constexpr const char* kBossFamily = "obj_kd_boss";
constexpr int kRegenerationChecks = 60; // a regeneration after the check that passes this count
constexpr double kVolleyDirection = 270;
constexpr int kOverflowColor = rt::make_color(0x86, 0x68, 0xFF);
constexpr int kOverflowFade = rt::make_color(0xD1, 0xBB, 0xFF);
constexpr double kPi = std::numbers::pi;

} // namespace

int obj_ship_base::missile_slots() const {
    if (missile_lvl < 1) return 0;
    return missile_lvl > 4 ? 4 : missile_lvl;
}

double obj_ship_base::missile_offset(int slot) const {
    const std::vector<double>& row = x_pos[static_cast<std::size_t>(missile_slots())];
    return slot >= 0 && static_cast<std::size_t>(slot) < row.size() ? row[static_cast<std::size_t>(slot)] : 0;
}

void obj_ship_base::shield_check(rt::Context& c) {
    const double level = stat(c, "shld_lv");
    if (!c.world.any(kBossFamily)) {
        shield_fragment = 0;
        current_shields = level;
    } else if (shield_fragment > kRegenerationChecks) {
        shield_fragment = 0;
        current_shields = std::min(current_shields + stat(c, "shld_rg"), level);
    } else {
        ++shield_fragment;
    }
    set_timer(kShieldTimer, kShieldCheckSteps);
}

void obj_ship_base::missile_launcher(rt::Context& c) {
    using namespace missile_rules;
    const double table_interval = missile_cell(c, _owner, kMissileIntervalColumn);
    if (destroyed == 1) {
        set_timer(kMissileTimer, unreduced_interval(table_interval));
        return;
    }
    if (const double pods = stat(c, "pt_ml"); pods > 0) draw_missiles = pods;
    if (stat(c, "m_type") == 0) {
        set_timer(kMissileTimer, kIdleSteps);
        return;
    }
    // Re-armed before anything is made: every missile of the period, launched or banked, leaves the
    // timer at the interval, and a period with nothing to launch still comes round again.
    set_timer(kMissileTimer, launcher_interval(table_interval, stat(c, "mi_r")));
    launch_volley(c, *this, stat(c, "md_x"), true);
    launch_pods(c);
}

void obj_ship_base::roll_barrage(rt::Context& c) {
    const double chance = stat(c, "m_ch") + missile_cell(c, _owner, kMissileChanceColumn);
    if (static_cast<double>(c.random.irandom(99)) < chance) start_barrage(c, _owner);
}

MissileOrder obj_ship_base::volley_order(int slot, double damage, double direction, double speed,
                                         double climb_steps) const {
    const double offset = missile_offset(slot);
    return {.x = x + offset,
            .y = y,
            .owner = _owner,
            .damage = damage,
            .direction = direction,
            .speed = speed,
            .climb_steps = climb_steps,
            .original_x = offset};
}

void obj_ship_base::launch_volley(rt::Context& c, obj_ship_base& counter, double multiplier,
                                  bool overflow_text) {
    const double plain = plain_missile_damage(c, _owner);
    const double damage = plain * multiplier;
    for (int i = 0; i < missile_slots(); ++i) {
        const MissileOrder order = volley_order(i, damage, kVolleyDirection, missile_rules::kVolleySpeed,
                                                missile_rules::kClimbSteps);
        if (launch_counted_missile(c, counter, order)) {
            if (i == 0) roll_barrage(c);
            continue;
        }
        counter.missile_overflow_damage += plain;
        if (i != 0 || !overflow_text) continue;
        if (auto* text = c.world.create<obj_missile_overflow>(x, y)) {
            text->_name = "Missile";
            text->_powerup_color = kOverflowColor;
            text->_fade_color = kOverflowFade;
            text->over_amount = getNumberString(counter.missile_overflow_damage);
        }
    }
}

void obj_ship_base::launch_pods(rt::Context& c) {
    using namespace missile_rules;
    const int pods = pod_count(draw_missiles);
    const double plain = plain_missile_damage(c, _owner);
    const double damage = plain * (stat(c, "pt_ml") + 1) * stat(c, "md_x");
    for (int i = 0; i < pods; ++i) {
        const MissileOrder order{.x = x + pod_launch_dx(pods, i),
                                 .y = y + kPodsBelow,
                                 .owner = _owner,
                                 .damage = damage,
                                 .direction = kVolleyDirection,
                                 .speed = kVolleySpeed,
                                 .climb_steps = kClimbSteps,
                                 .original_x = pod_offset(pods)};
        if (launch_counted_missile(c, *this, order)) {
            if (i == 0) roll_barrage(c);
        } else {
            missile_overflow_damage += plain;
        }
    }
}

void obj_ship_base::draw_shields(rt::Context& c) {
    using namespace missile_rules;
    const double sy = y + flyin_y;
    if (current_shields > 0 || shield_impact > 0) {
        if (shield_impact > 0)
            c.draw.sprite(c.assets.sprite("spr_shield_hit"), shield_impact % 2, x, sy);
        else
            c.draw.sprite(c.assets.sprite("spr_shield"), shield_frame / 2, x, sy);
    }
    // No shields, or fewer than none after relayed hits: the flash alone.
    if (!(current_shields > 0)) return;
    shield_cycle += shield_impact > 0 ? kPi / 20 : kPi / 40;
    ShieldBit bits[4];
    const rt::SpriteId small = c.assets.sprite("spr_shield_bit_small");
    const rt::SpriteId large = c.assets.sprite("spr_shield_bit_large");
    for (const ShieldBit& bit : shield_bits(current_shields, bits)) {
        const double a = shield_cycle + bit.angle;
        c.draw.sprite(bit.large ? large : small, shield_frame / 6, x + kBitRadius * std::sin(a),
                      sy + kBitRadius * std::cos(a));
    }
}

void obj_ship_base::draw_pods(rt::Context& c) {
    missile_rules::PodPlace places[missile_rules::kMaxPods];
    const rt::SpriteId pod = c.assets.sprite("spr_missile_pod");
    const rt::SpriteId missile = c.assets.sprite("spr_missiles");
    for (const missile_rules::PodPlace& p :
         missile_rules::pod_places(missile_rules::pod_count(draw_missiles), hunter_frame, places)) {
        c.draw.sprite(pod, p.frame, x + p.dx, y + flyin_y + p.dy);
        c.draw.sprite(missile, 0, x + p.dx, y + flyin_y + p.dy);
    }
}
