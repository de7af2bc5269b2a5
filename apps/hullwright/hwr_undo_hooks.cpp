// What an undo record holds for each window: the panel windows snapshot the
// panel, the body windows the node grid of the body shown, every other
// window the design's plain values, which its parameter screens edit.
#include <cstddef>
#include <utility>

#include "hwr_undo.h"
#include "panel_editor/zav_panel_cmnds.h"
#include "shell/alerts.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// One pointer shared by the setter and both undo calls. The function returns a reference, so
// HWR_set_undo_body assigns through it; it stays null until then.
veh_part_class*& undo_body()
{
  static veh_part_class* body = nullptr;
  return body;
}

bool panel_window() { return wins.cur_win == 602 || wins.cur_win == 603; }
bool body_window()
{
  const int w = wins.cur_win;
  // With no body set, these windows fall through to the plain branch, so the dereferences of
  // undo_body() below never meet null.
  return (w == 612 || w == 613 || w == 615 || w == 616 || w == 909) && undo_body() != nullptr;
}

void save_body(const veh_part_class& b, xundo_t& r)
{
  r.body_s_dim = b.s_dim;
  r.body_r_dim = b.r_dim;
  const auto n = static_cast<std::size_t>(b.s_dim * b.r_dim);
  r.body_X.resize(n);
  r.body_Y.resize(n);
  r.body_Z.resize(n);
  r.body_l.resize(n);
  for (int s = 0; s < b.s_dim; ++s)
    for (int p = 0; p < b.r_dim; ++p) {
      // Sections lie one after another: with r_dim 18, point 3 of section 2 goes to 2 * 18 + 3 =
      // 39. restore_body reads back by the same formula.
      const auto i = static_cast<std::size_t>(s * b.r_dim + p);
      r.body_X[i] = b.geo_xyz[s][p][0];
      r.body_Y[i] = b.geo_xyz[s][p][1];
      r.body_Z[i] = b.geo_xyz[s][p][2];
      r.body_l[i] = b.locked[s][p];
    }
}

void restore_body(veh_part_class& b, const xundo_t& r)
{
  const auto n = static_cast<std::size_t>(r.body_s_dim * r.body_r_dim);
  const char* wrong = r.body_X.size() != n ? "body_X"
                      : r.body_Y.size() != n ? "body_Y"
                      : r.body_Z.size() != n ? "body_Z"
                      : r.body_l.size() != n ? "body_l"
                                             : nullptr;
  // The length test alone would let two negative sizes through, since -2 * -3 gives 6, so each
  // size is also held to its own range.
  const bool fits = r.body_s_dim >= 0 && r.body_s_dim <= part_sections && r.body_r_dim >= 0 &&
                    r.body_r_dim <= part_points;
  // A record of another kind whose sizes are both 0 matches its empty arrays, and only the kind
  // test stops it. All tests come before the first write, so a refused record leaves the body
  // untouched.
  if (wrong != nullptr || !fits || r.kind != xundo_body) {
    MACIBM_alert(0, "This undo step does not belong to this body, so I left the body as it is.",
                 "Expected last cmd to be a body cmd, but it was not.", wrong != nullptr ? wrong : "", "", t_warn);
    return;
  }
  b.s_dim = r.body_s_dim;
  b.r_dim = r.body_r_dim;
  for (int s = 0; s < b.s_dim; ++s)
    for (int p = 0; p < b.r_dim; ++p) {
      const auto i = static_cast<std::size_t>(s * b.r_dim + p);
      b.geo_xyz[s][p][0] = r.body_X[i];
      b.geo_xyz[s][p][1] = r.body_Y[i];
      b.geo_xyz[s][p][2] = r.body_Z[i];
      b.locked[s][p] = r.body_l[i];
    }
}

}  // namespace

// Only the pointer is kept, so the body must stay alive while it is set here.
void HWR_set_undo_body(veh_part_class* body) { undo_body() = body; }

void APP_saveundo(xundo_t* record)
{
  xundo_t& r = *record;
  r.panel_insts.clear();
  r.body_X.clear();
  r.body_Y.clear();
  r.body_Z.clear();
  r.body_l.clear();
  if (veh.empty()) return;
  veh_class& design = veh[0];
  if (panel_window()) {
    // The panel editor's own state: its records, selection and window.
    panel_undo_state state;
    panel_saveundo(state);
    r.kind = xundo_panel;
    r.panel_insts = std::move(state.panel_records);
    r.panel_sel = std::move(state.panel_selection);
    r.panel_inst_3d = state.panel_2d_count;
    r.panel_window = state.window;
  } else if (body_window()) {
    r.kind = xundo_body;
    save_body(*undo_body(), r);
  } else {
    r.kind = xundo_plain;
    r.plain = design;
  }
}

// The window open now picks the branch, not the record's kind; a record of another kind changes
// nothing.
void APP_restoreundo(xundo_t* record)
{
  const xundo_t& r = *record;
  if (veh.empty()) return;
  veh_class& design = veh[0];
  if (panel_window()) {
    if (r.kind != xundo_panel) return;
    panel_undo_state state;
    state.window = r.panel_window;
    state.panel_records = r.panel_insts;
    state.panel_selection = r.panel_sel;
    state.panel_2d_count = r.panel_inst_3d;
    panel_restoreundo(state);
  } else if (body_window()) {
    restore_body(*undo_body(), r);
  } else if (r.kind == xundo_plain) {
    // The cast limits the assignment to the veh_plain_block part, so the design's other members
    // keep their current values.
    static_cast<veh_plain_block&>(design) = r.plain;
  }
}
