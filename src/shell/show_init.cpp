#include "shell/show_init.h"

#include "shell/shell_globals.h"

void MACIBM_show_init(const std::string& text, std::optional<float> /*fraction*/)
{
  // Until the start-up screen draws, the log is where progress shows.
  xer_write(text + "\n");
}
