// Writes the listings the aircraft editor reads at start-up:
//   make_name_listings <folder>
// DataRefs.txt: a version line "2", then one line per data reference:
// name, type (with the element count of an array), writable (y or n) and
// units. Commands.txt: one line per command: path and description.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cmnd/default_commands.h"
#include "fm/flt.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvpm_types.h"
#include "veh/veh.h"

namespace {

constexpr int listing_version = 2;
// The tables carry no units; the column stays, so that the line keeps its
// fields.
constexpr const char* no_units = "???";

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
  if (argc != 2) {
    std::cerr << "usage: make_name_listings <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // The text fields' sizes are those of the aircraft slots' records.
  veh.resize(veh_slots);
  flt.resize(veh_slots);
  std::ofstream drefs(folder / "DataRefs.txt", std::ios::binary);
  drefs << listing_version << "\n";
  for (int i = 0; i < gFunctionItemCount && gFunctionItems[i].name; ++i) {
    const FunctionItem& r = gFunctionItems[i];
    drefs << r.name << "\t" << type_word(r) << "\t" << (r.writable ? "y" : "n") << "\t" << no_units << "\n";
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
