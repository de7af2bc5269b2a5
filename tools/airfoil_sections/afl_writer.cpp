#include "afl_writer.h"

#include <cstdio>
#include <memory>

#include "veh/aifl_file_format.h"

namespace {

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool write_afl(const std::string& path, const aifl_one_class& f)
{
  std::unique_ptr<std::FILE, file_closer> out(std::fopen(path.c_str(), "wb"));
  if (!out) return false;
  std::FILE* o = out.get();
  std::fprintf(o, "I\n%d version\n%s\n", aifl_version_current, aifl_device_line);
  const char* gap = "";
  for (const aifl_param field : aifl_param_line) {
    if (field == nullptr)
      std::fprintf(o, "%s0", gap);
    else
      std::fprintf(o, "%s%.6f", gap, static_cast<double>(f.*field));
    gap = " ";
  }
  std::fprintf(o, "\n%s\n", aifl_column_line);
  for (int r = 0; r < aifl_rows; ++r)
    std::fprintf(o, "%6.1f %8.5f %8.5f %8.5f\n", static_cast<double>(aifl_row_alpha(r)), static_cast<double>(f.cl[r]),
                 static_cast<double>(f.cd[r]), static_cast<double>(f.cm[r]));
  for (int p = 0; p < aifl_shape_points; ++p)
    std::fprintf(o, "%8.5f %8.5f\n", static_cast<double>(f.shape_x[p]), static_cast<double>(f.shape_y[p]));
  return std::ferror(o) == 0 && std::fclose(out.release()) == 0;
}
