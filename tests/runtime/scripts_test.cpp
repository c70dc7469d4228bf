// The script table: a name is found by a view of any text, whatever its length, and only an exact
// match finds a script.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scripts.h"

namespace {

void script_a(rt::Context&, const rt::ScriptArgs&) {}
void script_b(rt::Context&, const rt::ScriptArgs&) {}

TEST(ScriptTable, FindsEveryNameByAViewAndNothingThatDiffersInOneByte) {
    // Names of every length up to well past two words, sharing long prefixes and endings.
    std::vector<std::string> names = {"", "a", "ab", "abc"};
    for (std::size_t n = 4; n <= 40; ++n)
        names.push_back("bhv_" + std::string(n - 4, 'x'));
    for (std::size_t i = 0; i < 300; ++i)
        names.push_back("bhv_script_" + std::to_string(i) + "_end");
    rt::ScriptTable table;
    for (const std::string& name : names)
        table.add(name, &script_a);
    EXPECT_EQ(table.size(), names.size());
    for (const std::string& name : names) {
        // A view into a longer text, so nothing past the name is read as part of it.
        const std::string text = "#" + name + ",arg#";
        EXPECT_EQ(table.find(std::string_view(text).substr(1, name.size())), &script_a) << name;
        for (std::size_t at = 0; at < name.size(); ++at) {
            std::string other = name;
            other[at] = static_cast<char>(other[at] ^ 0x01);
            if (table.has(other)) continue; // it may be another registered name
            EXPECT_EQ(table.find(other), nullptr) << name << " at " << at;
        }
        EXPECT_EQ(table.find(name + "~"), nullptr) << name;
    }
}

TEST(ScriptTable, AddingANameAgainReplacesItsScript) {
    rt::ScriptTable table;
    table.add("bhv_sps", &script_a);
    table.add("bhv_sbs", &script_a);
    table.add("bhv_sps", &script_b);
    EXPECT_EQ(table.find("bhv_sps"), &script_b);
    EXPECT_EQ(table.find("bhv_sbs"), &script_a);
    EXPECT_EQ(table.size(), 2u);
}

TEST(ScriptTable, AnEmptyTableFindsNothing) {
    const rt::ScriptTable table;
    EXPECT_EQ(table.find("bhv_sps"), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
}

} // namespace
