/*
 * Builds the panel editor's screen as one struct of widgets and runs it once per PANEL_update. The
 * widgets hold pointers to settings and to a few variables here, so a click or drag changes those
 * values directly during the draw. PANEL_update therefore loads the variables first, draws, and
 * then compares them with what they were to switch windows, keep settings consistent and write a
 * dataref. The screen is made on the first update and lives until PANEL_shutdown, after which a
 * further update would build it again.
 */
#include "panel_editor/zav_panel_main.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "hwr_settings.h"
#include "panel/inst_class.h"
#include "panel_editor/zav_panel_cmnds.h"
#include "panel_editor/zav_panel_containers.h"
#include "panel_editor/zav_panel_controls.h"
#include "panel_editor/zav_panel_drefs.h"
#include "panel_editor/zav_panel_editor.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_inst_list.h"
#include "panel_editor/zav_panel_inst_picker.h"
#include "panel_editor/zav_panel_inst_props.h"
#include "panel_editor/zav_panel_scrolling.h"
#include "panel_editor/zav_panel_table.h"
#include "panel_editor/zav_panel_window.h"
#include "shell/x_input.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

// The 2-d and 3-d buttons toggle these two. PANEL_update sets them from the current window before
// the draw, so a difference afterwards means that a button was pressed.
int is_2d = 0;
int is_3d = 0;
// Value under the animation slider: loaded from the edited instrument's dataref before the draw,
// and written back if the slider moved it.
float anim_ratio = 0.0f;

std::string tr(const char* s) { return UTL_translate_string(s, 0); }

// Ends its table's open cell edit when the panel changes under it.
class table_edit_commit : public pnl_notify {
 public:
  // Keeps a plain pointer and does not own the table. In screen each of these is declared after
  // its table, so it is destroyed before it.
  explicit table_edit_commit(pnl_table* t) : table(t) {}
  void notify(pnl_message_t m) override
  {
    // messages is empty until apply_layout fills it, and until then no message ends an edit.
    if (messages.count(m) != 0) table->kill_edit(1);
  }
  std::set<pnl_message_t> messages;
  pnl_table* table;
};

using side = pnl_packer::side_t;

// Every widget of the screen, in construction order; members are destroyed
// in the reverse order at exit.
struct screen {
  // Declaration order carries meaning twice. A parent has to come before its children, which
  // receive its address and register with it. The child numbers in apply_layout also count a
  // parent's children in this order, so moving or inserting a widget renumbers the ones after it.
  pnl_packer main_window{"", bkgnd_flood, nullptr};
  pnl_packer top_bar{"top_bar.png", bkgnd_frame, &main_window};
  // This toggle and the next one flip the same settings that main_split2 and main_split hold
  // pointers to. That shared setting is the whole connection between button and pane.
  pnl_toggle_button show_pick_inst_btn{&hwr_stg.show_pick_inst, tr("Instrument List      "), "left_tab.png", &top_bar,
                                       tr("Show or hide the list of all instruments you can add to your panel.")};
  pnl_toggle_button show_list_btn{&hwr_stg.show_inst_list, tr("          Hierarchy"), "right_tab.png", &top_bar,
                                  tr("Show or hide the list of instruments already in your panel.")};
  pnl_packer middle_top{"", bkgnd_horizontal, &top_bar};
  pnl_command_button save_btn{cmnd_save, "save.png", &middle_top, tr("Save aircraft.")};
  pnl_command_button import_btn{cmnd_import, "import.png", &middle_top, tr("Import a panel from another aircraft.")};
  pnl_command_button undo_btn{cmnd_undo, "undo.png", &middle_top, tr("Undo the last change.")};
  pnl_command_button redo_btn{cmnd_redo, "redo.png", &middle_top, tr("Redo the last change.")};
  pnl_command_button cut_btn{cmnd_cut, "cut.png", &middle_top, tr("Cut selected instruments.")};
  pnl_command_button copy_btn{cmnd_copy, "copy.png", &middle_top, tr("Copy selected instruments.")};
  pnl_command_button paste_btn{cmnd_paste, "paste.png", &middle_top, tr("Paste selected instruments.")};
  pnl_command_button duplicate_btn{cmnd_duplicate, "duplicate.png", &middle_top, tr("Duplicate selected instruments.")};
  pnl_command_button delete_btn{cmnd_pan_delete, "delete.png", &middle_top, tr("Delete selected instruments.")};
  pnl_command_button reload_btn{cmnd_loadtex, "reloadtex.png", &middle_top, tr("Reload instrument textures.")};
  pnl_toggle_button bkgnd_btn{&hwr_stg.show_panel, "", "background.png", &middle_top, tr("Show or hide panel background.")};
  pnl_toggle_button overlay_btn{&hwr_stg.show_inst_overlays, "", "overlays.png", &middle_top,
                                tr("Show or hide generic instrument moving parts.")};
  pnl_toggle_button animate_btn{&hwr_stg.animate_insts, "", "animation.png", &middle_top,
                                tr("Preview generic instrument animation.")};
  pnl_toggle_button errors_btn{&hwr_stg.show_errors, "", "error_checking.png", &middle_top,
                               tr("Show instruments with problems.")};
  pnl_toggle_button go_2d_btn{&is_2d, "", "2d.png", &middle_top, tr("Go to 2-d panel.")};
  pnl_toggle_button go_3d_btn{&is_3d, "", "3d.png", &middle_top, tr("Go to 3-d panel.")};

  pnl_packer bottom_bar{"bottom_bar.png", bkgnd_frame, &main_window};
  // The two flags pick the view: 0, 0 is the one-row bar, 1, 1 the key-frame table and 1, 0 the
  // property list. The three objects all follow the same sub-selected instrument.
  pnl_inst_props bottom_props{0, 0};
  pnl_spacer bot_space1{17, 0, &bottom_bar};
  pnl_slider opacity_slider{"opacity.png", &hwr_stg.opacity, 90, 0, &bottom_bar};
  pnl_spacer bot_space2{17, 0, &bottom_bar};
  pnl_checkbox select_all{"Apply To All", "option_button.png", &hwr_stg.apply_to_all, &bottom_bar,
                          tr("If you check this, changes you make will affect every selected instrument.")};
  pnl_label label_zoom{"", "", bkgnd_flood, &bottom_bar};
  pnl_packer fix_bottom_table{"", bkgnd_flood, &bottom_bar};
  // Packed at the bottom ahead of the table, so the table sits 3 units higher in the bar.
  pnl_spacer bot_hack{0, 3, &fix_bottom_table};
  pnl_table bottom_bar_table{&bottom_props, 18, &fix_bottom_table};
  table_edit_commit commit_bottom_bar{&bottom_bar_table};

  // The splitters form a tree. main_split holds main_split2 and right_split; main_split2 holds
  // left_split and the canvas. The right one takes key frames and hierarchy, the left one
  // properties and picker. The order in which the panes are declared further down decides which
  // side of a splitter they take.
  pnl_splitter_widget main_split{0, nullptr, &hwr_stg.show_inst_list, &hwr_stg.split_left, &main_window};
  pnl_splitter_widget main_split2{0, &hwr_stg.show_pick_inst, nullptr, &hwr_stg.split_right, &main_split};
  pnl_splitter_widget right_split{1, &hwr_stg.show_inst_prop, nullptr, &hwr_stg.split_rv, &main_split};
  pnl_splitter_widget left_split{1, nullptr, nullptr, &hwr_stg.split_lv, &main_split2};

  pnl_inst_props inst_kf{1, 1};
  pnl_packer inst_kf_stack{"", bkgnd_frame, &right_split};
  pnl_packer inst_kf_header{"header_section.png", bkgnd_horizontal, &inst_kf_stack};
  pnl_label inst_kf_label_b{"", "border_bottom.png", bkgnd_horizontal, &inst_kf_stack};
  pnl_packer inst_kf_label_bs{"bottom_bar_section.png", bkgnd_frame, &inst_kf_stack};
  pnl_label inst_kf_label_l{"", "border_left.png", bkgnd_vertical, &inst_kf_stack};
  pnl_label inst_kf_label{tr("Key Frames"), "", bkgnd_flood, &inst_kf_header};
  pnl_scroll_controller kf_scroll{0, 1, 0, "section_frame.png", &inst_kf_stack};
  // Scrolled widgets are attached to the controller's content area, not to the controller itself,
  // so the controller must already be constructed at this point.
  pnl_packer inst_kf_table_friends{"", bkgnd_flood, kf_scroll.get_content_area()};
  pnl_table kf_table{&inst_kf, 18, &inst_kf_table_friends};
  table_edit_commit commit_kf{&kf_table};
  pnl_label inst_kf_separator{"", "separator_hor.png", bkgnd_horizontal, &inst_kf_table_friends};
  // Table, separator and header are all packed to the bottom in that order, which stacks the
  // header above the table. The header also takes the table it belongs to.
  pnl_table_header kf_header{&inst_kf, &inst_kf_table_friends, &kf_table};
  pnl_label dataref_slider_label{"", "", bkgnd_flood, &inst_kf_label_bs};
  pnl_packer dataref_slider_area{"", bkgnd_flood, &inst_kf_label_bs};
  pnl_spacer dataref_slider_spa{17, 0, &dataref_slider_area};
  // Moves anim_ratio. Its limits are set anew on each update from the edited instrument's key
  // frames, so the full travel covers the range from the first input to the last.
  pnl_slider dataref_slider{"animation_slider.png", &anim_ratio, 140, 50, &dataref_slider_area};

  pnl_instrument_list inst_list;
  pnl_packer inst_list_stack{"", bkgnd_flood, &right_split};
  pnl_label inst_list_label_t{"", "top_bar_section.png", bkgnd_horizontal, &inst_list_stack};
  pnl_label inst_list_label_b{"", "border_bottom.png", bkgnd_horizontal, &inst_list_stack};
  pnl_packer inst_list_label_bs{"bottom_bar_section.png", bkgnd_horizontal, &inst_list_stack};
  pnl_label inst_list_label_l{"", "border_left.png", bkgnd_vertical, &inst_list_stack};
  pnl_spacer hier_sp_1a{18, 0, &inst_list_label_bs};
  pnl_command_button group_btn{cmnd_group, "group_small.png", &inst_list_label_bs, tr("Group selected instruments.")};
  pnl_spacer hier_sp21a{1, 0, &inst_list_label_bs};
  pnl_command_button ungroup_btn{cmnd_ungroup, "ungroup_small.png", &inst_list_label_bs, tr("Ungroup selected group.")};
  pnl_spacer hier_sp_1{18, 0, &inst_list_label_bs};
  pnl_command_button hier_dn_btn{cmnd_pan_move_fwd, "hierarchy_down.png", &inst_list_label_bs, tr("Move down in hierarchy.")};
  pnl_command_button hier_up_btn{cmnd_pan_move_bck, "hierarchy_up.png", &inst_list_label_bs, tr("Move up in hierarchy.")};
  pnl_scroll_controller scroll_inst_list{0, 1, 0, "section_frame.png", &inst_list_stack};
  pnl_table inst_list_table{&inst_list, 18, scroll_inst_list.get_content_area()};
  table_edit_commit commit_inst_list{&inst_list_table};

  pnl_inst_props inst_prop{1, 0};
  pnl_packer inst_prop_stack{"", bkgnd_frame, &left_split};
  pnl_packer inst_prop_header{"header_section.png", bkgnd_horizontal, &inst_prop_stack};
  pnl_label inst_prop_label_b{"", "border_bottom.png", bkgnd_horizontal, &inst_prop_stack};
  pnl_label inst_prop_label_l{"", "border_left.png", bkgnd_vertical, &inst_prop_stack};
  pnl_packer inst_prop_arrows{"", bkgnd_flood, &inst_prop_header};
  pnl_spacer inst_prop_arrow_spacer2{17, 0, &inst_prop_header};
  pnl_command_button seldref_sel_all{cmnd_select_dref, "select_all.png", &inst_prop_header,
                                     "Select all instruments that use this dataref."};
  pnl_label inst_prop_label{tr("Properties"), "", bkgnd_flood, &inst_prop_header};
  pnl_command_button inst_prop_prev_prop{cmnd_prev_props, "arrow_left.png", &inst_prop_arrows,
                                         tr("Edit previous instrument in the selection.")};
  pnl_command_button inst_prop_prev_next{cmnd_next_props, "arrow_right.png", &inst_prop_arrows,
                                         tr("Edit next instrument in the selection.")};
  pnl_spacer inst_prop_arrow_spacer{17, 0, &inst_prop_arrows};
  pnl_scroll_controller prop_scroll{0, 1, 0, "section_frame.png", &inst_prop_stack};
  pnl_packer inst_prop_table_friends{"", bkgnd_flood, prop_scroll.get_content_area()};
  pnl_table prop_table{&inst_prop, 18, &inst_prop_table_friends};
  table_edit_commit commit_props{&prop_table};
  pnl_label inst_prop_separator{"", "separator_hor.png", bkgnd_horizontal, &inst_prop_table_friends};
  pnl_table_header prop_header{&inst_prop, &inst_prop_table_friends, &prop_table};

  pnl_packer pick_instrument_stack{"", bkgnd_flood, &left_split};
  pnl_label pick_instrument_splitter_graphic1{"", "border_bottom.png", bkgnd_horizontal, &pick_instrument_stack};
  pnl_disclosure preview_text_disclosure{tr("Description"), "header_section_2.png", bkgnd_horizontal,
                                         &hwr_stg.show_inst_desc, &pick_instrument_stack};
  pnl_packer preview_text_section{"surface.png", bkgnd_frame, &preview_text_disclosure};
  pnl_picker_descrip pick_descrip{&preview_text_section};
  pnl_disclosure preview_img_dsclosure{tr("Preview"), "header_section_2.png", bkgnd_horizontal,
                                       &hwr_stg.show_inst_prev, &pick_instrument_stack};
  pnl_packer preview_img_section{"surface.png", bkgnd_frame, &preview_img_dsclosure};
  pnl_picker_preview pick_preview{&preview_img_section};
  pnl_picker_list pick_list;
  pnl_packer pick_table_section{"", bkgnd_flood, &pick_instrument_stack};
  pnl_label pick_table_label_t{"", "top_bar_section.png", bkgnd_horizontal, &pick_table_section};
  pnl_packer pick_table_header{"header_section.png", bkgnd_horizontal, &pick_table_section};
  pnl_label pick_table_label_s{"", "border_left.png", bkgnd_vertical, &pick_table_section};
  pnl_packer inst_pick_tabs{"", bkgnd_flood, &pick_table_header};
  // Both tabs are bound to show_generics, this one for the value 0 and the next for 1, so choosing
  // one deselects the other. Either sends pnl_msg_picker_mode_changed.
  pnl_tab_button pick_prop_tab{"All", "left_section_tab.png", &hwr_stg.show_generics, 0, pnl_msg_picker_mode_changed,
                               &inst_pick_tabs, tr("Show a list of all of the instruments you can add.")};
  pnl_tab_button pick_keyf_tab{"Generic", "right_section_tab", &hwr_stg.show_generics, 1, pnl_msg_picker_mode_changed,
                               &inst_pick_tabs,
                               tr("Show a list of generic instruments.  These are basic instruments that you can customize.")};
  pnl_scroll_controller pick_table_scroll{0, 1, 0, "section_frame.png", &pick_table_section};
  pnl_table pick_table{&pick_list, 18, pick_table_scroll.get_content_area()};

  pnl_scroll_controller scroll_panel{0, 0, 1, "background_frame.png", &main_split2};
  pnl_panel_editor editor{scroll_panel.get_content_area()};
  // Declared last, so it is destroyed first, while the main_window it points to still exists.
  pnl_root root{&main_window};

  // The settings that may be applied again on every call.
  void apply_layout()
  {
    struct pack {
      pnl_packer& p;
      int index;
      side s;
    };
    // Gives the side on which each child is packed, by parent and child number. A last child
    // without an entry, such as number 2 of main_window (main_split) or the scroll controllers in
    // their stacks, keeps the packer's default. The numbers must be brought up to date when a
    // widget is added to one of these parents.
    const pack sides[] = {
        {top_bar, 0, side::side_left},          {top_bar, 1, side::side_right},
        {top_bar, 2, side::side_center},        {main_window, 0, side::side_top},
        {bottom_bar, 0, side::side_right},      {bottom_bar, 1, side::side_right},
        {bottom_bar, 2, side::side_right},      {bottom_bar, 3, side::side_right},
        {bottom_bar, 4, side::side_left},       {bottom_bar, 5, side::side_left},
        {fix_bottom_table, 0, side::side_bottom}, {fix_bottom_table, 1, side::side_bottom},
        {main_window, 1, side::side_bottom},    {inst_kf_stack, 0, side::side_top},
        {inst_kf_stack, 1, side::side_bottom},  {inst_kf_stack, 2, side::side_bottom},
        {inst_kf_stack, 3, side::side_left},    {inst_kf_header, 0, side::side_center},
        {inst_kf_table_friends, 0, side::side_bottom}, {inst_kf_table_friends, 1, side::side_bottom},
        {inst_kf_table_friends, 2, side::side_bottom}, {inst_kf_label_bs, 0, side::side_top},
        {inst_kf_label_bs, 1, side::side_top},  {dataref_slider_area, 0, side::side_left},
        {inst_list_stack, 0, side::side_top},   {inst_list_stack, 1, side::side_bottom},
        {inst_list_stack, 2, side::side_bottom}, {inst_list_stack, 3, side::side_left},
        {inst_list_label_bs, 0, side::side_left}, {inst_list_label_bs, 1, side::side_left},
        {inst_list_label_bs, 2, side::side_left}, {inst_list_label_bs, 3, side::side_left},
        {inst_list_label_bs, 4, side::side_right}, {inst_list_label_bs, 5, side::side_right},
        {inst_list_label_bs, 6, side::side_right}, {inst_prop_stack, 0, side::side_top},
        {inst_prop_stack, 1, side::side_bottom}, {inst_prop_stack, 2, side::side_left},
        {inst_prop_header, 0, side::side_right}, {inst_prop_header, 1, side::side_left},
        {inst_prop_header, 2, side::side_left}, {inst_prop_header, 3, side::side_center},
        {inst_prop_arrows, 0, side::side_left}, {inst_prop_arrows, 1, side::side_left},
        {inst_prop_arrows, 2, side::side_left}, {inst_prop_table_friends, 0, side::side_bottom},
        {inst_prop_table_friends, 1, side::side_bottom}, {inst_prop_table_friends, 2, side::side_bottom},
        {pick_instrument_stack, 0, side::side_bottom}, {pick_instrument_stack, 1, side::side_bottom},
        {pick_instrument_stack, 2, side::side_bottom}, {pick_table_section, 0, side::side_top},
        {pick_table_section, 1, side::side_top}, {pick_table_section, 2, side::side_left},
        {pick_table_header, 0, side::side_center}, {inst_pick_tabs, 0, side::side_left},
        {inst_pick_tabs, 1, side::side_left},
    };
    for (const pack& p : sides) p.p.set_pack_position(p.index, p.s);
    // middle_top has sixteen children, save_btn to go_3d_btn. A button added or removed there
    // needs this count changed too.
    for (int i = 0; i < 16; ++i) middle_top.set_pack_position(i, side::side_left);
    // set_nth_cell looks up the sub-selected instrument at the moment it stores. An edit left open
    // while the sub-selection moves would land in another record, so the three property tables
    // listen for that message as well.
    commit_bottom_bar.messages = {pnl_msg_insts_changing, pnl_msg_subsel_changed};
    commit_kf.messages = {pnl_msg_insts_changing, pnl_msg_subsel_changed};
    commit_inst_list.messages = {pnl_msg_insts_changing};
    commit_props.messages = {pnl_msg_insts_changing, pnl_msg_subsel_changed};
    pick_table.set_column_width(0, 50, 1);
    // A minimum width and a share of the spare width for each column. The shares add up to 1, here
    // all in the last column.
    const float list_cols[4][2] = {{20, 0}, {20, 0}, {20, 0}, {50, 1}};
    for (int c = 0; c < 4; ++c) inst_list_table.set_column_width(c, list_cols[c][0], list_cols[c][1]);
    prop_table.set_column_width(0, 90, 0);
    prop_table.set_column_width(1, 20, 1);
    // Buttons and numbers keep their 20 units, while input, output and curve divide the spare
    // width as 0.4, 0.4 and 0.2. The seven entries match the column count of the key-frame view.
    const float kf_cols[7][2] = {{20, 0}, {10, 0.4f}, {10, 0.4f}, {10, 0.2f}, {20, 0}, {20, 0}, {20, 0}};
    for (int c = 0; c < 7; ++c) kf_table.set_column_width(c, kf_cols[c][0], kf_cols[c][1]);
    // Label and value widths for name, x, y, size and co-pilot flag, matching the ten columns of
    // the bar view. They add up to 480 and do not stretch.
    const float bar_cols[10] = {40, 140, 20, 60, 20, 60, 35, 35, 50, 20};
    for (int c = 0; c < 10; ++c) bottom_bar_table.set_column_width(c, bar_cols[c], 0);
    const float w = pnl_window_width();
    // The limits depend on the window width, so they are renewed on every update to follow a
    // resize. At a width of 1000 a side pane may grow to 490, so both at their widest still leave
    // 20 for the canvas.
    main_split.set_limits(0, 99999, 150, w * 0.5f - 10);
    main_split2.set_limits(150, w * 0.5f - 10, 0, 99999);
    right_split.set_limits(7, 99999, 150, 99999);
    left_split.set_limits(7, 99999, 7, 99999);
  }
};

// Holds null before the first PANEL_update and after PANEL_shutdown. Being a function static, it
// is first constructed when asked for, not during start-up.
std::unique_ptr<screen>& the_screen()
{
  static std::unique_ptr<screen> s;
  return s;
}

// True when the sub-selection is a real record with a dataref to animate. It is asked again after
// the draw, because a click may have deleted the instrument or picked another.
bool has_preview_source()
{
  const int e = g_panel_subsel;
  return pnl_num_records() > 0 && e >= 0 && e < pnl_num_records() && pnl_records()[e].dataref_use[0] != 0;
}

}  // namespace

void PANEL_shutdown()
{
  // The widgets go first, as they may still use the shared images and resources that the next
  // calls release.
  the_screen().reset();
  pnl_release_picker();
  pnl_release_resources();
  pnl_reset_popup_focus();
  // The instruments' own images go with the rest of the panel's textures.
  inst.ins_temp.clear();
  inst.ins_smooth.clear();
  // Comes last, so that the textures let go above already count as unused.
  tman.purge_unused_texes();
}

// Null while there is no screen, so callers have to test the result before they pass on input.
pnl_root* PANEL_root() { return the_screen() ? &the_screen()->root : nullptr; }

// One pass of the editor: load state, build the screen if needed, lay out, draw, then act on what
// the widgets changed. The old values must be taken before draw_loop and compared after it.
void PANEL_update()
{
  hwr_stg.show_hotspots = has_capslock();
  is_3d = wins.cur_win == pnl_window_3d ? 1 : 0;
  is_2d = wins.cur_win == pnl_window_2d ? 1 : 0;
  const int old_animate = hwr_stg.animate_insts, old_overlays = hwr_stg.show_inst_overlays;
  // Forced on at each update, so the key-frame pane, whose splitter is bound to this setting,
  // cannot stay hidden.
  hwr_stg.show_inst_prop = 1;

  anim_ratio = has_preview_source() ? zav_get_dref_from(pnl_records()[g_panel_subsel].dataref_use) : 0.0f;
  // Kept for the comparison after the draw, so that a dataref is written when the slider changed
  // the value and not merely because it was read.
  const float read_ratio = anim_ratio;
  // A click during the draw can move the sub-selection. Without this copy the value read from one
  // instrument could be written to another one's dataref.
  const int read_subsel = g_panel_subsel;
  std::unique_ptr<screen>& s = the_screen();
  if (!s) s = std::make_unique<screen>();
  pnl_refresh_panel_background();
  // Runs on every update, not just the first, because the splitter limits follow the window size.
  s->apply_layout();
  if (has_preview_source()) {
    const veh_panl_class& r = pnl_records()[g_panel_subsel];
    // At least 1, so that n - 1 is a valid index even for an instrument with no key frames; both
    // limits are then kf_input[0]. With 4 key frames the slider runs from kf_input[0] to
    // kf_input[3].
    const int n = std::clamp(r.kf_count, 1, panl_key_frames);
    s->dataref_slider.set_limits(r.kf_input[0], r.kf_input[n - 1]);
    s->dataref_slider_label.set_label(r.dataref_use);
  } else {
    // Without a source the slider gets an empty range, and the dataref of the previous instrument
    // is no longer named.
    s->dataref_slider.set_limits(0, 0);
    s->dataref_slider_label.set_label("");
  }
  char zoom_text[64];
  // A zoom of 1.25 reads as 125%; fractions of a percent are cut off. A long translation is
  // shortened to fit the buffer.
  std::snprintf(zoom_text, sizeof zoom_text, "   %s %3d%%   ", tr("Zoom:").c_str(),
                static_cast<int>(s->scroll_panel.get_content_area()->get_zoom() * 100.0f));
  s->label_zoom.set_label(zoom_text);

  // The widgets get the window without the band that the menu takes up.
  const float rect[4] = {0, 0, pnl_window_width(), pnl_window_height() - pnl_menu_band};
  s->root.set_hierarchy(&s->main_window, rect);
  s->root.draw_loop();

  // The flag was 0 if another window was current, so 1 here means that the button was pressed in
  // this draw. From the 3-d window, pressing 2-d leaves is_3d at 1, but the window test fails and
  // the second branch runs. Both flags are set afresh on the next update.
  if (is_3d && wins.cur_win != pnl_window_3d) {
    wins.start_win(pnl_window_3d);
    pnl_load_panel_background();
  } else if (is_2d && wins.cur_win != pnl_window_2d) {
    wins.start_win(pnl_window_2d);
    pnl_load_panel_background();
  }
  // Animation needs the moving parts to be visible, so turning it on also turns the overlays on,
  // and turning the overlays off also stops the animation. The old values tell which of the two
  // was just clicked.
  if (hwr_stg.animate_insts != old_animate && hwr_stg.animate_insts)
    hwr_stg.show_inst_overlays = 1;
  else if (hwr_stg.show_inst_overlays != old_overlays && !hwr_stg.show_inst_overlays)
    hwr_stg.animate_insts = 0;

  // A preview value goes only to the instrument it was read from.
  if (g_panel_subsel == read_subsel && !(anim_ratio == read_ratio) && has_preview_source())
    zav_set_dref_to(pnl_records()[g_panel_subsel].dataref_use, anim_ratio);
}
