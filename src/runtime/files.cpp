/*
 * Turns names into paths under two root folders, then reads, writes, tests and removes files
 * there. A refused name becomes an empty path, which the callers turn into nullopt or false before
 * they touch the disk. Both write calls end in one routine that fills a temporary file beside the
 * target and renames it over the target. File system errors come back as return values, and an
 * object holds nothing but its two roots.
 */
#include "runtime/files.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rt {

namespace {

// Writes every byte, going on after short writes and interruptions.
bool write_all(int fd, std::string_view content) {
    // If 3 of 10 bytes are taken, the next pass offers the last 7; empty content succeeds without
    // a call.
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure, since going on without progress could loop
        // forever.
        if (n <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushes a folder's entries, so that a rename in it is on the disk.
bool sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

Files::Files(std::filesystem::path data_dir, std::filesystem::path working_dir)
    : data_(std::move(data_dir)), work_(std::move(working_dir)) {}

bool Files::valid_name(std::string_view name) {
    // Only whole names are compared with the dots, so "a..b" passes. With ".tmp" added, a name
    // stays within 204 bytes, below the usual limit of 255.
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path Files::data_path(std::string_view relative) const {
    std::filesystem::path p = data_;
    // Takes one part per pass: "a/b" checks "a", then "b". An empty part, as in "/a" or "a//b",
    // refuses the whole path, while "a/" gives the same as "a" and an empty text gives the root
    // itself.
    while (!relative.empty()) {
        const auto slash = relative.find('/');
        const std::string_view part = relative.substr(0, slash);
        if (!valid_name(part)) return {};
        p /= std::string(part);
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
    }
    return p;
}

std::filesystem::path Files::work_path(std::string_view name) const {
    if (!valid_name(name)) return {};
    return work_ / std::string(name);
}

std::optional<std::string> Files::read_file(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets the fail bit of out, not of in, so it reads as an empty string and not as
    // nullopt.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::optional<std::string> Files::read_data(std::string_view relative) const {
    return read_file(data_path(relative));
}

std::optional<std::string> Files::read_work(std::string_view name) const {
    return read_file(work_path(name));
}

bool Files::work_exists(std::string_view name) const {
    const auto p = work_path(name);
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

bool Files::work_present(std::string_view name) const {
    const auto p = work_path(name);
    std::error_code ec;
    // The link itself is looked at, so a dangling link is present here although work_exists, which
    // follows links, says false.
    return !p.empty() && std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

bool Files::write_work(std::string_view name, std::string_view content, bool owner_only) const {
    return write_through(name, content, owner_only, false);
}

bool Files::write_work_durable(std::string_view name, std::string_view content, bool owner_only) const {
    return write_through(name, content, owner_only, true);
}

bool Files::write_through(std::string_view name, std::string_view content, bool owner_only,
                          bool durable) const {
    const auto p = work_path(name);
    if (p.empty()) return false;
    std::error_code ec;
    // The error is not checked here: without the folder, the open below fails.
    std::filesystem::create_directories(work_, ec);
    auto tmp = p;
    tmp += ".tmp";
    // A link under the temporary name is not followed: the write stays inside the working folder.
    const int fd =
        ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, owner_only ? 0600 : 0666);
    if (fd < 0) return false; // also when something that is no file stands under that name
    // A temporary file left by an earlier run keeps its mode through O_TRUNC, so the mode is set again.
    bool ok = (!owner_only || ::fchmod(fd, 0600) == 0) && write_all(fd, content);
    if (ok && durable) ok = ::fsync(fd) == 0;
    // Closing can report a late write error, so its result counts before the rename.
    if (::close(fd) != 0) ok = false;
    if (ok) {
        // Both names lie in the same folder, so the rename replaces the target in one step and a
        // reader finds either the old or the new content.
        std::filesystem::rename(tmp, p, ec);
        ok = !ec;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    return !durable || sync_folder(work_);
}

bool Files::remove_work(std::string_view name) const {
    const auto p = work_path(name);
    std::error_code ec;
    // Also false when nothing stood under that name.
    return !p.empty() && std::filesystem::remove(p, ec);
}

std::optional<std::string> Files::prepare_working_dir() const {
    const std::string folder = "cannot use the working folder " + work_.string();
    if (work_.empty()) return "no working folder";
    std::error_code ec;
    std::filesystem::create_directories(work_, ec);
    // A second error code keeps the reason from create_directories for the last message.
    std::error_code status_ec;
    const auto status = std::filesystem::status(work_, status_ec);
    if (status.type() != std::filesystem::file_type::directory) {
        if (std::filesystem::exists(status)) return folder + ": it is not a folder";
        return folder + ": it cannot be made" + (ec ? " (" + ec.message() + ")" : std::string());
    }
    // Permission bits do not tell (a read-only mount, or root, who passes every check): write a file.
    constexpr std::string_view kProbe = ".tapbrevix_write_check";
    // The removal runs only after a successful write; a failed write has already unlinked its
    // temporary file.
    if (!write_work(kProbe, "ok") || !remove_work(kProbe)) return folder + ": nothing can be written in it";
    return std::nullopt;
}

} // namespace rt
