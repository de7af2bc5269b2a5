#pragma once
// The panel text: a list of panel instrument records as keyword lines, the
// body of the aircraft file's panel sections and of an instruments file.
// Each record opens with its type name (or "GROUP") and its label and is
// followed by its attribute lines; "GROUP" ... "END_GROUP" nesting gives the
// parent links, counted from the first record of the text.
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "veh/veh_panl.h"

class xmap_class;

// More records than this in one text are dropped with one "Log.txt" line:
// each record is large, and a parent link must be able to name them all.
inline constexpr int panel_text_max_records = 4096;

// The version an instruments file carries in its header.
inline constexpr int instruments_file_version = 930;

// Empties panel, then appends one record per record line from the scanner's
// position up to the line that begins with end_keyword (or the end of the
// data when it is null). The scanner is left after that line and the empty
// lines behind it. A line with a bad value is left out with a "Log.txt"
// report of it.
void read_generic_instruments(xmap_class& file, const char* end_keyword, std::vector<veh_panl_class>& panel);

// Writes the records in order, with the group nesting rebuilt from their
// parent links; no end keyword.
void write_generic_instruments(std::ofstream& out, const std::vector<veh_panl_class>& panel);

// printf into the stream, numbers in the C locale, of any length.
void ouf_printf(std::ofstream& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// One line "keyword name" for each name of the table whose bit is set.
void enum_output_bit(std::ofstream& out, const char* keyword, std::span<const char* const> names, int bits);

// Splits a data-reference name's array index off: the text is cut at its
// first "[" and the number after it (blanks and one sign allowed, 0 when
// no digits follow) goes to index; -1 when there is no "[".
void dref_unglue(char* text, std::int32_t& index);

// Reads an instruments file into panel; false, with panel untouched, when
// the file is missing or its header is not an instruments file's. The
// instruments come with their data-reference indices split off, as the
// editor keeps them while they are edited.
bool import_generic(const std::string& path, std::vector<veh_panl_class>& panel);

// Writes panel as an instruments file at path (relative to the install
// folder); false when the file could not be written.
bool generic_export(const std::string& path, const std::vector<veh_panl_class>& panel);
