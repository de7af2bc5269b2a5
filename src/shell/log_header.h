#pragma once
// The opening lines of Log.txt: build, notices, processor and memory
// facts, and the install folder. Support reads them first.
#include <ostream>
#include <string>

struct log_header_sources {
  std::string cpuinfo = "/proc/cpuinfo";
  std::string meminfo = "/proc/meminfo";
};

// The build line names the running program; the editors pass their own.
void MACIBM_write_log_header(std::ostream& log, const std::string& program_name, const std::string& install_folder,
                             int case_sensitive, const log_header_sources& sources = {});
