// The real executable, run headless for a few steps on folders a test prepares, and copies of the
// shipped data folder that a test may break.
//
// Start-up problems (a broken table, broken art, an unusable working folder) end the program with a
// message on standard error; these helpers let a test see exactly what a player would.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace test {

struct RunResult {
    int status = -1; // the exit status; -1 when the program did not exit normally
    std::string err; // what it wrote to standard error
};

// Runs the executable with `data` and `work` as its data and working folders, headless, for 10 steps.
[[nodiscard]] RunResult run_program(const std::filesystem::path& data, const std::filesystem::path& work);

// A fresh data folder in which the named shipped folders ("tables", "sprites", ...) are copies and the
// others link to the shipped ones. The caller removes it.
[[nodiscard]] std::filesystem::path copy_data_dir(std::initializer_list<std::string_view> copied = {
                                                      "tables"});

} // namespace test
