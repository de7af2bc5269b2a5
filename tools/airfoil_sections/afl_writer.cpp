#include "afl_writer.h"

#include <fstream>

#include "veh/aifl_file_format.h"
#include "veh/aifl_file_write.h"

bool write_afl(const std::string& path, const aifl_one_class& f)
{
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // The common text header, as the programs' own file opener writes it.
  out << "I\n" << aifl_version_current << " version\n";
  aifl_write_body(out, f);
  out.close();
  return !out.fail();
}
