/*
 * Turns the command line into a map of keys and values, whichever of the two parsers receives it.
 * Both hand each option to store, which logs it, and finish in init_common, which may end the
 * process. set_datarefs is a separate, later step because it writes to data references, and it
 * changes nothing in the map.
 */
#include "utl/cmdline.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "cmnd/cmnd.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/c_locale.h"
#include "utl/cmdline_usage.h"
#include "utl/data_ref.h"

UTL_cmdline cmdline;

void UTL_cmdline::store(const std::string& key, const std::string& value)
{
  // Held for the whole echo, so that other threads taking this lock cannot write into the middle
  // of it.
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
    // Only the first "=" splits: "--pref:a=b=c" gives the key "--pref:a" and the value "b=c".
    const char* eq = std::strchr(arg, '=');
    if (eq)
      store(std::string(arg, eq), std::string(eq + 1));
    else
      store(arg, std::string());
  }
  init_common();
}

int UTL_cmdline::init_win(const char* line)
{
  const char* p = line ? line : "";
  // isspace is undefined for negative values, which a plain char above 127 can have.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (*p) {
    if (blank(*p)) {
      ++p;
      continue;
    }
    const char* key_start = p;
    while (*p && *p != '=' && !blank(*p)) ++p;
    const std::string key(key_start, p);
    std::string value;
    if (*p == '=') {
      ++p;
      if (*p == '"') {
        // An unclosed quote takes the rest of the line as the value.
        const char* value_start = ++p;
        while (*p && *p != '"') ++p;
        value.assign(value_start, p);
        // Steps over the closing quote, but not past the terminator when there is none.
        if (*p) ++p;
      } else {
        const char* value_start = p;
        while (*p && !blank(*p)) ++p;
        value.assign(value_start, p);
      }
    }
    // A token that starts with "=" has no key and is dropped.
    if (!key.empty()) store(key, value);
  }
  return init_common();
}

namespace {

[[noreturn]] void print_and_exit(const std::vector<std::string>& lines)
{
  for (const std::string& l : lines) std::fputs(l.c_str(), stdout);
  std::fflush(stdout);
  std::exit(0);
}

std::vector<std::string> command_listing(const std::string& which)
{
  std::vector<std::string> lines;
  if (which == "all") {
    for (int i = 0; i < cmnd.count(); ++i) {
      // The name left-aligned in 50 columns, as "%-50s %s" would print it.
      std::string line = cmnd.paths[i];
      if (line.size() < 50) line.resize(50, ' ');
      lines.push_back(line + " " + cmnd.descriptions[i] + "\n");
    }
    return lines;
  }
  // These come back in no order relied on here, hence the sort; "all" keeps the table's own order.
  cmnd.get_cmds_in_path(which, lines);
  std::sort(lines.begin(), lines.end());
  for (std::string& l : lines) l += '\n';
  return lines;
}

}  // namespace

int UTL_cmdline::init_common()
{
  // The first match ends the process, so "--cmnds" wins over "--version" and that over help.
  if (has_option("--cmnds")) print_and_exit(command_listing(get_option("--cmnds")));
  if (has_option("--version")) print_and_exit({version_string + "\n"});
  if (has_option("-h") || has_option("--help")) print_and_exit({std::string(cmdline_usage_text) + "\n"});
  return 0;
}

void UTL_cmdline::set_datarefs() const
{
  static constexpr std::string_view dref_prefix = "--dref:";
  for (const auto& [key, value] : options_) {
    // The size test also skips a bare "--dref:", which names no reference.
    if (key.size() <= dref_prefix.size() || key.compare(0, dref_prefix.size(), dref_prefix) != 0) continue;
    const data_ref ref(key.c_str() + dref_prefix.size());
    // An option without a value or number writes 0.
    ref.set(utl_atof(value.c_str()));
  }
}

// Tells a flag given without a value from an absent one; get_option returns an empty string for
// both.
int UTL_cmdline::has_option(const char* key) const { return options_.count(key) ? 1 : 0; }

std::string UTL_cmdline::get_option(const char* key) const
{
  auto it = options_.find(key);
  return it == options_.end() ? std::string() : it->second;
}
