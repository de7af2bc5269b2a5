/*
 * Turns a command path into its registry index for code that attaches actions, and makes a
 * misspelt path fail loudly instead of quietly yielding index 0.
 */
#include "cmnd/builtin_index.h"

#include <stdexcept>

#include "cmnd/cmnd.h"

int32_t CMND_builtin_index(const std::string& path)
{
  // The lookup tries old names before paths, so an alias is accepted here too and gives the index
  // of the command it now means.
  const int32_t index = cmnd.get_cmnd_by_name(path);
  // Index 0 is ambiguous: it is both the answer for an unknown name and the real index of
  // "sim/none/none". Comparing the path tells the two apart, so asking for that one command by its
  // own path does not throw.
  if (index == 0 && path != "sim/none/none") throw std::logic_error("no built-in command \"" + path + "\"");
  return index;
}
