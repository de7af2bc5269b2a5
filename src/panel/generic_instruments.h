#pragma once
// The panel text: a list of panel instrument records as keyword lines, the
// body of the aircraft file's panel sections. Each record opens with its
// type name (or "GROUP") and its label; "GROUP" ... "END_GROUP" nesting
// gives the parent links, counted from the first record of the text.
// So far the records carry their type, label and parent through the text;
// the attribute keywords of each record are not read or written yet.
#include <fstream>
#include <vector>

#include "veh/veh_panl.h"

class xmap_class;

// More records than this in one text are dropped with one "Log.txt" line:
// each record is large, and a parent link must be able to name them all.
inline constexpr int panel_text_max_records = 4096;

// Empties panel, then appends one record per record line from the scanner's
// position up to the line that begins with end_keyword (or the end of the
// data when it is null). The scanner is left after that line and the empty
// lines behind it.
void read_generic_instruments(xmap_class& file, const char* end_keyword, std::vector<veh_panl_class>& panel);

// Writes the records in order, with the group nesting rebuilt from their
// parent links; no end keyword.
void write_generic_instruments(std::ofstream& out, const std::vector<veh_panl_class>& panel);
