/*
 * Holds the fixed list of commands the editor offers and hands it out through one accessor. A row
 * gives a command's short name, its slash-separated path, the sentence that describes it and three
 * numbers. A row is known by its position, so inserting, removing or moving one shifts the index
 * of those after it; a new command belongs at the end unless the users of the indices change too.
 * The numbers in the trailing comments are written by hand and have to be kept in step. The list
 * is constant data, ready before any code runs.
 */
#include "cmnd/app_command_table.h"

#include <iterator>

namespace {

// The aircraft editor's own commands: the design view, undo, drawing
// options, smoothing, hiding objects and the panel editor. Index order is
// the command index the key file, the menus and the actions use.
constinit const default_command_rec editor_commands[] = {
    {"cmnd_nothing", "sim/none/none", "Do nothing at all!", 3, 0, 0},  // 0
    {"cmnd_scrshot", "sim/operation/screenshot", "Take a screenshot.", 2, 32, 1},  // 1
    {"cmnd_qtim", "sim/operation/quicktime_record_toggle", "Toggle recording of QuickTime movie.", 2, 32, 4},  // 2
    {"cmnd_quit", "sim/operation/quit", "Quit the simulation.", 2, 0, 0},  // 3
    {"cmnd_gen_lft", "zav/general/left", "General command: left.", 3, 37, 0},  // 4
    {"cmnd_gen_rgt", "zav/general/right", "General command: right.", 3, 39, 0},  // 5
    {"cmnd_gen_up", "zav/general/up", "General command: up.", 3, 38, 0},  // 6
    {"cmnd_gen_dn", "zav/general/down", "General command: down.", 3, 40, 0},  // 7
    {"cmnd_gen_for", "zav/general/forward", "General command: forward.", 3, 33, 0},  // 8
    {"cmnd_gen_aft", "zav/general/backward", "General command: backward.", 3, 34, 0},  // 9
    {"cmnd_gen_zoom_in", "zav/general/zoom_in", "General command: zoom in.", 3, 176, 0},  // 10
    {"cmnd_gen_zoom_out", "zav/general/zoom_out", "General command: zoom out.", 3, 177, 0},  // 11
    {"cmnd_gen_LFT", "zav/general/left_fast", "General command: left fast.", 2, 37, 1},  // 12
    {"cmnd_gen_RGT", "zav/general/right_fast", "General command: right fast.", 2, 39, 1},  // 13
    {"cmnd_gen_UP", "zav/general/up_fast", "General command: up fast.", 2, 38, 1},  // 14
    {"cmnd_gen_DN", "zav/general/down_fast", "General command: down fast.", 2, 40, 1},  // 15
    {"cmnd_gen_FOR", "zav/general/forward_fast", "General command: forward fast.", 2, 33, 1},  // 16
    {"cmnd_gen_AFT", "zav/general/backward_fast", "General command: backward fast.", 2, 34, 1},  // 17
    {"cmnd_gen_ZOOM_IN", "zav/general/zoom_in_fast", "General command: zoom in fast.", 2, 176, 1},  // 18
    {"cmnd_gen_ZOOM_OUT", "zav/general/zoom_out_fast", "General command: zoom out fast.", 2, 177, 1},  // 19
    {"cmnd_psi1", "zav/operation/heading_down", "Rotate plane ot the left.", 2, 65, 0},  // 20
    {"cmnd_psi2", "zav/operation/heading_up", "Rotate plane to the right.", 2, 68, 0},  // 21
    {"cmnd_phi1", "zav/operation/roll_down", "Roll plane to the left.", 2, 87, 0},  // 22
    {"cmnd_phi2", "zav/operation/roll_up", "Roll plane to the right.", 2, 83, 0},  // 23
    {"cmnd_zav_top", "zav/rotate/top", "General command: top.", 3, 0, 0},  // 24
    {"cmnd_zav_bot", "zav/rotate/bot", "General command: bot.", 3, 0, 0},  // 25
    {"cmnd_zav_left", "zav/rotate/left", "General command: left.", 3, 0, 0},  // 26
    {"cmnd_zav_right", "zav/rotate/right", "General command: right.", 3, 0, 0},  // 27
    {"cmnd_zav_front", "zav/rotate/front", "General command: front.", 3, 0, 0},  // 28
    {"cmnd_zav_back", "zav/rotate/back", "General command: back.", 3, 0, 0},  // 29
    {"cmnd_undo", "zav/operation/undo", "Undo last change to panel.", 2, 90, 0},  // 30
    {"cmnd_redo", "zav/operation/redo", "Redo last change to panel.", 2, 89, 0},  // 31
    {"cmnd_save", "zav/operation/save", "Save current airplane.", 2, 83, 4},  // 32
    {"cmnd_draw_wire", "zav/operation/draw_wireframe_toggle", "Toggle wire-frame/solid view.", 2, 32, 0},  // 33
    {"cmnd_draw_nite", "zav/operation/draw_night_toggle", "Toggle night/day view.", 2, 0, 0},  // 34
    {"cmnd_loadtex", "zav/operation/reload_textures", "Reload aircraft textures.", 2, 84, 0},  // 35
    {"cmnd_loadcoc", "zav/operation/reload_cockpit_object", "Reload cockpit OBJ file.", 2, 67, 0},  // 36
    {"cmnd_esmooth_fuse", "zav/operation/elipse_smooth_fuselage", "Elipse smooth fuselage.", 2, 112, 0},  // 37
    {"cmnd_esmooth_nace", "zav/operation/elipse_smooth_nacelles", "Elipse smooth nacelles.", 2, 113, 0},  // 38
    {"cmnd_esmooth_body", "zav/operation/elipse_smooth_misc_bodies", "Elipse smooth misc bodies.", 2, 114, 0},  // 39
    {"cmnd_esmooth_fair", "zav/operation/elipse_smooth_fairings", "Elipse smooth fairings.", 2, 115, 0},  // 40
    {"cmnd_esmooth_wepn", "zav/operation/elipse_smooth_weapons", "Elipse smooth weapons.", 2, 116, 0},  // 41
    {"cmnd_tsmooth_fuse", "zav/operation/total_smooth_fuselage", "Total smooth fuselage ", 2, 117, 0},  // 42
    {"cmnd_tsmooth_nace", "zav/operation/total_smooth_nacelles", "Total smooth nacelles.", 2, 118, 0},  // 43
    {"cmnd_tsmooth_body", "zav/operation/total_smooth_misc_bodies", "Total smooth misc bodies.", 2, 119, 0},  // 44
    {"cmnd_tsmooth_fair", "zav/operation/total_smooth_fairings", "Total smooth fairings.", 2, 120, 0},  // 45
    {"cmnd_tsmooth_wepn", "zav/operation/total_smooth_weapons", "Total smooth weapons.", 2, 121, 0},  // 46
    {"cmnd_hide_obj0", "zav/operation/hide_object1", "Hide Object 1", 2, 49, 4},  // 47
    {"cmnd_hide_obj1", "zav/operation/hide_object2", "Hide Object 2", 2, 50, 4},  // 48
    {"cmnd_hide_obj2", "zav/operation/hide_object3", "Hide Object 3", 2, 51, 4},  // 49
    {"cmnd_hide_obj3", "zav/operation/hide_object4", "Hide Object 4", 2, 52, 4},  // 50
    {"cmnd_hide_obj4", "zav/operation/hide_object5", "Hide Object 5", 2, 53, 4},  // 51
    {"cmnd_hide_obj5", "zav/operation/hide_object6", "Hide Object 6", 2, 54, 4},  // 52
    {"cmnd_hide_obj6", "zav/operation/hide_object7", "Hide Object 7", 2, 55, 4},  // 53
    {"cmnd_hide_obj7", "zav/operation/hide_object8", "Hide Object 8", 2, 56, 4},  // 54
    {"cmnd_hide_obj8", "zav/operation/hide_object9", "Hide Object 9", 2, 57, 4},  // 55
    {"cmnd_hide_obj9", "zav/operation/hide_object10", "Hide Object 10", 2, 48, 4},  // 56
    {"cmnd_hide_obj10", "zav/operation/hide_object11", "Hide Object 11", 2, 49, 5},  // 57
    {"cmnd_hide_obj11", "zav/operation/hide_object12", "Hide Object 12", 2, 50, 5},  // 58
    {"cmnd_hide_obj12", "zav/operation/hide_object13", "Hide Object 13", 2, 51, 5},  // 59
    {"cmnd_hide_obj13", "zav/operation/hide_object14", "Hide Object 14", 2, 52, 5},  // 60
    {"cmnd_hide_obj14", "zav/operation/hide_object15", "Hide Object 15", 2, 53, 5},  // 61
    {"cmnd_hide_obj15", "zav/operation/hide_object16", "Hide Object 16", 2, 54, 5},  // 62
    {"cmnd_hide_obj16", "zav/operation/hide_object17", "Hide Object 17", 2, 55, 5},  // 63
    {"cmnd_hide_obj17", "zav/operation/hide_object18", "Hide Object 18", 2, 56, 5},  // 64
    {"cmnd_hide_obj18", "zav/operation/hide_object19", "Hide Object 19", 2, 57, 5},  // 65
    {"cmnd_hide_obj19", "zav/operation/hide_object20", "Hide Object 20", 2, 48, 5},  // 66
    {"cmnd_hide_obj20", "zav/operation/hide_object21", "Hide Object 21", 2, 49, 6},  // 67
    {"cmnd_hide_obj21", "zav/operation/hide_object22", "Hide Object 22", 2, 50, 6},  // 68
    {"cmnd_hide_obj22", "zav/operation/hide_object23", "Hide Object 23", 2, 51, 6},  // 69
    {"cmnd_hide_obj23", "zav/operation/hide_object24", "Hide Object 24", 2, 52, 6},  // 70
    {"cmnd_pan_delete", "zav/panel/delete", "Delete selected instruments.", 2, 8, 0},  // 71
    {"cmnd_pan_selall", "zav/panel/select_all", "Select all instruments.", 2, 65, 0},  // 72
    {"cmnd_pan_selnone", "zav/panel/deselect_all", "Deselect all instruments.", 2, 68, 0},  // 73
    {"cmnd_pan_move_bck", "zav/panel/select_back", "Move selected instruments toward top.", 2, 179, 0},  // 74
    {"cmnd_pan_move_fwd", "zav/panel/select_forward", "Move selected instruments toward bottom.", 2, 178, 0},  // 75
    {"cmnd_copy_inst_png", "zav/panel/copy_instrument_png", "Copy selected instrument image files to custom folder cockpit.", 2, 80, 4},  // 76
    {"cmnd_drag_mouse", "zav/panel/drag_with_mouse", "Drag panel with mouse.", 2, 32, 0},  // 77
    {"cmnd_cut", "zav/panel/cut", "Cut selection.", 2, 88, 4},  // 78
    {"cmnd_copy", "zav/panel/copy", "Copy selection.", 2, 67, 4},  // 79
    {"cmnd_paste", "zav/panel/paste", "Paste selectoin.", 2, 86, 4},  // 80
    {"cmnd_duplicate", "zav/panel/duplicate", "Duplicate selection.", 2, 0, 0},  // 81
    {"cmnd_import", "zav/panel/import", "Import panel from another aircraft.", 2, 73, 4},  // 82
    {"cmnd_toggle_bkgnd", "zav/panel/toggle_background", "Toggle background panel.", 2, 84, 4},  // 83
    {"cmnd_toggle_anim", "zav/panel/toggle_aimation", "Toggle generic instrument animation preview.", 2, 0, 0},  // 84
    {"cmnd_group", "zav/panel/group", "Group selected instruments.", 2, 71, 0},  // 85
    {"cmnd_ungroup", "zav/panel/ungroup", "Ungroup selected instrument.", 2, 71, 1},  // 86
    {"cmnd_prev_props", "zav/panel/previous_instrument", "Edit previous instrument in selection.", 2, 179, 4},  // 87
    {"cmnd_next_props", "zav/panel/next_instrument", "Edit next instrument in selection.", 2, 178, 4},  // 88
    {"cmnd_prev_error", "zav/panel/previous_error", "Edit previous instrument with a problem.", 2, 179, 5},  // 89
    {"cmnd_next_error", "zav/panel/next_error", "Edit next instrument with a problem.", 2, 178, 5},  // 90
    {"cmnd_reset_skew", "zav/panel/reset_skew", "Reset skewed instrument.", 2, 82, 4},  // 91
    {"cmnd_select_dref", "zav/panel/select_dataref", "Select all instruments with current dataref.", 2, 65, 5},  // 92
    {"cmnd_reveal", "zav/panel/reveal_selected", "Open the hierarchy to show all selected instruments.", 2, 82, 5},  // 93
    {"cmnd_export_panel", "zav/panel/export_selected", "Export selected instrumnts.", 2, 69, 4},  // 94
    {"cmnd_panel_flatten", "zav/panel/flatten", "Flatten the panel, ungrouping all instrumetns.", 2, 70, 5},  // 95
};

// The count is taken from the array itself, so a row added above is included without another edit:
// the last row is index 95 and the count is 96. This works because editor_commands is a real array
// here; std::size does not accept a plain pointer. The constinit keyword makes the build fail if
// the table would need code at start-up, so the initialisers of other globals can already use it.
// Rows that belong together sit in runs that indices can be computed from: the one that hides
// object i, counted from 0, is at 47 + i, up to 70 for i = 23.
constinit const app_command_table table{editor_commands, static_cast<int>(std::size(editor_commands)), nullptr, 0};

}  // namespace

// Every call returns the same object, which exists for the whole run, so a caller can hold on to
// the reference and has nothing to release. The call does no work beyond that and can be repeated
// freely. Both the table and its rows are const: a command cannot be added or altered while the
// program runs, and a change has to be made in the array above.
const app_command_table& APP_command_table() { return table; }
