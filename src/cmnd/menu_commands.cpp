/*
 * Fills the command registry with the paths that menu items and the replay start need, each with a
 * description. A fixed table holds the pairs, and one function walks it, looks each path up and
 * adds only those the registry does not know yet. The result therefore depends on what was
 * registered before the call, and a second call finds the paths already there.
 */
#include "cmnd/menu_commands.h"

#include "cmnd/cmnd.h"

namespace {

// Both pointers refer to text that lives for the whole run, so the table owns nothing and can be
// built at compile time.
struct menu_command {
  const char* path;
  const char* description;
};

// The two replay entries use the constants from the header, so the code that presses them and this
// table cannot drift apart in spelling. A path listed twice would keep the description of its
// first row.
constexpr menu_command kMenuCommands[] = {
    {"sim/operation/screenshot", "Take a screenshot."},
    {"sim/operation/quicktime_record_toggle", "Toggle movie recording."},
    {"sim/flight_controls/smoke_toggle", "Toggle the smoke puffs."},
    {"sim/view/3d_path_toggle", "Toggle the 3-D flight path."},
    {"sim/view/3d_path_reset", "Reset the 3-D flight path."},
    {replay_toggle_cmnd_path, "Toggle replay mode."},
    {replay_play_cmnd_path, "Replay: play forward at normal speed."},
    {"sim/view/forward_with_panel", "Forward view with the panel."},
    {"sim/view/forward_with_hud", "Forward view with the HUD."},
    {"sim/view/forward_with_nothing", "Forward view with nothing."},
    {"sim/view/3d_cockpit_cmnd_look", "3-D cockpit, looked around with keys."},
    {"sim/view/3d_cockpit_mouse_look", "3-D cockpit, looked around with the mouse."},
    {"sim/view/ridealong", "Ride-along view."},
    {"sim/view/chase", "Chase view."},
    {"sim/view/circle", "Circle view."},
    {"sim/view/still_spot", "Still spot view."},
    {"sim/view/linear_spot", "Linear spot view."},
    {"sim/view/tower", "Tower view."},
    {"sim/view/runway", "Runway view."},
    {"sim/view/track_weapon", "Track the weapon."},
    {"sim/view/free_camera", "Free camera."},
    {"sim/general/left", "Move the view left."},
    {"sim/general/right", "Move the view right."},
    {"sim/general/up", "Move the view up."},
    {"sim/general/down", "Move the view down."},
    {"sim/general/forward", "Move the view forward."},
    {"sim/general/backward", "Move the view backward."},
    {"sim/general/rot_left", "Turn the view left."},
    {"sim/general/rot_right", "Turn the view right."},
    {"sim/general/rot_up", "Turn the view up."},
    {"sim/general/rot_down", "Turn the view down."},
    {"sim/general/zoom_in", "Zoom in."},
    {"sim/general/zoom_out", "Zoom out."},
    {"sim/view/cinema_verite", "Toggle cinema verite."},
    {"sim/view/sunglasses", "Toggle the sunglasses."},
    {"sim/view/night_vision", "Toggle night vision."},
    {"sim/operation/stab_deriv_pitch", "Test the pitch stability derivative."},
    {"sim/operation/stab_deriv_heading", "Test the heading stability derivative."},
    {"sim/view/show_physics_model", "Show the physics model."},
    {"sim/operation/cycle_dump", "Write one cycle of flight-model data."},
    {"sim/operation/text_file_toggle", "Toggle the text file."},
    {"sim/operation/checklist_toggle", "Toggle the checklist."},
};

}  // namespace

void CMND_register_menu_commands()
{
  // A lookup result of 0 stands for a path that is not registered.
  for (const menu_command& c : kMenuCommands)
    if (cmnd.get_cmnd_by_name(c.path) == 0) cmnd.add_cmd(c.path, c.description);
}
