// The receive road's pieces: a command's fields cut as views of its text, and a batch that runs the
// same whether or not anybody reads the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/obj_network_controller.h"
#include "core/net/wire.h"
#include "support/test_client.h"

namespace {

TEST(ReceiveRoad, FieldsDropEmptyPiecesAndKeepAtMostANameAndFiveArguments) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"", {}},
        {",,,", {}},
        {"bhv_sps", {"bhv_sps"}},
        {"bhv_sps,c_pr,12,self", {"bhv_sps", "c_pr", "12", "self"}},
        {",bhv_sps,,c_pr,", {"bhv_sps", "c_pr"}},
        {"a,b,c,d,e,f,g,h", {"a", "b", "c", "d", "e", "f"}},
        {"a b,#c", {"a b", "#c"}},
    };
    for (const Case& k : cases) {
        const std::string text = k.text;
        const Fields f = split_fields(text);
        ASSERT_EQ(f.size(), k.fields.size()) << k.text;
        for (std::size_t i = 0; i < f.size(); ++i) {
            EXPECT_EQ(f[i], k.fields[i]) << k.text;
            // A view of the text itself, not a copy.
            EXPECT_GE(f[i].data(), text.data()) << k.text;
            EXPECT_LE(f[i].data() + f[i].size(), text.data() + text.size()) << k.text;
        }
        EXPECT_EQ(f[f.size()], "") << k.text;
    }
}

std::vector<std::string>* recorded = nullptr;

void test_record(rt::Context&, const rt::ScriptArgs& a) {
    std::string line;
    for (std::size_t i = 0; i < a.size(); ++i)
        line += (i ? "|" : "") + std::string(a[i]);
    recorded->push_back(line);
}

// A client on the no-internet room with a network controller of its own and the recording script.
obj_network_controller* recording_client(test::TestClient& t) {
    t.write_consent();
    t.c().scripts.add("test_record", &test_record);
    t.start();
    t.run_until(7);
    t.c().goto_room("no_internet");
    t.run_steps(1);
    return t.c().world.create<obj_network_controller>(0, 0);
}

// The lines the recording script writes while the controller receives `text` in one delivery.
std::vector<std::string> recorded_lines(test::TestClient& t, const obj_network_controller& n,
                                        std::string text) {
    std::vector<std::string> lines;
    recorded = &lines;
    rt::AsyncEvent e;
    e.kind = rt::AsyncKind::Networking;
    e.map = std::map<std::string, std::string>{
        {"socket", std::to_string(n.net_socket)}, {"type", "data"}, {"data", std::move(text)}};
    t.c().post(std::move(e));
    t.run_steps(1);
    recorded = nullptr;
    return lines;
}

TEST(ReceiveRoad, ABatchRunsTheSameWhetherOrNotTheTraceKeepsLines) {
    for (const bool keep : {true, false}) {
        test::TestClient t;
        obj_network_controller* n = recording_client(t);
        ASSERT_NE(n, nullptr);
        t.c().trace.clear();
        t.c().trace.set_capture(keep ? 1000 : 0);
        const std::vector<std::string> lines =
            recorded_lines(t, *n, "test_record,a,,b#Ka##test_record#test_record,1,2,3,4,5,6#");
        EXPECT_EQ(lines, (std::vector<std::string>{"a|b", "", "1|2|3|4|5"})) << keep;
        EXPECT_EQ(t.c().trace.contains("got data:test_record,a,,b#Ka##"), keep);
    }
}

TEST(ReceiveRoad, ABatchCutsItsCommandsAsTheFieldsOfEachCommandAlone) {
    // Long names and arguments (past eight bytes), spaces and other low bytes, bytes above 0x7F, and
    // separators at every place in a word, so a command is cut the same wherever it falls in the batch.
    const std::string commands[] = {
        "test_record,a_rather_long_argument,b",   "test_record,x y,!\"$%&'()*+-./",
        "test_record,\xC3\xA9t\xC3\xA9,\xFF\x80", ",,test_record,,,1,,2,",
        "test_record,1,2,3,4,5,6,7,8,9",          "test_record",
    };
    test::TestClient t;
    obj_network_controller* n = recording_client(t);
    ASSERT_NE(n, nullptr);
    for (std::size_t shift = 0; shift < 9; ++shift) {
        std::string batch(shift, '#');
        std::vector<std::string> expected;
        for (const std::string& command : commands) {
            batch += command + "#";
            const Fields f = split_fields(command);
            std::string line;
            for (std::size_t i = 1; i < f.size(); ++i)
                line += (i > 1 ? "|" : "") + std::string(f[i]);
            expected.push_back(line);
        }
        EXPECT_EQ(recorded_lines(t, *n, batch), expected) << shift;
    }
}

// The line the recording script writes for a command of these fields.
std::string recorded_form(const Fields& f) {
    std::string line;
    for (std::size_t i = 1; i < f.size(); ++i)
        line += (i > 1 ? "|" : "") + std::string(f[i]);
    return line;
}

TEST(ReceiveRoad, ALongBatchCutsEachCommandTheSameAtEveryOffset) {
    // Fields longer than any stretch the batch is read in, empty fields and commands, so that as the
    // batch is shifted a byte at a time every separator and every field end falls at every position.
    const std::string long_field(70, 'x');
    const std::string commands[] = {"test_record,a,bb,ccc",
                                    "test_record," + long_field + ",b,",
                                    "Ka",
                                    ",,test_record,,,1,2,3,4,5,6",
                                    "test_record",
                                    ""};
    test::TestClient t;
    obj_network_controller* n = recording_client(t);
    ASSERT_NE(n, nullptr);
    for (std::size_t shift = 0; shift < 80; ++shift) {
        std::string batch(shift, '#');
        std::vector<std::string> expected;
        for (int round = 0; round < 3; ++round) {
            for (const std::string& command : commands) {
                batch += command + "#";
                const Fields f = split_fields(command);
                if (!f.empty() && f[0] == "test_record") expected.push_back(recorded_form(f));
            }
        }
        EXPECT_EQ(recorded_lines(t, *n, batch), expected) << shift;
    }
}

} // namespace
