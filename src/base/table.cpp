/*
 * Moves tables between files, text and rows of cells. Loading reads the whole file into memory,
 * then parse_table cuts it into lines and parse_line cuts each line into cells. Saving runs the
 * other way through serialize_table and puts the finished file in place with a rename. set_cell
 * does the growing behind the set template, which has already turned away negative indexes.
 */
#include "base/table.h"

#include <fstream>
#include <system_error>

namespace base {

const std::string& Table::empty_text() {
    static const std::string empty; // never written: every miss shares it
    return empty;
}

bool Table::set_cell(std::size_t row, std::size_t col, std::string value) {
    if (row >= rows_.size()) {
        // The limit applies only to growth, so a cell already present in a longer table can still
        // be written.
        if (row >= kMaxGrow) return false;
        rows_.resize(row + 1);
    }
    auto& cells = rows_[row];
    if (col >= cells.size()) {
        if (col >= kMaxGrow) return false;
        cells.resize(col + 1);
    }
    cells[col] = std::move(value);
    return true;
}

namespace {

std::vector<std::string> parse_line(std::string_view line, char separator) {
    std::vector<std::string> cells;
    // The loop stops once the line is used up, so the empty rest after a final separator never
    // becomes a cell.
    while (!line.empty()) {
        const std::size_t cut = line.find(separator);
        if (cut == std::string_view::npos) {
            cells.emplace_back(line);
            break;
        }
        cells.emplace_back(line.substr(0, cut));
        line.remove_prefix(cut + 1);
    }
    return cells;
}

} // namespace

Table parse_table(std::string_view text, char separator) {
    Table table;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without the test for npos, end + 1 would wrap to 0 and the last line would be read again
        // for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        table.append_row(parse_line(line, separator));
    }
    return table;
}

std::string serialize_table(const Table& table, char separator) {
    std::string out;
    for (const auto& row : table.data()) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out += separator;
            out += row[c];
        }
        out += '\n';
    }
    return out;
}

std::optional<Table> load_table_file(const std::filesystem::path& path, char separator) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[8192];
    // The last read usually comes up short and fails, yet gcount still reports the bytes it
    // delivered; the second test keeps that tail.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets eofbit and failbit but not badbit, so only a real read error stops
    // here.
    if (in.bad()) return std::nullopt;
    return parse_table(text, separator);
}

bool save_table_file(const std::filesystem::path& path, const Table& table, char separator) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const std::string text = serialize_table(table, separator);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes what is still buffered, so a full disk may show only now; the stream
        // must be tested after this and before the rename.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

} // namespace base
