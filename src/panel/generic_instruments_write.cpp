#include <string>
#include <vector>

#include "panel/generic_instruments.h"
#include "panel/ins_enum.h"

namespace {

void indent(std::ofstream& out, std::size_t depth)
{
  for (std::size_t i = 0; i < depth; ++i) out << "  ";
}

std::string label(const veh_panl_class& r)
{
  std::size_t n = 0;
  while (n < sizeof r.name && r.name[n] != 0) ++n;
  return std::string(r.name, n);
}

}  // namespace

void write_generic_instruments(std::ofstream& out, const std::vector<veh_panl_class>& panel)
{
  std::vector<int> groups;
  for (std::size_t i = 0; i < panel.size(); ++i) {
    const veh_panl_class& r = panel[i];
    if (r.ins_type == -1) continue;
    const int link = static_cast<std::uint16_t>(r.parent);
    // A parent that is not an open group closes everything: the record is
    // written at the top level.
    while (!groups.empty() && groups.back() != link - 1) {
      groups.pop_back();
      indent(out, groups.size());
      out << "END_GROUP\n";
    }
    indent(out, groups.size());
    out << "#Insts " << i << ", parent=" << link << ", ins_type=" << r.ins_type << "\n";
    indent(out, groups.size());
    if (r.ins_type == inst_ins_group) {
      out << "GROUP " << label(r) << "\n";
      groups.push_back(static_cast<int>(i));
    } else {
      out << inst_enum_to_string(r.ins_type) << " " << label(r) << "\n";
      out << "\n";
    }
  }
  while (!groups.empty()) {
    groups.pop_back();
    indent(out, groups.size());
    out << "END_GROUP\n";
  }
}
