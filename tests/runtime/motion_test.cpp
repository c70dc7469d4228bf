// Built-in motion and contacts: directions counter-clockwise with y down, components kept in step with
// speed and direction and exact along the axes, moving towards a point, paths from the current position,
// and contacts in creation order with none after destruction.
#include <cmath>
#include <limits>
#include <numbers>

#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

// Tolerance for results that go through sine, cosine or a square root. Tests of motion along the
// axes compare with EXPECT_EQ instead, because those results must be exact.
constexpr double kNear = 1e-9;

// Three types share the probe class so that contact tests can tell hitters from targets. Types are
// defined before start(), and the box sprite is made once for all instances.
struct MotionRig : Rig {
    MotionRig() {
        define("obj_probe");
        define("obj_hitter");
        define("obj_target");
        start();
        box = sprite("spr_box", 1, 16, 16);
    }
    Probe* make_at(std::string_view type, std::string label, double px, double py) {
        Probe* p = make(type, std::move(label), px, py);
        // The 16 by 16 sprite supplies the collision box that contacts are tested with.
        p->sprite_index = box;
        return p;
    }
    rt::SpriteId box = rt::kNone;
};

TEST(RuntimeMotion, DirectionIsCounterClockwiseWithYDown) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double direction, speed;
        double hspeed, vspeed, direction_read;
    };
    // The vertical part is minus the sine, as y grows downwards: 45 degrees at speed sqrt(2) gives
    // 1 across and -1 down, which is upwards. Directions read back in [0, 360), so -90 becomes 270
    // and 450 becomes 90; NaN counts as 0.
    const Case cases[] = {
        {0, 2, 2, 0, 0},
        {90, 2, 0, -2, 90},
        {180, 2, -2, 0, 180},
        {270, 2, 0, 2, 270},
        {45, std::sqrt(2.0), 1, -1, 45},
        {-90, 2, 0, 2, 270},
        {450, 2, 0, -2, 90},
        {nan, 2, 2, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.direction);
        MotionRig r;
        Probe* p = r.make("obj_probe", "p", 100, 100);
        // The direction is set while the speed is still 0, so it has to be stored by itself.
        // Worked out from the components, it would be lost before set_speed uses it.
        p->set_direction(k.direction);
        p->set_speed(k.speed);
        EXPECT_NEAR(p->hspeed(), k.hspeed, kNear);
        EXPECT_NEAR(p->vspeed(), k.vspeed, kNear);
        EXPECT_NEAR(p->direction(), k.direction_read, kNear);
        r.steps(1);
        EXPECT_NEAR(p->x, 100 + k.hspeed, kNear);
        EXPECT_NEAR(p->y, 100 + k.vspeed, kNear);
        // The previous position is the one before this step's move.
        EXPECT_EQ(p->xprevious, 100);
        EXPECT_EQ(p->yprevious, 100);
    }
}

TEST(RuntimeMotion, ComponentsSpeedAndDirectionStayInStep) {
    MotionRig r;
    Probe* p = r.make("obj_probe", "p");
    // Components 3 and -4 give speed 5 and a direction of about 53.13 degrees; doubling the speed
    // to 10 doubles them to 6 and -8.
    p->set_hspeed(3);
    p->set_vspeed(-4);
    EXPECT_NEAR(p->speed(), 5, kNear);
    EXPECT_NEAR(p->direction(), std::atan2(4.0, 3.0) * 180 / std::numbers::pi, kNear);
    p->set_speed(10);
    EXPECT_NEAR(p->hspeed(), 6, kNear);
    EXPECT_NEAR(p->vspeed(), -8, kNear);
    p->set_speed(0); // the direction is kept for a later speed
    EXPECT_EQ(p->hspeed(), 0);
    p->set_speed(5);
    EXPECT_NEAR(p->vspeed(), -4, kNear);
    p->set_motion(270, 3);
    EXPECT_NEAR(p->hspeed(), 0, kNear);
    EXPECT_NEAR(p->vspeed(), 3, kNear);
    // Speeds and components that are not finite are taken as 0, so they cannot spread into the
    // position.
    p->set_speed(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(p->speed(), 0);
    p->set_hspeed(std::numeric_limits<double>::infinity());
    EXPECT_EQ(p->hspeed(), 0);
    EXPECT_TRUE(std::isfinite(p->direction()));
}

TEST(RuntimeMotion, MoveTowardsAPoint) {
    MotionRig r;
    Probe* p = r.make("obj_probe", "p", 10, 20);
    // The way is 30 across and 40 up, 50 long. At speed 5 that gives 30 * 5 / 50 = 3 and -40 * 5 /
    // 50 = -4.
    p->move_towards(40, -20, 5);
    EXPECT_NEAR(p->hspeed(), 3, kNear);
    EXPECT_NEAR(p->vspeed(), -4, kNear);
    r.steps(1);
    EXPECT_NEAR(p->x, 13, kNear);
    EXPECT_NEAR(p->y, 16, kNear);
    p->move_towards(p->x, p->y, 5); // already there: stops
    EXPECT_EQ(p->speed(), 0);
}

// Every multiple of 90 degrees, however it is written, gives components of exactly 0 and +-speed, and
// reads back as exactly 0, 90, 180 or 270.
TEST(RuntimeMotion, MultiplesOf90DegreesGiveExactComponents) {
    struct Case {
        double direction;
        double hspeed, vspeed, direction_read;
    };
    const Case cases[] = {
        {0, 100, 0, 0},      {90, 0, -100, 90},    {180, -100, 0, 180}, {270, 0, 100, 270},
        {360, 100, 0, 0},    {450, 0, -100, 90},   {540, -100, 0, 180}, {630, 0, 100, 270},
        {-90, 0, 100, 270},  {-180, -100, 0, 180}, {-270, 0, -100, 90}, {-360, 100, 0, 0},
        {-450, 0, 100, 270}, {990, 0, 100, 270},   {-720, 100, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.direction);
        MotionRig r;
        // Set in either order, or at once.
        Probe* a = r.make("obj_probe", "a", 133, 220);
        // The three probes take different routes: a stores a direction at speed 0, b turns while
        // already moving, and m sets both together. All must end with identical components.
        a->set_direction(k.direction);
        a->set_speed(100);
        Probe* b = r.make("obj_probe", "b", 133, 220);
        b->set_speed(100);
        b->set_direction(k.direction);
        Probe* m = r.make("obj_probe", "m", 133, 220);
        m->set_motion(k.direction, 100);
        for (Probe* p : {a, b, m}) {
            // Exact comparison is the point: an ordinary cosine of 90 degrees in radians gives
            // about 6e-17 instead of 0.
            EXPECT_EQ(p->hspeed(), k.hspeed) << p->label;
            EXPECT_EQ(p->vspeed(), k.vspeed) << p->label;
            EXPECT_EQ(p->direction(), k.direction_read) << p->label;
            EXPECT_EQ(p->speed(), 100) << p->label;
        }
        // Many steps let a tiny error in a component add up until it shows in the position.
        r.steps(100);
        for (Probe* p : {a, b, m}) {
            EXPECT_EQ(p->x, 133 + 100 * k.hspeed) << p->label;
            EXPECT_EQ(p->y, 220 + 100 * k.vspeed) << p->label;
        }
    }
}

// Ships, enemies and shots keep to lanes whose x is compared exactly: 100 steps straight down at speed
// 100, however the motion was started, leave x where it was.
TEST(RuntimeMotion, StraightDownMotionKeepsItsLaneExactly) {
    using Start = void (*)(Probe&);
    // Five ways to get the same motion. They reach 270 degrees directly, by wrapping -90 or 630,
    // from a target point, and from a vertical component.
    const Start starts[] = {
        [](Probe& p) {
            p.set_direction(270);
            p.set_speed(100);
        },
        [](Probe& p) {
            p.set_speed(100);
            p.set_direction(-90);
        },
        [](Probe& p) { p.set_motion(630, 100); },
        [](Probe& p) { p.move_towards(p.x, p.y + 5000, 100); },
        [](Probe& p) {
            // The direction now comes from the components (0, 100), and set_speed computes the
            // components from it again. Both conversions must be exact for x to stay put.
            p.set_vspeed(100);
            p.set_speed(100); // again, now from the direction the components gave
        },
    };
    // The lanes differ in how finely a double can hold them. A plain cosine of 270 degrees, about
    // -1.8e-16, would give -1.8e-14 at speed 100: enough to shift 133 a little in every step,
    // while 348 would round it away.
    const double lanes[] = {133, 220, 348, 87, 215};
    MotionRig r;
    std::vector<Probe*> probes;
    for (const double lane : lanes)
        for (const Start start : starts) {
            // The label's way number runs from 0 to 4 because there are five starts per lane; the
            // 5 must follow the size of starts.
            Probe* p =
                r.make("obj_probe", "lane " + rig::num(lane) + " way " + std::to_string(probes.size() % 5),
                       lane, 40);
            start(*p);
            probes.push_back(p);
        }
    r.steps(100);
    // The index k walks the probes in the order they were made, lane by lane and way by way, so
    // both loops must nest as above.
    std::size_t k = 0;
    for (const double lane : lanes)
        for (std::size_t way = 0; way < std::size(starts); ++way, ++k) {
            EXPECT_EQ(probes[k]->x, lane) << probes[k]->label;
            EXPECT_EQ(probes[k]->y, 40 + 100 * 100) << probes[k]->label;
            EXPECT_EQ(probes[k]->direction(), 270) << probes[k]->label;
        }
}

// Moving towards a point straight up, down, left or right has one exact component.
TEST(RuntimeMotion, MovingTowardsAPointAlongAnAxisIsExact) {
    struct Case {
        double tx, ty;
        double hspeed, vspeed, direction;
    };
    // The probe starts at 348,220, so each target shares its x or its y. The speed 7.5 is exact in
    // binary, and so are its multiples.
    for (const Case& k : {Case{348, -500, 0, -7.5, 90}, Case{348, 900, 0, 7.5, 270},
                          Case{-20, 220, -7.5, 0, 180}, Case{1000, 220, 7.5, 0, 0}}) {
        SCOPED_TRACE(rig::num(k.tx) + "," + rig::num(k.ty));
        MotionRig r;
        Probe* p = r.make("obj_probe", "p", 348, 220);
        p->move_towards(k.tx, k.ty, 7.5);
        EXPECT_EQ(p->hspeed(), k.hspeed);
        EXPECT_EQ(p->vspeed(), k.vspeed);
        EXPECT_EQ(p->direction(), k.direction);
        // Moving towards a point only sets the motion; it does not stop there. The target at x =
        // -20 is 368 away, but 100 steps cover 750 and end at 348 - 750 = -402.
        r.steps(100);
        EXPECT_EQ(p->x, 348 + 100 * k.hspeed);
        EXPECT_EQ(p->y, 220 + 100 * k.vspeed);
    }
}

TEST(RuntimeMotion, APathIsFollowedFromTheCurrentPositionToItsEndEvent) {
    struct Case {
        double speed;
        std::vector<std::pair<double, double>> points;
        const char* positions; // after each step until the end
        const char* end;
    };
    // Points count relative to the first one, so 50,50 to 50,46 moves 4 up from 100,100. Distance
    // left at a corner carries on: at speed 15 the first step goes 10 right and 5 down. The last
    // step stops at the end instead of passing it, and a path of one point ends in its first step
    // without moving.
    const Case cases[] = {
        {5, {{0, 0}, {10, 0}, {10, 10}}, "105,100 110,100 110,105 110,110 ", "3: path_end p 110,110"},
        {15, {{0, 0}, {10, 0}, {10, 10}}, "110,105 110,110 ", "1: path_end p 110,110"},
        {4, {{50, 50}, {50, 46}}, "100,96 ", "0: path_end p 100,96"},
        {5, {{7, 7}}, "100,100 ", "0: path_end p 100,100"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.positions);
        MotionRig r;
        Probe* p = r.make("obj_probe", "p", 100, 100);
        p->start_path({k.points}, k.speed);
        EXPECT_TRUE(p->on_path());
        std::string seen;
        // The step limit keeps a path that never ends from hanging the test.
        while (p->on_path() && r.c.step_number() < 10) {
            r.steps(1);
            seen += rig::num(p->x) + "," + rig::num(p->y) + " ";
        }
        EXPECT_EQ(seen, k.positions);
        EXPECT_EQ(r.take({"path_end"}), Lines{k.end});
        const double end_x = p->x, end_y = p->y;
        r.steps(2); // it stays at the end, and the event does not repeat
        EXPECT_EQ(r.take({"path_end"}), Lines{});
        EXPECT_EQ(p->x, end_x);
        EXPECT_EQ(p->y, end_y);
    }
}

TEST(RuntimeContacts, EachInstanceGetsItsContactsInCreationOrder) {
    MotionRig r;
    const rt::TypeId target = r.c.types.find("obj_target");
    Probe* h1 = r.make_at("obj_hitter", "h1", 0, 0);
    r.make_at("obj_target", "x", 4, 4);
    Probe* h2 = r.make_at("obj_hitter", "h2", 8, 8);
    r.make_at("obj_target", "y", 10, 2);
    r.make_at("obj_target", "far", 100, 100);
    // Only instances with contact families look for contacts. The targets have none, so they
    // report nothing, and the hitters do not report each other although their boxes overlap.
    for (Probe* h : {h1, h2})
        h->contact_families = {target};
    // Two steps show that contacts are reported in each step the boxes overlap, not only when they
    // first touch.
    r.steps(2);
    EXPECT_EQ(r.take({"contact"}),
              (Lines{"0: contact h1 x", "0: contact h1 y", "0: contact h2 x", "0: contact h2 y",
                     "1: contact h1 x", "1: contact h1 y", "1: contact h2 x", "1: contact h2 y"}));
}

TEST(RuntimeContacts, NoContactAfterDestruction) {
    MotionRig r;
    const rt::TypeId hitter = r.c.types.find("obj_hitter"), target = r.c.types.find("obj_target");
    // t1 and t2 look for hitters. s destroys itself at its first contact; a destroys every target it
    // touches, so t2, destroyed before its turn, reports nothing. z is destroyed by its own per-step
    // handler and touches nobody.
    Probe* t1 = r.make_at("obj_target", "t1", 0, 0);
    Probe* s = r.make_at("obj_hitter", "s", 0, 0);
    Probe* a = r.make_at("obj_hitter", "a", 0, 0);
    Probe* t2 = r.make_at("obj_target", "t2", 0, 0);
    Probe* z = r.make_at("obj_target", "z", 0, 0);
    for (Probe* t : {t1, t2})
        t->contact_families = {hitter};
    // The order of this loop does not matter: turns follow creation, so s comes before a.
    for (Probe* h : {a, s})
        h->contact_families = {target};
    // Destruction takes effect at once, within the contact pass. After t1, a still goes on to t2,
    // whose own turn then never comes.
    a->contact_do = [](rt::Context& c, Probe&, rt::Instance& other) { c.world.destroy(&other); };
    // All boxes overlap, so s would also touch t2, but its contacts end with the one that destroys
    // it.
    s->contact_do = [](rt::Context& c, Probe& self, rt::Instance&) { c.world.destroy(&self); };
    z->step_do = [](rt::Context& c, Probe& self) { c.world.destroy(&self); };
    r.steps(2);
    // Step handlers run before contacts, so z is gone first. Then t1 reports s and a while both
    // still live, s reports t1 and goes, and a takes t1 and t2.
    EXPECT_EQ(r.take({"contact", "destroy"}),
              (Lines{"0: destroy z", "0: contact t1 s", "0: contact t1 a", "0: contact s t1", "0: destroy s",
                     "0: contact a t1", "0: destroy t1", "0: contact a t2", "0: destroy t2"}));
    // Only a is left, and with no targets the second step added no lines.
    EXPECT_EQ(r.c.world.live_count(), 1u);
}

} // namespace
