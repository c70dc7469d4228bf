/*
 * Runs the executable through a shell and collects its error output, and builds data folders that
 * mix real copies with links.
 */
#include "support/program_run.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "support/test_client.h"

namespace test {

RunResult run_program(const std::filesystem::path& data, const std::filesystem::path& work) {
    // The redirection order matters: standard error takes over the pipe first, and only then is
    // standard output discarded. The single quotes keep paths with spaces whole, so a path must
    // not contain a single quote.
    const std::string command = std::string("'") + TB_EXECUTABLE + "' --set 'data_dir=" + data.string() +
                                "' --set 'working_dir=" + work.string() +
                                "' --headless --fast --steps 10 2>&1 >/dev/null";
    RunResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        r.err += buffer.data();
    const int raw = ::pclose(pipe);
    // A program ended by a signal has no exit status and gives -1, as does a pipe that could not
    // be opened.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::filesystem::path copy_data_dir(std::initializer_list<std::string_view> copied) {
    const std::filesystem::path shipped = TB_DATA_DIR;
    const std::filesystem::path dir = make_temp_dir("data");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const auto name = entry.path().filename();
        // Links need absolute targets, because a relative one would be resolved from the new
        // folder.
        if (std::find(copied.begin(), copied.end(), name.string()) != copied.end())
            std::filesystem::copy(entry.path(), dir / name, std::filesystem::copy_options::recursive);
        else
            std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()), dir / name);
    }
    return dir;
}

} // namespace test
