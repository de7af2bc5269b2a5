/*
 * Gives the quit command a press that sets app_done, adding the command when its lookup returns 0.
 */
#include "cmnd/quit_command.h"

#include "cmnd/cmnd.h"
#include "shell/shell_globals.h"

int32_t CMND_register_quit()
{
  int32_t cmd = cmnd.get_cmnd_by_name(quit_cmnd_path);
  if (cmd == 0) cmd = cmnd.add_cmd(quit_cmnd_path, "Quit the simulation.");
  cmnd.set_actions(cmd, {[] { app_done = 1; }, {}, {}});
  return cmd;
}
