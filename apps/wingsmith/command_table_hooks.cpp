/*
 * Hands the command code a fixed table of 28 records, numbered 0 to 27, through one accessor.
 * Because a record's position is its command index, inserting or removing one in the middle
 * renumbers every command after it, and the trailing index notes must be kept in step. The plain
 * and fast forms of a movement share their second-last number and differ in the last: left holds
 * 37, 0 and left_fast holds 37, 1.
 */
#include "cmnd/app_command_table.h"

#include <iterator>

namespace {

// The airfoil editor's own commands: moving, turning and zooming its view.
// Index order is the command index.
constinit const default_command_rec editor_commands[] = {
    {"cmnd_nothing", "sim/none/none", "Do nothing at all!", 3, 0, 0},  // 0
    {"cmnd_scrshot", "sim/operation/screenshot", "Take a screenshot.", 2, 32, 1},  // 1
    {"cmnd_qtim", "sim/operation/quicktime_record_toggle", "Toggle recording of QuickTime movie.", 2, 32, 4},  // 2
    {"cmnd_quit", "sim/operation/quit", "Quit the simulation.", 2, 0, 0},  // 3
    {"cmnd_gen_lft", "sim/general/left", "General command: left.", 3, 37, 0},  // 4
    {"cmnd_gen_rgt", "sim/general/right", "General command: right.", 3, 39, 0},  // 5
    {"cmnd_gen_up", "sim/general/up", "General command: up.", 3, 38, 0},  // 6
    {"cmnd_gen_dn", "sim/general/down", "General command: down.", 3, 40, 0},  // 7
    {"cmnd_gen_for", "sim/general/forward", "General command: forward.", 3, 185, 0},  // 8
    {"cmnd_gen_aft", "sim/general/backward", "General command: backward.", 3, 183, 0},  // 9
    {"cmnd_gen_zoom_in", "sim/general/zoom_in", "General command: zoom in.", 3, 176, 0},  // 10
    {"cmnd_gen_zoom_out", "sim/general/zoom_out", "General command: zoom out.", 3, 177, 0},  // 11
    {"cmnd_gen_LFT", "sim/general/left_fast", "General command: left fast.", 3, 37, 1},  // 12
    {"cmnd_gen_RGT", "sim/general/right_fast", "General command: right fast.", 3, 39, 1},  // 13
    {"cmnd_gen_UP", "sim/general/up_fast", "General command: up fast.", 3, 38, 1},  // 14
    {"cmnd_gen_DN", "sim/general/down_fast", "General command: down fast.", 3, 40, 1},  // 15
    {"cmnd_gen_FOR", "sim/general/forward_fast", "General command: forward fast.", 3, 185, 1},  // 16
    {"cmnd_gen_AFT", "sim/general/backward_fast", "General command: backward fast.", 3, 183, 1},  // 17
    {"cmnd_gen_ZOOM_IN", "sim/general/zoom_in_fast", "General command: zoom in fast.", 3, 176, 1},  // 18
    {"cmnd_gen_ZOOM_OUT", "sim/general/zoom_out_fast", "General command: zoom out fast.", 3, 177, 1},  // 19
    {"cmnd_v_rot_up", "sim/general/rot_up", "General command: tilt up.", 3, 82, 0},  // 20
    {"cmnd_v_rot_dn", "sim/general/rot_down", "General command: tilt down.", 3, 70, 0},  // 21
    {"cmnd_v_rot_lft", "sim/general/rot_left", "General command: pan left.", 3, 81, 0},  // 22
    {"cmnd_v_rot_rgt", "sim/general/rot_right", "General command: pan right.", 3, 69, 0},  // 23
    {"cmnd_v_rot_UP", "sim/general/rot_up_fast", "General command: tilt up fast.", 3, 82, 1},  // 24
    {"cmnd_v_rot_DN", "sim/general/rot_down_fast", "General command: tilt down fast.", 3, 70, 1},  // 25
    {"cmnd_v_rot_LFT", "sim/general/rot_left_fast", "General command: pan left fast.", 3, 81, 1},  // 26
    {"cmnd_v_rot_RGT", "sim/general/rot_right_fast", "General command: pan right fast.", 3, 69, 1},  // 27
};

// The count comes from the array itself, so a record added above is included without a second
// edit. The null pointer and zero are the alias list and its length: this program has no command
// aliases. With constinit the table is complete before any dynamic initialiser runs, so code
// started that early can already read it.
constinit const app_command_table table{editor_commands, static_cast<int>(std::size(editor_commands)), nullptr, 0};

}  // namespace

// The reference is to static storage, so callers may keep it for the whole run.
const app_command_table& APP_command_table() { return table; }
