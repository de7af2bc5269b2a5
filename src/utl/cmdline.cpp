#include "utl/cmdline.h"

#include <cstring>

#include "shell/shell_globals.h"

UTL_cmdline cmdline;

void UTL_cmdline::store(const std::string& key, const std::string& value)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  if (options_.count(key)) xer << "WARNING: command line option " << key << "=" << value << "used twice.\n";
  options_[key] = value;
  xer << "     '" << key;
  if (!value.empty()) xer << "'='" << value;
  xer << "'\n";
}

void UTL_cmdline::init_unix(int argc, const char* const* argv)
{
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* eq = std::strchr(arg, '=');
    if (eq)
      store(std::string(arg, eq), std::string(eq + 1));
    else
      store(arg, std::string());
  }
  init_common();
}

int UTL_cmdline::init_common() { return 0; }

int UTL_cmdline::has_option(const char* key) const { return options_.count(key) ? 1 : 0; }

std::string UTL_cmdline::get_option(const char* key) const
{
  auto it = options_.find(key);
  return it == options_.end() ? std::string() : it->second;
}
