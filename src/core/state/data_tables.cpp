/*
 * Reads and writes separator-cut text tables and turns some of them into start-up values. A load
 * goes from name and separator to a path, then to the table reader; failure travels back as an
 * empty path or nullopt, and load_required_table turns it into the message that ends start-up. The
 * functions that build prices, colours and product records need their source tables loaded
 * beforehand.
 */
#include "core/state/data_tables.h"

#include <array>
#include <string>
#include <system_error>

#include "base/number.h"
#include "base/whole.h"
#include "core/common/platform_kind.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"

namespace {

[[nodiscard]] char separator_char(std::string_view separator) {
    return separator.empty() ? ',' : separator[0];
}

// The separator decides the extension, so the name item_data means item_data.csv with "," but
// item_data.asv with "@".
[[nodiscard]] std::string file_name(std::string_view name, std::string_view separator) {
    return std::string(name) + (separator_char(separator) == '@' ? ".asv" : ".csv");
}

} // namespace

std::filesystem::path table_path(const rt::Files& files, TableRoot root, std::string_view name,
                                 std::string_view separator) {
    const std::string file = file_name(name, separator);
    // The name is checked before it is joined to a directory; a rejected one yields an empty path,
    // which csv_load passes on as nullopt.
    if (!rt::Files::valid_name(file)) return {};
    return root == TableRoot::Data ? files.data_path("tables/" + file) : files.work_path(file);
}

std::optional<base::Table> csv_load(const rt::Files& files, TableRoot root, std::string_view name,
                                    std::string_view separator) {
    const auto path = table_path(files, root, name, separator);
    if (path.empty()) return std::nullopt;
    return base::load_table_file(path, separator_char(separator));
}

bool csv_save(const rt::Files& files, std::string_view name, const base::Table& table,
              std::string_view separator) {
    const std::string file = std::string(name) + ".csv";
    const auto path = files.work_path(file);
    if (path.empty()) return false;
    // Passing an error code keeps a filesystem error here from throwing. It is not examined, since
    // the result comes from the save itself.
    std::error_code ec;
    std::filesystem::create_directories(files.working_dir(), ec);
    return base::save_table_file(path, table, separator_char(separator));
}

bool csv_save(const rt::Files& files, std::string_view name, const std::vector<int>& row,
              std::string_view separator) {
    std::vector<std::string> cells;
    cells.reserve(row.size());
    for (const int v : row)
        cells.push_back(base::format_number(v));
    base::Table table;
    table.append_row(std::move(cells));
    return csv_save(files, name, table, separator);
}

std::vector<int> scr_getPrefsArray(rt::Context& c, std::string_view kind) {
    if (kind != "help") return {};
    // Set before the file is read, so the index is reset even when no flags were saved.
    c.g->help_pref_generous = 0;
    const auto table = csv_load(c.files, TableRoot::Work, "help");
    // A missing, empty or mangled file means no tip has been acknowledged yet.
    if (!table || table->cols(0) == 0 || !base::is_number(table->at(0, 0))) return {0};
    std::vector<int> flags;
    flags.reserve(table->cols(0));
    for (std::size_t k = 0; k < table->cols(0); ++k)
        flags.push_back(base::to_int(base::to_number(table->at(0, k))));
    return flags;
}

bool load_required_table(rt::Context& c, std::string_view name, std::string_view separator,
                         base::Table& into) {
    auto table = csv_load(c.files, TableRoot::Data, name, separator);
    if (!table) {
        // The path is worked out again just for the message; a rejected name has none, so the bare
        // name is shown.
        const auto path = table_path(c.files, TableRoot::Data, name, separator);
        c.fail("missing or unreadable data table: " + (path.empty() ? std::string(name) : path.string()));
        return false;
    }
    into = std::move(*table);
    return true;
}

std::vector<std::string> default_costs(const base::Table& gems, const base::Table& items) {
    return std::vector<std::string>(gems.item_count() + items.item_count(), "19.99");
}

std::vector<std::array<int, 4>> equipment_colors(rt::Context& c, const base::Table& equipment) {
    std::vector<std::array<int, 4>> colors;
    colors.reserve(equipment.item_count());
    // Row 0 is the header, so the colours of row 1 land at index 0.
    for (std::size_t row = 1; row < equipment.rows(); ++row) {
        std::array<int, 4> four{};
        const std::string context = std::to_string(row);
        for (std::size_t k = 0; k < four.size(); ++k)
            four[k] = colorFromHex(c, equipment.at(row, 6 + k), context);
        colors.push_back(four);
    }
    return colors;
}

// For i = 0 the id comes from row 7 on iOS and row 1 elsewhere; for i = 5, from rows 12 and 6.
// Cells the table lacks read as empty text, so a short table leaves blank texts instead of
// stopping start-up.
void setupProductGlobals(rt::Context& c) {
    Globals& g = *c.g;
    const bool ios = platform_kind(c) == PlatformKind::Ios;
    for (std::size_t i = 0; i < 6; ++i) {
        g._product_id[i] = g.purchase_data.at(ios ? i + 7 : i + 1, 1);
        g._product_title[i] = g.purchase_data.at(i + 1, 0);
        g._product_description[i] = g.purchase_data.at(i + 1, 4);
        g._product_sprite[i] = static_cast<int>(i);
        g._product_owned[i] = 0;
        g._product_price[i] = "Tap to See";
        g._product_ok[i] = 1;
    }
}
