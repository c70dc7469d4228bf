// Instances and families: ids, destruction taking effect at once, which instances a phase or a family
// loop visits, the target values, operations and their callers, and types that are only declared.
#include <typeinfo>

#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

// Destroys itself in its own set-up, as a one-shot effect that finds nothing to do does.
class Vanisher final : public Probe {
public:
    // The base set-up runs first, so the "create" line is logged before the "destroy" line. The
    // destroy then happens while create() is still running, so the creator is handed back an
    // instance that is already dead.
    void on_create(rt::Context& c) override {
        Probe::on_create(c);
        c.world.destroy(this);
    }
};

// root <- mid <- leaf, plus an unrelated type.
struct FamilyRig : Rig {
    // Parents are defined before their children, because a child names its parent by string. A
    // test that adds types after start() calls finalize() itself before making instances of them.
    FamilyRig() {
        root = define("obj_root");
        mid = define("obj_mid", "obj_root");
        leaf = define("obj_leaf", "obj_mid");
        other = define("obj_other");
        start();
    }
    rt::TypeId root = 0, mid = 0, leaf = 0, other = 0;
    // The labels a family loop visits.
    std::string visit(rt::Target t) {
        std::string out;
        // The cast is to a reference, so it throws if a visited instance is not a Probe. Types
        // that are only declared produce plain instances and cannot be listed this way. Each name
        // is followed by a space, which is why the expected strings end in one.
        c.world.for_each(t, [&](rt::Instance& i) { out += dynamic_cast<Probe&>(i).name() + " "; });
        return out;
    }
};

TEST(RuntimeInstances, IdsAreNeverReused) {
    FamilyRig r;
    const rt::InstanceId first = r.make("obj_root", "x")->id();
    EXPECT_EQ(first, rt::kFirstInstanceId);
    // With the only instance collected and then a room change, the id counter has two occasions to
    // start over. The next id must still lie above the first, so an old id can never come to name
    // a newer instance.
    r.c.world.destroy(first);
    r.steps(1);
    EXPECT_TRUE(r.c.world.instances().empty()); // removed at the end of the step
    r.c.goto_room("room_test");
    r.steps(1);
    Probe* next = r.make("obj_root", "y");
    EXPECT_GT(next->id(), first);
    EXPECT_EQ(r.c.world.find(first), nullptr);
}

TEST(RuntimeInstances, ADestroyedInstanceIsAbsentAtOnceAndItsDestroyHandlerRunsOnce) {
    FamilyRig r;
    Probe* m1 = r.make("obj_mid", "m1");
    Probe* l1 = r.make("obj_leaf", "l1");
    const rt::InstanceId id = l1->id();
    // The same leaf is destroyed by pointer twice, then by id, then through its type, yet one
    // "destroy l1" line is expected at the end. The second use of the pointer is valid because no
    // step has run, and collection waits for the end of a step.
    r.c.world.destroy(l1);
    r.c.world.destroy(l1);
    r.c.world.destroy(id);
    r.c.world.destroy(static_cast<rt::Target>(r.leaf));
    // Not yet collected, but gone from every question.
    EXPECT_EQ(r.c.world.find(id), nullptr);
    EXPECT_FALSE(r.c.world.exists(id));
    EXPECT_FALSE(r.c.world.exists(r.leaf));
    // The leaf had counted in its own family and in both families above it, so each of these
    // counts drops from 2 to 1 at once.
    EXPECT_EQ(r.c.world.count(r.mid), 1);
    EXPECT_EQ(r.c.world.count(r.root), 1);
    EXPECT_EQ(r.c.world.live_count(), 1u);
    EXPECT_EQ(r.visit(r.root), "m1 ");
    // A type as target covers its descendants: m1 is an obj_mid and is still destroyed through
    // obj_root.
    r.c.world.destroy(static_cast<rt::Target>(r.root));
    EXPECT_EQ(r.c.world.first(r.root), nullptr);
    EXPECT_FALSE(m1->alive());
    r.steps(2);
    // The filter also asks for step and draw lines, so a handler that ran on either dead instance
    // during the two steps would show up here as an extra line.
    EXPECT_EQ(r.take({"destroy", "step", "draw"}), (Lines{"0: destroy l1", "0: destroy m1"}));
}

TEST(RuntimeInstances, AnInstanceDestroyedInItsOwnSetUpIsHarmlessToItsCreator) {
    FamilyRig r;
    r.define<Vanisher>("obj_vanisher", "obj_root");
    // The type was added after the rig had started, so the type table has to be finalized again
    // before an instance is made.
    r.finalize();
    Probe* maker = r.make("obj_root", "maker");
    maker->step_do = [](rt::Context& c, Probe& p) {
        // Limiting this to step 0 makes exactly one vanisher. The two steps after it give anything
        // left pending on the dead instance time to show.
        if (c.step_number() != 0) return;
        rt::Instance* v = c.world.create("obj_vanisher", 5, 5);
        // The creator gets it back dead and may still set its defaults.
        p.note(c, "made", std::string(v ? "returned " : "null ") + (v && v->alive() ? "alive" : "dead"));
        if (v) {
            v->x = 9;
            // This timer would fall due in step 1, which the test does run. No "timer" line is
            // expected, nor an "op" line from the call or a second "destroy" line from the
            // repeated destroy.
            v->set_timer(0, 1);
            c.world.call(v->id(), 3, &p);
            c.world.destroy(v);
        }
        p.note(c, "count", std::to_string(c.world.count("obj_vanisher")));
    };
    r.steps(3);
    // The create and step entries name obj_vanisher in full, which keeps the maker's own step
    // lines out of the comparison.
    EXPECT_EQ(r.take({"made", "create obj_vanisher", "destroy", "count", "timer", "op", "step obj_vanisher"}),
              (Lines{"0: create obj_vanisher", "0: destroy obj_vanisher", "0: made maker returned dead",
                     "0: count maker 0"}));
}

TEST(RuntimeInstances, EachPhaseVisitsTheInstancesAliveAtItsStart) {
    // An instance made during a phase waits for the next phase of its kind; one destroyed during it gets
    // nothing more in that step.
    FamilyRig r;
    Probe* a = r.make("obj_root", "a");
    Probe* b = r.make("obj_root", "b");
    // a is older than b, so it steps first and b is gone before its turn: "step b" never appears.
    // The instance made here misses the step phase of step 0 but is alive when drawing starts,
    // hence "0: draw made_in_step".
    a->step_do = [&r, b](rt::Context& c, Probe&) {
        if (c.step_number() != 0) return;
        r.make("obj_root", "made_in_step");
        c.world.destroy(b);
    };
    // Made during the draw phase of step 0, this instance is not drawn in that step. Its first
    // line is "1: step made_in_draw".
    a->draw_do = [&r](rt::Context& c, Probe&) {
        if (c.step_number() == 0) r.make("obj_root", "made_in_draw");
    };
    // A timer set to 1 before step 0 fires in step 1, ahead of the step phase. An instance made in
    // its handler is therefore in time for both the step and the draw of step 1.
    a->set_timer(0, 1);
    a->timer_do = [&r](rt::Context&, Probe&, int) { r.make("obj_root", "made_in_timer"); };
    r.steps(2);
    EXPECT_EQ(r.take({"step", "draw", "timer"}),
              (Lines{"0: step a", "0: draw a", "0: draw made_in_step", "1: timer0 a", "1: step a",
                     "1: step made_in_step", "1: step made_in_draw", "1: step made_in_timer", "1: draw a",
                     "1: draw made_in_step", "1: draw made_in_draw", "1: draw made_in_timer"}));
}

TEST(RuntimeInstances, AnInstanceMadeWhileEventsAreDeliveredGetsNoneOfThatPhase) {
    FamilyRig r;
    Probe* a = r.make("obj_root", "a");
    a->takes_async = true;
    // Two events arrive in one phase, and the first makes an instance that also takes events. It
    // must not receive the second one: the receivers are settled when the phase starts, not anew
    // for each event. It is in time for the press that follows in the same step.
    a->async_do = [&r](rt::Context&, Probe&, const rt::AsyncEvent& e) {
        if (e.value("n") == "1") r.make("obj_root", "made_in_async")->takes_async = true;
    };
    // made_in_press gets neither the press nor the hold of step 0. Its first pointer line is the
    // release in step 1.
    a->press_do = [&r](rt::Context&, Probe&) { r.make("obj_root", "made_in_press"); };
    for (const char* n : {"1", "2"})
        r.c.post({rt::AsyncKind::Http, std::map<std::string, std::string>{{"n", n}}});
    // Both edges are queued before the first step, but they are not handled together: press and
    // hold come in step 0, release and tap in step 1.
    r.c.input_queue.pointer(rt::PointerEdge::Down, 10, 10);
    r.c.input_queue.pointer(rt::PointerEdge::Up, 10, 10);
    r.steps(2);
    EXPECT_EQ(r.take({"async", "press", "hold", "release", "gtap"}),
              (Lines{"0: async a 1", "0: async a 2", "0: press a 10,10", "0: press made_in_async 10,10",
                     "0: hold a 10,10", "0: hold made_in_async 10,10", "1: release a 10,10",
                     "1: release made_in_async 10,10", "1: release made_in_press 10,10", "1: gtap a 10,10",
                     "1: gtap made_in_async 10,10", "1: gtap made_in_press 10,10"}));
}

TEST(RuntimeInstances, AnInstanceDestroyedInAnEarlierPhaseGetsNoFurtherHandlerInTheStep) {
    FamilyRig r;
    const rt::SpriteId box = r.sprite("spr_box");
    Probe* a = r.make("obj_root", "a");
    Probe* t = r.make("obj_other", "t");
    for (Probe* p : {a, t})
        p->sprite_index = box;
    // The instance is given every reason to be called later in the step: a sprite under the
    // pointer, a contact family and drawing. The absence of those lines then has to come from its
    // being destroyed.
    a->contact_families = {r.other};
    a->takes_async = true;
    a->set_timer(0, 1);
    a->timer_do = [](rt::Context& c, Probe& p, int) { c.world.destroy(&p); };
    // Step 0 is spent here so that the timer falls due in step 1, the step for which the event,
    // key and press are queued. The log is emptied so that only step 1 is compared.
    r.steps(1);
    r.take();
    r.c.post({rt::AsyncKind::Http, std::map<std::string, std::string>{{"n", "1"}}});
    r.c.input_queue.key_down('K');
    r.c.input_queue.pointer(rt::PointerEdge::Down, 100, 100);
    r.steps(1);
    // a gets its async event and its timer, both ahead of the destroy, and nothing afterwards. t
    // goes on to receive the key (75 is the code of 'K'), the pointer and the later phases, which
    // proves that they did run.
    EXPECT_EQ(r.take({"async", "timer", "destroy", "key", "press", "hold", "step", "contact", "draw"}),
              (Lines{"1: async a 1", "1: timer0 a", "1: destroy a", "1: key t 75", "1: press t 100,100",
                     "1: hold t 100,100", "1: step t", "1: draw t"}));
}

TEST(RuntimeFamilies, ALoopVisitsTheFamilyAliveAtTheCallOldestFirst) {
    FamilyRig r;
    r.make("obj_root", "r1");
    Probe* m1 = r.make("obj_mid", "m1");
    Probe* l1 = r.make("obj_leaf", "l1");
    r.make("obj_other", "o1");
    Probe* m2 = r.make("obj_mid", "m2");
    // The order is by age across the whole family, not grouped by type: the leaf l1 comes before
    // m2 because it was made earlier.
    EXPECT_EQ(r.visit(r.root), "r1 m1 l1 m2 ");
    EXPECT_EQ(r.visit(r.mid), "m1 l1 m2 ");
    EXPECT_EQ(r.visit(r.leaf), "l1 ");
    EXPECT_EQ(r.c.world.count(r.root), 4);
    EXPECT_EQ(r.c.world.count("obj_mid"), 3);
    EXPECT_TRUE(r.c.world.any("obj_leaf"));
    EXPECT_EQ(r.c.world.first(r.mid), m1);
    // The test looks only upwards: a leaf is a root, but a mid is not a leaf.
    EXPECT_TRUE(l1->is_a(r.root));
    EXPECT_FALSE(m1->is_a(r.leaf));
    // The first member destroys a later one and makes a new one: the loop skips the first and misses the
    // second. Operation calls on a family behave alike.
    std::string seen;
    r.c.world.for_each(r.mid, [&](rt::Instance& i) {
        seen += dynamic_cast<Probe&>(i).name() + " ";
        if (&i == m1) {
            r.c.world.destroy(l1);
            r.make("obj_leaf", "l2");
        }
    });
    EXPECT_EQ(seen, "m1 m2 ");
    // By now l1 is dead, so the first obj_leaf is l2. The call on the root family reaches r1, m1
    // and m2 in order of age, and m2 destroys l2 just before its turn, so no "op7 l2" is logged.
    m2->operation_do = [&r](rt::Context& c, Probe&, int, rt::Instance*) {
        c.world.destroy(c.world.first("obj_leaf"));
    };
    r.take();
    r.c.world.call(r.root, 7);
    EXPECT_EQ(r.take({"op"}), (Lines{"0: op7 r1", "0: op7 m1", "0: op7 m2"}));
    EXPECT_EQ(r.visit(r.root), "r1 m1 m2 ");
}

TEST(RuntimeFamilies, EveryTargetValueIsAcceptedByExistsCallsAndLoops) {
    FamilyRig r;
    // Asked before any instance was ever made.
    EXPECT_FALSE(r.c.world.exists(r.mid));
    r.c.world.call(r.mid, 1);
    EXPECT_EQ(r.visit(r.leaf), "");
    EXPECT_EQ(r.c.world.count(r.leaf), 0);
    EXPECT_EQ(r.c.world.first(r.leaf), nullptr);

    Probe* m1 = r.make("obj_mid", "m1");
    Probe* gone = r.make("obj_mid", "gone");
    // The id is copied before the destroy so that the table below can ask for an instance that
    // once existed.
    const rt::InstanceId gone_id = gone->id();
    r.c.world.destroy(gone);
    r.take();
    struct Case {
        const char* what;
        // Instance ids, type ids and the special values all travel in this one type with nothing
        // to tell them apart but the number itself, so their ranges must not overlap.
        rt::Target target;
        bool exists;
        const char* visits;
    };
    const Case cases[] = {
        {"instance", m1->id(), true, "m1 "},
        {"destroyed instance", gone_id, false, ""},
        {"never made instance", gone_id + 1000, false, ""},
        {"type", r.mid, true, "m1 "},
        {"parent type", r.root, true, "m1 "},
        {"type without instances", r.leaf, false, ""},
        {"noone", rt::kNoone, false, ""},
        {"unset", rt::kUnset, false, ""},
        {"below unset", -7, false, ""},
        {"no such type", 999, false, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(r.c.world.exists(k.target), k.exists);
        EXPECT_EQ(r.visit(k.target), k.visits);
        r.c.world.call(k.target, 2);
        // m1 is the only living instance, so in each case that exists the call reaches it exactly
        // once, also through the parent type. A target that does not exist must be ignored without
        // any operation running.
        EXPECT_EQ(r.take({"op"}), k.exists ? Lines{"0: op2 m1"} : Lines{});
    }
}

TEST(RuntimeTypes, TypesAreFoundByName) {
    FamilyRig r;
    EXPECT_EQ(r.c.types.find("obj_mid"), r.mid);
    EXPECT_EQ(r.c.types.find("obj_missing"), rt::kNoType);
    EXPECT_EQ(r.c.types.info(r.leaf).parent, r.mid);
    EXPECT_TRUE(r.c.types.is_a(r.leaf, r.root));
    // Creating from an unknown name or from kNoType gives null, so a caller working from names it
    // did not define has to check the result.
    EXPECT_EQ(r.c.world.create("obj_missing", 0, 0), nullptr);
    EXPECT_EQ(r.c.world.create(rt::kNoType, 0, 0), nullptr);
    EXPECT_EQ(r.make("obj_leaf")->type_name(), "obj_leaf");
}

TEST(RuntimeTypes, AnOperationReadsTheFieldsItsCallerSetAndTheCaller) {
    FamilyRig r;
    Probe* caller = r.make("obj_root", "caller");
    Probe* target = r.make("obj_mid", "target");
    Probe* second = r.make("obj_leaf", "second");
    for (Probe* p : {target, second})
        p->operation_do = [](rt::Context& c, Probe& self, int op, rt::Instance* from) {
            // A dynamic_cast of a null pointer gives null, so a call made without a caller passes
            // through here and is logged as "nobody".
            const auto* f = dynamic_cast<Probe*>(from);
            self.note(c, "read",
                      std::to_string(op) + " " + std::to_string(self.amount) + " from " +
                          (f ? f->name() : "nobody"));
        };
    caller->step_do = [target, second](rt::Context& c, Probe& self) {
        // The fields are set before the calls because the handler runs inside call() and reads
        // them at once. Operation 6 goes to the obj_mid family, so it reaches target with 7 and
        // also second, an obj_leaf, with 8. The last number accepted is 15.
        target->amount = 7;
        second->amount = 8;
        c.world.call(target->id(), 5, &self);
        c.world.call("obj_mid", 6, &self);
        c.world.call(second->id(), 16, &self); // not an operation number: nothing
        c.world.call(second->id(), -1, &self);
        c.world.call(second->id(), 15);
    };
    r.steps(1);
    EXPECT_EQ(r.take({"read"}), (Lines{"0: read target 5 7 from caller", "0: read target 6 7 from caller",
                                       "0: read second 6 8 from caller", "0: read second 15 8 from nobody"}));
}

TEST(RuntimeTypes, ADeclaredTypeWithoutAClassCanBeMadeTestedAndCalled) {
    FamilyRig r;
    // A family nobody has built: its members are plain instances.
    const rt::TypeId spirit = r.c.types.declare("obj_spirit");
    // The depth given in the declaration becomes the starting depth of each instance made from the
    // type, checked below as -5.
    const rt::TypeId ghost = r.c.types.declare("obj_ghost", "obj_spirit", -5);
    r.finalize();
    const rt::SpriteId spr = r.sprite("spr_ghost");
    rt::Instance* g = r.c.world.create("obj_ghost", 3, 4);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(r.c.types.info(ghost).built);
    // typeid of the dereferenced pointer gives the dynamic type, so this proves that the instance
    // is exactly an rt::Instance and not some class derived from it.
    EXPECT_EQ(typeid(*g), typeid(rt::Instance));
    EXPECT_EQ(g->depth, -5);
    EXPECT_TRUE(r.c.world.exists(ghost));
    EXPECT_TRUE(g->is_a(spirit));
    EXPECT_EQ(r.c.world.count(spirit), 1);
    r.c.world.call(ghost, 3);
    r.c.world.call(spirit, 3);
    // The timer falls due within the next two steps. Like the two operation calls above, it must
    // pass without effect on an instance that has no handlers of its own.
    g->set_timer(2, 1);
    r.steps(2);
    // It draws its sprite by default once it has one, and nothing before.
    EXPECT_TRUE(r.hp.renderer.frame().empty());
    g->sprite_index = spr;
    r.steps(1);
    // The size is asserted first because the next check indexes the frame.
    ASSERT_EQ(r.hp.renderer.frame().size(), 1u);
    EXPECT_EQ(r.hp.renderer.frame()[0].sprite, spr);
    r.c.world.destroy(ghost);
    EXPECT_FALSE(r.c.world.exists(ghost));
}

// A type with a class of its own, named through it, and a child of the same class.
class obj_crate : public Probe {
public:
    // The typed helpers that take no type name, such as create<obj_crate>(x, y), get it from this
    // constant, so it must equal the name under which the class is defined.
    static constexpr const char* kTypeName = "obj_crate";
};

struct CrateRig : Rig {
    // One class serves two types, the second a child of the first. A lookup through the class
    // therefore covers both, while a lookup by the child's name covers only the child.
    CrateRig() {
        define<obj_crate>(obj_crate::kTypeName);
        define<obj_crate>("obj_small_crate", obj_crate::kTypeName);
        define("obj_other");
        start();
    }
};

TEST(RuntimeWorld, TypedHelpersNameTheTypeThroughItsClass) {
    CrateRig r;
    Probe* other = r.make("obj_other", "other");
    // create_as takes the type by name and the class only for the returned pointer; create takes
    // both from the class. The small crate is made first on purpose, so that the oldest member of
    // the crate family is one of the child type.
    obj_crate* small = r.c.world.create_as<obj_crate>("obj_small_crate", 0, 0);
    obj_crate* big = r.c.world.create<obj_crate>(5, 6);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->type_name(), "obj_crate");
    EXPECT_DOUBLE_EQ(big->x, 5);
    EXPECT_DOUBLE_EQ(big->y, 6);
    // The family's oldest member, and lookups by id that answer only for the class asked for.
    EXPECT_EQ(r.c.world.first_as<obj_crate>(), small);
    EXPECT_EQ(r.c.world.find_as<obj_crate>(big->id()), big);
    // The id belongs to a living instance, so the null comes from the class check alone; the next
    // line finds the same id as a Probe.
    EXPECT_EQ(r.c.world.find_as<obj_crate>(other->id()), nullptr);
    EXPECT_EQ(r.c.world.find_as<Probe>(other->id()), other);
    // By name only the named family goes; by class the whole family of the class.
    r.c.world.destroy_all("obj_small_crate");
    EXPECT_FALSE(small->alive());
    EXPECT_TRUE(big->alive());
    // A new small crate joins the surviving big one, so that destroying by class has a member of
    // each type to remove.
    r.c.world.create_as<obj_crate>("obj_small_crate", 0, 0);
    r.c.world.destroy_all<obj_crate>();
    EXPECT_EQ(r.c.world.count(obj_crate::kTypeName), 0);
    EXPECT_EQ(r.c.world.first_as<obj_crate>(), nullptr);
    EXPECT_TRUE(other->alive());
}

TEST(RuntimeWorld, AnUnknownTypeNameIsTracedOnceForEachName) {
    CrateRig r;
    // Whatever start-up logged is thrown away here, because the comparison below is unfiltered and
    // has to match the whole log.
    r.take();
    EXPECT_EQ(r.c.world.count("obj_crat"), 0);
    EXPECT_FALSE(r.c.world.any("obj_crat"));
    EXPECT_EQ(r.c.world.create("obj_crat", 0, 0), nullptr);
    EXPECT_EQ(r.c.world.first("obj_crat"), nullptr);
    r.c.world.destroy_all("obj_nothing");
    r.c.world.call("obj_nothing", 1);
    // The body fails the test if it is ever entered: a loop over an unknown name visits nothing.
    r.c.world.for_each("obj_nothing", [](rt::Instance&) { ADD_FAILURE(); });
    EXPECT_EQ(r.c.world.count("obj_crate"), 0); // a known name traces nothing
    EXPECT_EQ(r.take(),
              (Lines{"world: no object type \"obj_crat\"", "world: no object type \"obj_nothing\""}));

    // Switched off (release builds outside the tests), a lookup says nothing.
    r.c.world.set_trace_unknown_names(false);
    // This is a name not used before, so the silence comes from the switch and not from the rule
    // that a name is traced once.
    EXPECT_FALSE(r.c.world.any("obj_crates"));
    EXPECT_TRUE(r.take().empty());
}

} // namespace
