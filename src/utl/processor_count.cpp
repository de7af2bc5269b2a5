/*
 * Counts the lines of a cpuinfo text that begin with the model key, taking each as one processor.
 * When the file cannot be opened or has no such line, it explains this on stderr, notes it through
 * xer_write and answers 1, so callers need no error path.
 */
#include "utl/processor_count.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/shell_globals.h"

namespace {

constexpr int line_buffer_size = 512;
// An array, not a pointer, so that sizeof less one gives the key's length, 10.
constexpr char model_key[] = "model name";

}  // namespace

int UTL_count_processors() { return UTL_count_processors_in("/proc/cpuinfo"); }

int UTL_count_processors_in(const char* cpuinfo_path)
{
  FILE* file = std::fopen(cpuinfo_path, "r");
  if (!file) {
    std::fprintf(stderr,
                 "LINUX: I could not open /proc/cpuinfo to determine how many CPUs you have!\n"
                 "Please make sure that I have read access to that file if you want SMP\n"
                 "support. I'll assume for right now that you have one CPU. The error that\n"
                 "I got was:\n\t%s\n",
                 std::strerror(errno));
    xer_write("Linux CPU detect failed -- /proc/cpuinfo couldn't be opened\n");
    return 1;
  }

  // A line longer than the buffer arrives in pieces; each piece is tested
  // as if it were a line of its own.
  int count = 0;
  char buffer[line_buffer_size];
  // Only the start is compared: "model name : X" counts, "model : 85" does not.
  while (std::fgets(buffer, sizeof buffer, file))
    if (std::strncmp(buffer, model_key, sizeof model_key - 1) == 0) ++count;
  std::fclose(file);

  if (count > 0) return count;
  std::fprintf(stderr,
               "LINUX: I found no processors listed in /proc/cpuinfo!\n"
               "This is unexpected; please report it, together with the contents\n"
               "of that file. I'll assume for right now that you have one CPU.\n"
               "Multi-processor support is off for this run.\n");
  xer_write("Linux CPU detect failed -- no processors in /proc/cpuinfo\n");
  return 1;
}
