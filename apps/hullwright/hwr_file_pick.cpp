/*
 * Accepts a path when its folder string equals the first folder or a non-empty second one; an
 * empty second folder means no alternative, and the alert names just the first.
 */
#include "hwr_file_pick.h"

#include "shell/alerts.h"
#include "veh/veh_companion_path.h"

bool hwr_pick_in_folder(const std::string& path, const std::string& folder, const std::string& other_folder,
                        const std::string& what)
{
  const std::string in = veh_file_folder(path);
  if (in == folder || (!other_folder.empty() && in == other_folder)) return true;
  MACIBM_alert(0, "This " + what + " is not in the folder the aircraft reads it from, so it was not chosen:", path,
               "Put it in this folder and choose it there:", folder, t_warn);
  return false;
}
