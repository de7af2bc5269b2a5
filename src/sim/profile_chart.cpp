#include <iomanip>
#include <locale>
#include <sstream>

#include "shell/shell_globals.h"
#include "sim/xtim.h"

void xtim_class::profile_chart(const std::string& stage, int end_of_line)
{
  static double last_time = -1.0;
  if (!mnw.dump_timer_data) return;

  // Fixed notation: in the stream's general notation a precision of 0
  // would print a stage of 1234 as "1e+03".
  std::ostringstream line;
  line.imbue(std::locale::classic());
  line << std::fixed;
  const double stage_time = static_cast<double>(del_time()) * 0.1;
  line << stage << "=" << std::setw(6) << std::setprecision(0) << stage_time << " | ";
  if (end_of_line) {
    const double now = static_cast<double>(microsecs()) / 1.0e6;
    if (last_time < 0.0) last_time = now;
    line << "   total: " << std::setw(5) << std::setprecision(3) << now - last_time << "\n";
    last_time = now;
  }
  xer_write(line.str());
}
