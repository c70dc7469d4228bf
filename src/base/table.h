// Data tables: the game's content as 2D arrays of text cells.
//
// The shipped tables (arms, missiles, drones, store rows, ...) are plain text files, one record a line,
// cells cut at "," or "@" with no quoting, escaping or trimming. They are loaded once at start and read by
// row and column all over the game, often with indexes that came from the server, so reading any cell
// outside the table is harmless and gives the empty text. Numeric cells stay text here; readers convert
// them with base::to_number where they read them.
#pragma once

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

class Table {
public:
    // The most rows, and cells in a row, that set() grows a table to: a wild index from outside must not
    // be able to exhaust memory.
    static constexpr std::size_t kMaxGrow = 65536;

    Table() = default;
    explicit Table(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}

    [[nodiscard]] std::size_t rows() const { return rows_.size(); }

    // Cells in a row; 0 for a row outside the table (negative included).
    template <std::integral R> [[nodiscard]] std::size_t cols(R row) const {
        if (!std::in_range<std::size_t>(row)) return 0;
        const std::size_t r = row;
        return r < rows_.size() ? rows_[r].size() : 0;
    }

    // The cell's text; the empty text for any row or column outside the table, negative ones included.
    template <std::integral R, std::integral C> [[nodiscard]] const std::string& at(R row, C col) const {
        if (!std::in_range<std::size_t>(row) || !std::in_range<std::size_t>(col)) return empty_text();
        const std::size_t r = row;
        const std::size_t c = col;
        if (r >= rows_.size() || c >= rows_[r].size()) return empty_text();
        return rows_[r][c];
    }

    // Row 0 is the header line, so the items are the other rows.
    [[nodiscard]] std::size_t item_count() const { return rows_.empty() ? 0 : rows_.size() - 1; }

    // Writes a cell, adding empty rows and cells up to it. Refuses (returns false) a negative index or one
    // at or beyond kMaxGrow that lies outside the table.
    template <std::integral R, std::integral C> bool set(R row, C col, std::string value) {
        if (!std::in_range<std::size_t>(row) || !std::in_range<std::size_t>(col)) return false;
        return set_cell(row, col, std::move(value));
    }

    void append_row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

    [[nodiscard]] const std::vector<std::vector<std::string>>& data() const { return rows_; }

    bool operator==(const Table&) const = default;

private:
    static const std::string& empty_text();
    bool set_cell(std::size_t row, std::size_t col, std::string value);

    std::vector<std::vector<std::string>> rows_;
};

// Reads a table from the text of its file. Lines end at "\n", and one "\r" before it is dropped, so files
// with either line ending read alike; a line break at the very end adds no row. Each line is cut at every
// separator: two separators in a row hold an empty cell ("a,,b" is "a", "", "b"), a separator at the end of
// a line adds no cell ("a,b," is "a", "b"), and an empty line is a row without cells.
[[nodiscard]] Table parse_table(std::string_view text, char separator);

// The file text of a table: each row's cells joined by the separator, each row followed by "\n". A row
// whose last cell is empty therefore reads back one cell shorter; the game never writes such rows.
[[nodiscard]] std::string serialize_table(const Table& table, char separator);

// The table in a file; nullopt when the file is missing, not a regular file, or cannot be read.
[[nodiscard]] std::optional<Table> load_table_file(const std::filesystem::path& path, char separator);

// Replaces the file with the table. The text goes to a temporary file beside it that is then renamed over
// it, so a crash while writing leaves either the old file or the new one, never half of one. Returns false
// (and leaves the old file as it was) on any failure.
bool save_table_file(const std::filesystem::path& path, const Table& table, char separator);

} // namespace base
