// Writes the simulator's data reference accessors and their record table
// from the one authored table of rows:
//   make_dataref_table <datarefs.tsv> <output folder> <unit count>
// writes <output folder>/plugins/zvdatarefs_unit_<k>.cpp for k below the
// unit count (the accessors, the rows shared out evenly so no one unit is
// slow to compile) and <output folder>/plugins/zvdatarefs_table.cpp (the
// record table gFunctionItems and its terminating record) and
// <output folder>/plugins/zvdatarefs_probe.cpp (each row's field read
// directly, for the tests).
//
// A row is six tab-separated columns: name, type ("int", "float",
// "int[N]", "float[N]" or "bytes"; N a number or a named constant), writable (0 or 1), field (the C++
// expression of the value; array fields use the element index "i"),
// conversion ("-" or the words listed at conversion_words, joined by "+")
// and alias (the name of another row that reaches the same field, or "-").
// A custom row (type "custom-int", "custom-float", "custom-double",
// "custom-float[N]", "custom-int[N]" or "custom-bytes[N]") has no accessor
// of its own: its field column holds its selector, which the custom
// dispatchers switch on, and it goes into the custom table of its kind.
// Each accessor names its field, so a row whose field does not exist stops
// the build when the unit is compiled. A repeated name, an alias that is
// not another row over the same field, or an unknown type or conversion is
// refused here.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct row {
  std::string name, type, field, conversion, alias;
  int writable = 0;
  std::string length;  // arrays only: a number or a named constant
  std::string custom;  // the custom table's kind, or empty for an accessor row
  int selector = 0;
  std::string where;
};

// The custom tables in the order they are registered, with the type a
// custom row names.
struct custom_kind {
  const char* kind;
  const char* table;
  bool array;
};
const custom_kind custom_kinds[] = {
    {"int", "gCustomIntItems", false},          {"float", "gCustomFloatItems", false},
    {"double", "gCustomDoubleItems", false},    {"float[]", "gCustomFloatArrayItems", true},
    {"int[]", "gCustomIntArrayItems", true},    {"bytes[]", "gCustomByteArrayItems", true},
};

std::vector<std::string> split(const std::string& s, char by)
{
  std::vector<std::string> out;
  std::string piece;
  std::istringstream in(s);
  while (std::getline(in, piece, by)) out.push_back(piece);
  if (!s.empty() && s.back() == by) out.emplace_back();
  return out;
}

bool starts_with(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// Accessor names: the path with "/" as "_" and index brackets dropped.
std::string stem(const std::string& name)
{
  std::string s;
  for (char c : name) {
    if (c == '/') s += '_';
    else if (c != '[' && c != ']') s += c;
  }
  return s;
}

bool is_array(const row& r) { return !r.length.empty(); }
bool is_int_kind(const row& r) { return starts_with(r.type, "int"); }

std::string getter_name(const row& r)
{
  return "GET_" + stem(r.name) + (is_array(r) || r.type == "bytes" ? "" : std::to_string(r.writable));
}
std::string setter_name(const row& r)
{
  return "SET_" + stem(r.name) + (is_array(r) || r.type == "bytes" ? "" : std::to_string(r.writable));
}

// The words a conversion column may hold, joined by "+":
//   wrap360     the setter wraps a heading into 0..360, refusing no-numbers
//   finite      the setter refuses a value that is no number or huge
//   bool        the int getter yields 1 or 0
//   index:B     the int setter refuses values outside 0..B-1
//   scale:K     the getter gives field*K, the setter stores value/K
//   get:F       the getter returns F() (or F(i) for arrays)
//   set:F       the setter calls F(value) (or F(i, value) for arrays)
struct conversion {
  bool wrap360 = false, finite = false, boolean = false;
  std::string index, scale, get, set;
};

bool parse_conversion(const std::string& text, conversion& c)
{
  if (text == "-") return true;
  for (const std::string& w : split(text, '+')) {
    if (w == "wrap360") c.wrap360 = true;
    else if (w == "finite") c.finite = true;
    else if (w == "bool") c.boolean = true;
    else if (starts_with(w, "index:")) c.index = w.substr(6);
    else if (starts_with(w, "scale:")) c.scale = w.substr(6);
    else if (starts_with(w, "get:")) c.get = w.substr(4);
    else if (starts_with(w, "set:")) c.set = w.substr(4);
    else return false;
  }
  return true;
}

bool parse_custom_type(row& r)
{
  const std::string t = r.type.substr(7);
  for (const custom_kind& k : custom_kinds) {
    const std::string kind = k.kind;
    if (!k.array && t == kind) return r.custom = kind, true;
    if (!k.array) continue;
    const std::string base = kind.substr(0, kind.size() - 1);
    if (!starts_with(t, base) || t.back() != ']') continue;
    const std::string digits = t.substr(base.size(), t.size() - base.size() - 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    r.custom = kind;
    r.length = digits;
    return true;
  }
  return false;
}

bool parse_type(row& r)
{
  if (starts_with(r.type, "custom-")) return parse_custom_type(r);
  if (r.type == "int" || r.type == "float" || r.type == "bytes") return true;
  for (const char* base : {"int[", "float["}) {
    const std::string b = base;
    if (starts_with(r.type, b) && r.type.back() == ']') {
      const std::string digits = r.type.substr(b.size(), r.type.size() - b.size() - 1);
      if (digits.empty() || digits.find_first_not_of("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
                                std::string::npos)
        return false;
      r.length = digits;
      return digits != "0";
    }
  }
  return false;
}

bool read_rows(const std::string& path, std::vector<row>& rows)
{
  std::ifstream in(path);
  if (!in) {
    std::cerr << "make_dataref_table: cannot read " << path << "\n";
    return false;
  }
  std::set<std::string> names, stems;
  std::string line;
  int number = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const auto cols = split(line, '\t');
    row r;
    r.where = path + ":" + std::to_string(number) + ": ";
    if (cols.size() != 6 || (cols[2] != "0" && cols[2] != "1")) {
      std::cerr << r.where << "expected name, type, writable 0 or 1, field, conversion and alias\n";
      ok = false;
      continue;
    }
    r.name = cols[0], r.type = cols[1], r.writable = cols[2] == "1", r.field = cols[3];
    r.conversion = cols[4], r.alias = cols[5];
    conversion c;
    if (!parse_type(r)) std::cerr << r.where << "unknown type \"" << r.type << "\"\n", ok = false;
    if (!parse_conversion(r.conversion, c))
      std::cerr << r.where << "unknown conversion \"" << r.conversion << "\"\n", ok = false;
    if (!r.custom.empty()) {
      if (r.field.empty() || r.field.find_first_not_of("0123456789") != std::string::npos ||
          r.conversion != "-" || r.alias != "-")
        std::cerr << r.where << "a custom row takes a selector number and no conversion or alias\n", ok = false;
      else r.selector = std::stoi(r.field);
      if (!names.insert(r.name).second) std::cerr << r.where << "repeated name " << r.name << "\n", ok = false;
      rows.push_back(r);
      continue;
    }
    if (r.field == "-" && c.get.empty()) std::cerr << r.where << "no field and no getter\n", ok = false;
    if (r.field == "-" && r.writable && c.set.empty())
      std::cerr << r.where << "a writable row needs a field or a setter\n", ok = false;
    if (!names.insert(r.name).second) std::cerr << r.where << "repeated name " << r.name << "\n", ok = false;
    if (!stems.insert(stem(r.name)).second)
      std::cerr << r.where << "accessor name of " << r.name << " taken\n", ok = false;
    rows.push_back(r);
  }
  // Selectors: each used once, ascending within each custom table.
  std::set<int> selectors;
  std::map<std::string, int> last_selector;
  for (const row& r : rows) {
    if (r.custom.empty()) continue;
    if (r.selector < 1 || !selectors.insert(r.selector).second)
      std::cerr << r.where << "selector " << r.selector << " is not a new positive number\n", ok = false;
    if (r.selector <= last_selector[r.custom])
      std::cerr << r.where << "selector " << r.selector << " out of order in its table\n", ok = false;
    last_selector[r.custom] = r.selector;
  }
  std::map<std::string, const row*> by_name;
  for (const row& r : rows) by_name[r.name] = &r;
  for (const row& r : rows) {
    if (r.alias == "-") continue;
    const auto it = by_name.find(r.alias);
    if (it == by_name.end() || it->second->field != r.field || r.field == "-") {
      std::cerr << r.where << r.name << " is said to alias " << r.alias << ", which is no row over " << r.field
                << "\n";
      ok = false;
    }
  }
  return ok;
}

std::string value_type(const row& r) { return is_int_kind(r) ? "int" : "float"; }

void write_scalar(std::ostream& o, const row& r, const conversion& c)
{
  const std::string t = value_type(r);
  o << t << " " << getter_name(r) << "(void*) { ";
  if (!c.get.empty()) o << "return " << c.get << "(); }\n";
  else if (c.boolean) o << "return (" << r.field << ") != 0 ? 1 : 0; }\n";
  else if (!c.scale.empty()) o << "return dr_get_" << t << "(" << r.field << " * (" << c.scale << ")); }\n";
  else o << "return dr_get_" << t << "(" << r.field << "); }\n";
  if (!r.writable) return;
  o << "void " << setter_name(r) << "(void*, " << t << " v) { ";
  if (c.wrap360) o << "if (!dr_wrap360(v)) return; ";
  if (c.finite) o << "if (!dr_finite(v)) return; ";
  if (!c.index.empty()) o << "if (v < 0 || v >= (" << c.index << ")) return; ";
  if (!c.set.empty()) o << c.set << "(v); }\n";
  else if (!c.scale.empty())
    o << "if (!dr_finite(v)) return; dr_set_" << t << "(" << r.field << ", v / (" << c.scale << ")); }\n";
  else o << "dr_set_" << t << "(" << r.field << ", v); }\n";
}

void write_array(std::ostream& o, const row& r, const conversion& c)
{
  const std::string t = value_type(r);
  const std::string& n = r.length;
  o << "int " << getter_name(r) << "(void*, " << t << "* b, int o, int c) { return dr_get_array(b, o, c, " << n
    << ", [](int i) { ";
  if (!c.get.empty()) o << "return " << c.get << "(i); }); }\n";
  else if (c.boolean) o << "return (" << r.field << ") != 0 ? 1 : 0; }); }\n";
  else if (!c.scale.empty()) o << "return dr_get_" << t << "(" << r.field << " * (" << c.scale << ")); }); }\n";
  else o << "return dr_get_" << t << "(" << r.field << "); }); }\n";
  if (!r.writable) return;
  o << "void " << setter_name(r) << "(void*, " << t << "* b, int o, int c) { dr_set_array(b, o, c, " << n
    << ", [](int i, " << t << " v) { ";
  if (c.wrap360) o << "if (!dr_wrap360(v)) return; ";
  if (c.finite) o << "if (!dr_finite(v)) return; ";
  if (!c.index.empty()) o << "if (v < 0 || v >= (" << c.index << ")) return; ";
  if (!c.set.empty()) o << c.set << "(i, v); }); }\n";
  else if (!c.scale.empty())
    o << "if (!dr_finite(v)) return; dr_set_" << t << "(" << r.field << ", v / (" << c.scale << ")); }); }\n";
  else o << "dr_set_" << t << "(" << r.field << ", v); }); }\n";
}

void write_bytes(std::ostream& o, const row& r)
{
  o << "int " << getter_name(r) << "(void*, void* b, int o, int c) { return dr_get_bytes(" << r.field
    << ", b, o, c); }\n";
  if (r.writable)
    o << "void " << setter_name(r) << "(void*, void* b, int o, int c) { dr_set_bytes(" << r.field
      << ", b, o, c); }\n";
}

const char* const generated_note = "// Generated by make_dataref_table from src/plugins/datarefs.tsv; do not edit.\n";

bool write_unit(const std::filesystem::path& file, const std::vector<row>& rows, size_t from, size_t to)
{
  std::ofstream o(file);
  o << generated_note << "#include \"plugins/zvdatarefs_sources.h\"\n\n";
  for (size_t k = from; k < to; ++k) {
    const row& r = rows[k];
    conversion c;
    parse_conversion(r.conversion, c);
    if (r.type == "bytes") write_bytes(o, r);
    else if (is_array(r)) write_array(o, r, c);
    else write_scalar(o, r, c);
  }
  return static_cast<bool>(o);
}

bool write_table(const std::filesystem::path& file, const std::vector<row>& rows, const std::vector<row>& custom)
{
  std::ofstream o(file);
  o << generated_note << "#include \"plugins/zvdatarefs.h\"\n#include \"plugins/zvdatarefs_custom.h\"\n\n";
  for (const row& r : rows) {
    const std::string t = value_type(r);
    if (r.type == "bytes") {
      o << "int " << getter_name(r) << "(void*, void*, int, int);\n";
      if (r.writable) o << "void " << setter_name(r) << "(void*, void*, int, int);\n";
    } else if (is_array(r)) {
      o << "int " << getter_name(r) << "(void*, " << t << "*, int, int);\n";
      if (r.writable) o << "void " << setter_name(r) << "(void*, " << t << "*, int, int);\n";
    } else {
      o << t << " " << getter_name(r) << "(void*);\n";
      if (r.writable) o << "void " << setter_name(r) << "(void*, " << t << ");\n";
    }
  }
  o << "\nconst FunctionItem gFunctionItems[] = {\n";
  for (const row& r : rows) {
    // Slots in record order: int, float, double, int array, float array, bytes.
    std::string slots[12];
    for (std::string& s : slots) s = "nullptr";
    int pair = 0;
    if (r.type == "int") pair = 0;
    else if (r.type == "float") pair = 1;
    else if (r.type == "bytes") pair = 5;
    else pair = is_int_kind(r) ? 3 : 4;
    const int code = pair == 0 ? 1 : pair == 1 ? 2 : pair == 3 ? 16 : pair == 4 ? 8 : 32;
    slots[2 * pair] = getter_name(r);
    if (r.writable) slots[2 * pair + 1] = setter_name(r);
    o << "    {\"" << r.name << "\", " << code << ", " << r.writable;
    for (const std::string& s : slots) o << ", " << s;
    o << ", nullptr, nullptr},\n";
  }
  o << "    {}};\n\nconst int gFunctionItemCount = " << rows.size() << ";\n";
  for (const custom_kind& k : custom_kinds) {
    o << "\nconst " << (k.array ? "CustomArrayItem " : "CustomItem ") << k.table << "[] = {\n";
    for (const row& r : custom)
      if (r.custom == k.kind)
        o << "    {\"" << r.name << "\", " << r.writable << ", " << (k.array ? r.length + ", " : "") << r.selector
          << "},\n";
    o << "    {}};\n";
  }
  return static_cast<bool>(o);
}

// For the tests: each row's field read straight, in the accessor's units,
// so a value written through the manager can be checked where the
// simulation reads it. Rows that compute their value have no probe.
bool write_probes(const std::filesystem::path& file, const std::vector<row>& rows)
{
  std::ofstream o(file);
  o << generated_note << "#include \"plugins/zvdatarefs_probe.h\"\n#include \"plugins/zvdatarefs_sources.h\"\n\n";
  o << "const zvdatarefs_probe zvdatarefs_probes[] = {\n";
  for (const row& r : rows) {
    conversion c;
    parse_conversion(r.conversion, c);
    o << "    {\"" << r.name << "\", ";
    if (r.field == "-" || r.type == "bytes" || c.boolean) {
      o << "nullptr, 0.0},\n";
      continue;
    }
    const std::string scaled = c.scale.empty() ? "(" + r.field + ")" : "(" + r.field + ") * (" + c.scale + ")";
    // The value a test writes: inside every check a row's setter makes.
    const char* sample = c.wrap360 ? "90.0" : !c.index.empty() ? "0.0" : is_int_kind(r) ? "3.0" : "12.5";
    o << "[](int i) -> double { " << (is_array(r) ? "" : "(void)i; ") << "return static_cast<double>(" << scaled
      << "); }, " << sample << "},\n";
  }
  o << "    {nullptr, nullptr, 0.0}};\n";
  return static_cast<bool>(o);
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 4) {
    std::cerr << "usage: make_dataref_table <datarefs.tsv> <output folder> <unit count>\n";
    return 1;
  }
  std::vector<row> all;
  if (!read_rows(argv[1], all)) return 1;
  std::vector<row> rows, custom;
  for (const row& r : all) (r.custom.empty() ? rows : custom).push_back(r);
  const int units = std::stoi(argv[3]);
  const std::filesystem::path folder = std::filesystem::path(argv[2]) / "plugins";
  std::filesystem::create_directories(folder);
  const size_t per_unit = (rows.size() + units - 1) / units;
  for (int k = 0; k < units; ++k) {
    const size_t from = std::min(rows.size(), k * per_unit), to = std::min(rows.size(), from + per_unit);
    if (!write_unit(folder / ("zvdatarefs_unit_" + std::to_string(k) + ".cpp"), rows, from, to)) return 1;
  }
  const bool written =
      write_table(folder / "zvdatarefs_table.cpp", rows, custom) && write_probes(folder / "zvdatarefs_probe.cpp", rows);
  return written ? 0 : 1;
}
