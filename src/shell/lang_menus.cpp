/*
 * Reloads the menus and translation for the language in mnw.language, and hands web addresses to
 * an external opener program. go_to_URL passes an address on to URL_run_opener only after
 * URL_is_web_address accepts it. The opener is waited for, so the calling thread blocks until that
 * process ends.
 */
#include "shell/lang_menus.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "shell/shell_globals.h"
#include "ui/mbar.h"
#include "ui/mbar_app_hooks.h"
#include "utl/translate.h"

extern char** environ;

namespace {

constexpr const char* url_opener = "xdg-open";

}  // namespace

void MACIBM_setupforlang()
{
  mbar.mbar_read_menus(rsrc_path, APP_menu_file_name());
  if (mnw.language != 0)
    UTL_translate_load(mnw.language);
  else
    UTL_translate_clear();
}

bool URL_is_web_address(const std::string& address)
{
  const std::size_t colon = address.find("://");
  if (colon == std::string::npos || colon + 3 >= address.size()) return false;
  std::string scheme = address.substr(0, colon);
  for (char& c : scheme)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return scheme == "http" || scheme == "https";
}

int URL_run_opener(const std::string& program, const std::string& address)
{
  std::string prog = program, arg = address;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait with EINTR; without the retry the child would be left
  // unreaped.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // This is the raw wait status, not the exit code: on Linux exit code 3 comes back as 768.
  return status;
}

void go_to_URL(std::string address)
{
  // Addresses come from files and the network too: an option-like or local
  // address must not reach the opener.
  if (!URL_is_web_address(address)) {
    xer_write("Refusing to open: " + address + "\n");
    return;
  }
  xer_write("Opening: " + address + "\n");
  const int status = URL_run_opener(url_opener, address);
  xer_write("Result: " + std::to_string(status) + "\n");
}
