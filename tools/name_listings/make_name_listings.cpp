// Writes the listings the aircraft editor reads at start-up:
//   make_name_listings <folder> <datarefs.tsv>
// DataRefs.txt: a version line "2", then one line per data reference:
// name, type (with the element count of an array), writable (y or n) and
// units. Commands.txt: one line per command: path and description.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "cmnd/default_commands.h"
#include "fm/flt.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvpm_types.h"
#include "veh/veh.h"

namespace {

constexpr int listing_version = 2;
// The record table carries no units; the authored table's conversion
// column settles them for a few rows. Elsewhere the column stays, so that
// the line keeps its fields. Degrees from radians are left out: the same
// conversion serves angles and their rates.
constexpr const char* no_units = "???";

struct conversion_units {
  const char* conversion;
  const char* units;
};
constexpr conversion_units kConversionUnits[] = {
    {"bool", "boolean"},
    {"wrap360", "degrees"},
    {"scale:dr_rpm_per_rad_sec", "RPM"},
    {"scale:dr_mps_per_fpm", "meters/second"},
    {"scale:dr_metres_per_statute_mile", "meters"},
};

// The units of each row of the authored table that has them, by name.
std::map<std::string, std::string> units_by_name(std::istream& rows)
{
  std::map<std::string, std::string> out;
  for (std::string line; std::getline(rows, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cols(line);
    std::string name, type, writable, field, conversion;
    if (!std::getline(cols, name, '\t') || !std::getline(cols, type, '\t') || !std::getline(cols, writable, '\t') ||
        !std::getline(cols, field, '\t') || !std::getline(cols, conversion, '\t'))
      continue;
    for (const conversion_units& c : kConversionUnits)
      if (conversion == c.conversion) out[name] = c.units;
  }
  return out;
}

std::string type_word(const FunctionItem& r)
{
  const auto array = [](const char* base, int n) { return std::string(base) + "[" + std::to_string(n) + "]"; };
  // An array getter asked for no values answers with the element count.
  if ((r.type & zvpm_type_float_array) && r.get_float_array)
    return array("float", r.get_float_array(r.read_ref, nullptr, 0, 0));
  if ((r.type & zvpm_type_int_array) && r.get_int_array)
    return array("int", r.get_int_array(r.read_ref, nullptr, 0, 0));
  if ((r.type & zvpm_type_data) && r.get_bytes) return array("byte", r.get_bytes(r.read_ref, nullptr, 0, 0));
  if (r.type & zvpm_type_double) return "double";
  if (r.type & zvpm_type_float) return "float";
  return "int";
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::cerr << "usage: make_name_listings <folder> <datarefs.tsv>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::ifstream rows(argv[2]);
  if (!rows) {
    std::cerr << "make_name_listings: cannot read " << argv[2] << "\n";
    return 1;
  }
  const std::map<std::string, std::string> units = units_by_name(rows);
  std::filesystem::create_directories(folder);
  // The text fields' sizes are those of the aircraft slots' records.
  veh.resize(veh_slots);
  flt.resize(veh_slots);
  std::ofstream drefs(folder / "DataRefs.txt", std::ios::binary);
  drefs << listing_version << "\n";
  for (int i = 0; i < gFunctionItemCount && gFunctionItems[i].name; ++i) {
    const FunctionItem& r = gFunctionItems[i];
    const auto u = units.find(r.name);
    drefs << r.name << "\t" << type_word(r) << "\t" << (r.writable ? "y" : "n") << "\t"
          << (u == units.end() ? no_units : u->second.c_str()) << "\n";
  }
  std::ofstream cmnds(folder / "Commands.txt", std::ios::binary);
  for (int i = 0; i < default_command_count; ++i)
    cmnds << default_commands[i].path << "\t" << default_commands[i].description << "\n";
  if (!drefs || !cmnds) {
    std::cerr << "make_name_listings: cannot write " << folder << "\n";
    return 1;
  }
  return 0;
}
