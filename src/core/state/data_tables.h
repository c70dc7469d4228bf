// The game's data tables: loading and saving them, the help flags, and every table start-up loads.
//
// A table is a text file of records, one a line, cut at "," (name.csv) or "@" (name.asv) with no
// quoting or trimming; in memory it is a base::Table of text cells whose row 0 is the header. The
// shipped tables live in the data directory's "tables" folder and are all required; the client's own
// tables (the help flags) live in the working directory. Every cell outside a table reads as the empty
// text, since rows are often picked by numbers the server sent.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"
#include "runtime/context.h"

// Where a table file lives: the shipped tables in the data directory's "tables" folder, the client's
// own in the working directory.
enum class TableRoot { Data, Work };

// The file of a table: name + ".asv" for the separator "@", name + ".csv" for any other. Empty when the
// name is not a plain file name.
[[nodiscard]] std::filesystem::path table_path(const rt::Files& files, TableRoot root, std::string_view name,
                                               std::string_view separator = ",");

// Loads a table. The separator is the first character of `separator` ("," when empty). A line break at
// the end of the file adds no row, "\r\n" line ends read as "\n", an empty line is a row without cells,
// two separators in a row hold an empty cell and one at the end of a line adds none. nullopt when the
// file is missing or unreadable.
[[nodiscard]] std::optional<base::Table> csv_load(const rt::Files& files, TableRoot root,
                                                  std::string_view name, std::string_view separator = ",");

// Writes a table into the working directory as name + ".csv" (".csv" whatever the separator), every row
// its cells joined by the separator and a line break, replacing the file whole. False on failure.
bool csv_save(const rt::Files& files, std::string_view name, const base::Table& table,
              std::string_view separator = ",");
// A one-row table of numbers (the help flags), written in message number text ("1", "0.50").
bool csv_save(const rt::Files& files, std::string_view name, const std::vector<int>& row,
              std::string_view separator = ",");

// The flags of a kind of preference. For "help": row 0 of "help.csv" in the working directory as
// numbers, or the single flag 0 when the file is missing, empty or does not begin with a number; it also
// sets `help_pref_generous` (0, the generous-mode tip's flag). Any other kind gives no flags.
[[nodiscard]] std::vector<int> scr_getPrefsArray(rt::Context& c, std::string_view kind);

// Loads a required shipped table into `into`. On failure ends start-up with a message naming the file
// (c.fail) and returns false; `into` is left as it was.
bool load_required_table(rt::Context& c, std::string_view name, std::string_view separator,
                         base::Table& into);

// The price slots of the store: one "19.99" per gem pack and item pack until the store reports prices.
[[nodiscard]] std::vector<std::string> default_costs(const base::Table& gems, const base::Table& items);

// The four colours (columns 6 to 9) of every item of the older equipment table, item k in row k + 1;
// a bad colour text is traced with its row number and reads as black.
[[nodiscard]] std::vector<std::array<int, 4>> equipment_colors(rt::Context& c, const base::Table& equipment);

// Fills the six store product records from `purchase_data`: on iOS the ids of rows 7 to 12, elsewhere
// those of rows 1 to 6; titles and descriptions from rows 1 to 6.
void setupProductGlobals(rt::Context& c);
