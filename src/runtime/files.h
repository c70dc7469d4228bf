// The client's two file roots.
//
// The data directory is read-only and holds the shipped tables, fonts, sprites and sounds. The working
// directory holds the client's own small files (identity, consent marker, sound settings, help and
// reveal flags). Game code names files only by plain names the client chooses; a name that could climb
// out of its root (a separator, "..") is refused, so no outside text can steer a path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Files {
public:
    Files() = default;
    Files(std::filesystem::path data_dir, std::filesystem::path working_dir);

    [[nodiscard]] const std::filesystem::path& data_dir() const { return data_; }
    [[nodiscard]] const std::filesystem::path& working_dir() const { return work_; }

    // A file name is a single path component of letters, digits, "_", "-" and "."; "." and ".." are not.
    [[nodiscard]] static bool valid_name(std::string_view name);

    // Paths of files; empty when the name is not valid. `relative` may hold "/"-separated valid names.
    [[nodiscard]] std::filesystem::path data_path(std::string_view relative) const;
    [[nodiscard]] std::filesystem::path work_path(std::string_view name) const;

    [[nodiscard]] std::optional<std::string> read_data(std::string_view relative) const;
    [[nodiscard]] std::optional<std::string> read_work(std::string_view name) const;
    [[nodiscard]] bool work_exists(std::string_view name) const;
    // Whether anything at all (a file, a folder, a link) stands under that name.
    [[nodiscard]] bool work_present(std::string_view name) const;
    // Writes the whole file through a temporary file ("<name>.tmp") and a rename. `owner_only` makes it
    // readable by the owner alone (for the identity). Returns false on any failure; the old file, if
    // any, is then left as it was.
    bool write_work(std::string_view name, std::string_view content, bool owner_only = false) const;
    // The same, and on the disk when it returns true: the data is flushed before the rename and the
    // folder after it, so a crash or power loss cannot leave an empty or missing file behind what the
    // client went on to use (the identity).
    bool write_work_durable(std::string_view name, std::string_view content, bool owner_only = false) const;
    bool remove_work(std::string_view name) const;
    // Makes the working directory when it is missing and proves that a file can be written in it.
    // Returns why it cannot be used, naming the folder (a file stands in its place, it cannot be made, or
    // nothing can be written in it), or nullopt.
    [[nodiscard]] std::optional<std::string> prepare_working_dir() const;

    // Reads a whole regular file; nullopt when it is not one or cannot be opened or read.
    [[nodiscard]] static std::optional<std::string> read_file(const std::filesystem::path& path);

private:
    bool write_through(std::string_view name, std::string_view content, bool owner_only, bool durable) const;

    std::filesystem::path data_;
    std::filesystem::path work_;
};

} // namespace rt
