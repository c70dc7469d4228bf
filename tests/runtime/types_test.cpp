// The type registry: the declaration alone states a type's parent and depth, built classes stay inside
// their family's class, and a declared type without a class of its own works as its nearest built
// ancestor does.
#include <typeinfo>

#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

// A built root with its own class, and a built child whose class derives from it.
class obj_base_kind : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_base_kind";
};
class obj_derived_kind : public obj_base_kind {
public:
    static constexpr const char* kTypeName = "obj_derived_kind";
};
// A built child whose class is not its family's.
class obj_stray_kind : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_stray_kind";
};

bool reports(const std::vector<std::string>& problems, const std::string& fragment) {
    for (const std::string& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(RuntimeTypes, BuildingATypeKeepsTheParentAndDepthOfItsDeclaration) {
    // Built after its declaration and before it, the same.
    for (bool declared_first : {true, false}) {
        rt::TypeRegistry types;
        types.declare(obj_base_kind::kTypeName, {}, -45);
        if (declared_first) types.declare(obj_derived_kind::kTypeName, obj_base_kind::kTypeName, -60);
        types.define<obj_base_kind>();
        const rt::TypeId child = types.define<obj_derived_kind>();
        if (!declared_first) types.declare(obj_derived_kind::kTypeName, obj_base_kind::kTypeName, -60);
        ASSERT_TRUE(types.finalize().empty()) << declared_first;
        EXPECT_EQ(types.info(child).parent_name, obj_base_kind::kTypeName) << declared_first;
        EXPECT_EQ(types.info(child).default_depth, -60) << declared_first;
        EXPECT_TRUE(types.is_a(child, types.find(obj_base_kind::kTypeName))) << declared_first;
    }
}

TEST(RuntimeTypes, FinalizeReportsABuiltTypeThatWasNeverDeclared) {
    rt::TypeRegistry types;
    types.define<obj_base_kind>();
    EXPECT_TRUE(reports(types.finalize(), "obj_base_kind is built but never declared"));
    types.declare(obj_base_kind::kTypeName);
    EXPECT_TRUE(types.finalize().empty());
}

TEST(RuntimeTypes, FinalizeReportsAClassOutsideItsNearestBuiltAncestorsClass) {
    rt::TypeRegistry types;
    types.declare(obj_base_kind::kTypeName);
    types.declare("obj_middle_kind", obj_base_kind::kTypeName); // declared only: the check looks past it
    types.declare(obj_derived_kind::kTypeName, "obj_middle_kind");
    types.declare(obj_stray_kind::kTypeName, "obj_middle_kind");
    types.define<obj_base_kind>();
    types.define<obj_derived_kind>();
    types.define<obj_stray_kind>();
    const std::vector<std::string> problems = types.finalize();
    EXPECT_TRUE(reports(problems, "obj_stray_kind is built with a class that does not derive from the class "
                                  "of obj_base_kind"));
    EXPECT_FALSE(reports(problems, "obj_derived_kind"));
}

TEST(RuntimeTypes, ADeclaredTypeMakesInstancesOfItsNearestBuiltAncestorsClass) {
    Rig r;
    r.define("obj_root");
    r.c.types.declare("obj_mid", "obj_root");
    const rt::TypeId leaf = r.c.types.declare("obj_leaf", "obj_mid", -7);
    r.start();
    // Its own id, name and depth; the ancestor's class and handlers.
    Probe* made = r.make("obj_leaf");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type(), leaf);
    EXPECT_EQ(made->type_name(), "obj_leaf");
    EXPECT_EQ(made->depth, -7);
    EXPECT_EQ(r.c.types.info(leaf).class_type, r.c.types.find("obj_root"));
    EXPECT_FALSE(r.c.types.info(leaf).built);
    r.c.world.call("obj_mid", 4);
    EXPECT_EQ(r.take({"create", "op"}), (Lines{"0: create obj_leaf", "0: op4 obj_leaf"}));
}

TEST(RuntimeTypes, ATypeWithNoBuiltAncestorMakesPlainInstances) {
    Rig r;
    r.c.types.declare("obj_root");
    const rt::TypeId leaf = r.c.types.declare("obj_leaf", "obj_root");
    r.define("obj_other");
    r.start();
    rt::Instance* made = r.c.world.create("obj_leaf", 0, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(typeid(*made), typeid(rt::Instance));
    EXPECT_EQ(r.c.types.info(leaf).class_type, rt::kNoType);
}

} // namespace
