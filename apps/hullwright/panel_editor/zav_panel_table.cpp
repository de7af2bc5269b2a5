/*
 * Draws a table of typed cells supplied by a pnl_table_content and edits them through one shared
 * text field and one shared popup list. Drawing stores last_bounds and rebuilds the column edges,
 * which hit testing, popup placement and the edit engine's callbacks then rely on. Keystrokes for
 * an open edit are collected and handled while its cell is drawn. Typed text, popup picks and
 * toggles go back the same way: the cell is read from the content, changed, and passed to
 * set_nth_cell. The header takes its column edges from the table, so it follows whatever the table
 * last computed.
 */
#include "panel_editor/zav_panel_table.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ogl/gl_state.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "panel_editor/zav_panel_resources.h"
#include "panel_editor/zav_panel_window.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "ui/focus_ring.h"
#include "utl/clipboard.h"
#include "world/colr.h"

namespace {

// Blank strip at the top and bottom of a popup. The literals 12 and 24 (twice 12) in the popup
// sizing and drawing code must change with it.
constexpr float k_popup_margin = 12.0f;
constexpr float k_drag_threshold = 5.0f;
constexpr int k_accept_keys = 0x3ff;
constexpr int k_flag_shift = 1, k_flag_control = 4, k_flag_release = 16;
constexpr int k_vk_c = 67, k_vk_v = 86, k_vk_x = 88;
constexpr int k_edit_text_slot = 54, k_edit_selection_slot = 8;

// The platform clipboard of this program stores nothing, so text cut or
// copied from a cell is kept here too, and a cut loses nothing.
std::string& s_text_clipboard()
{
  static std::string text;
  return text;
}

void put_on_clipboard(const std::string& text)
{
  s_text_clipboard() = text;
  UTL_SetTextToClipboard(text);
}

// Always returns true: when the platform gives nothing, the text comes from the local copy, which
// is empty until something has been cut or copied.
bool take_from_clipboard(std::string& text)
{
  if (UTL_GetTextFromClipboard(text)) return true;
  text = s_text_clipboard();
  return true;
}

// Rectangles here are left, bottom, right, top, while OGL_scissors takes an origin and a size.
void scissor(const float* r) { OGL_scissors(r[0], r[1], r[2] - r[0], r[3] - r[1]); }

// All four edges count as inside, so a point on the border of two cells is inside both.
bool inside_closed(const float* r, float x, float y) { return x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]; }

// Writes one code point as UTF-8 and returns the byte count; out needs room for 4 bytes. Negative
// values and values above 0x10FFFF give 0 and write nothing. For example 0xE9 becomes 0xC3 0xA9
// and returns 2.
int utf8_encode(int c, char* out)
{
  if (c < 0) return 0;
  if (c <= 0x7F) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c <= 0x7FF) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c <= 0xFFFF) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  if (c <= 0x10FFFF) {
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
  }
  return 0;
}

// Splits at each dash and keeps empty pieces, so "A--B" gives three items. Empty text gives one
// empty item, so the result has at least one entry.
std::vector<std::string> split_items(const std::string& text)
{
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (true) {
    const auto dash = text.find('-', start);
    out.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  return out;
}

float widest(const std::vector<std::string>& items)
{
  float w = 10.0f;
  for (const std::string& s : items) w = std::max(w, OGL_measure_string(s));
  return w;
}

// ---- the edit engine's view of the table's one edit field

pnl_table* owner(OGLE_Rec* r) { return static_cast<pnl_table*>(OGLE_GetRef(r)); }

// Works from last_bounds, edit_col and edit_row, so these must be current before the engine is
// called. With a table bottom of 100, rows 20 high and edit_row 2, the field runs from 140 to 157.
// The left side includes edit_indent so the field starts after any indent and triangle.
void cb_visible(OGLE_Rec* rec, OGLE_Rect* b)
{
  pnl_table* t = owner(rec);
  b->left = t->last_bounds[0] + t->get_column_left(t->edit_col) + t->edit_indent + 3;
  b->bottom = t->last_bounds[1] + t->edit_row * t->row_height;
  b->right = t->last_bounds[0] + t->get_column_right(t->edit_col) - 4;
  b->top = t->last_bounds[1] + (t->edit_row + 1) * t->row_height - 3;
}
// The text area starts at the visible left edge moved back by the scroll. It is 10000 wide so that
// long text runs on in one line instead of wrapping at the cell edge.
void cb_logical(OGLE_Rec* rec, OGLE_Rect* b)
{
  cb_visible(rec, b);
  b->left -= owner(rec)->edit_scroll;
  b->right = b->left + 10000.0f;
}
// A row has a fixed height, so the text height the engine reports is ignored.
void cb_height(OGLE_Rec*, float) {}
// Just the horizontal offset is kept, as the field is one line high.
void cb_scroll(OGLE_Rec* rec, float h, float) { owner(rec)->edit_scroll = h; }
// Both pointers look into edit_text and go stale as soon as that string changes.
void cb_text(OGLE_Rec* rec, const char** b, const char** e)
{
  const std::string& s = owner(rec)->edit_text;
  *b = s.data();
  *e = s.data() + s.size();
}
// Offsets are bytes. Start is clamped first and end is then held at or after it, so on a 5 byte
// text the range 3 to 99 becomes 3 to 5. A null nb deletes the range.
void cb_replace(OGLE_Rec* rec, int start, int end, const char* nb, const char* ne)
{
  std::string& s = owner(rec)->edit_text;
  start = std::clamp(start, 0, static_cast<int>(s.size()));
  end = std::clamp(end, start, static_cast<int>(s.size()));
  s.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), nb != nullptr ? std::string(nb, ne) : std::string());
}
float cb_line_height(OGLE_Rec*) { return 12.0f; }
float cb_measure(OGLE_Rec*, const char* b, const char* e)
{
  return OGL_measure_range(reinterpret_cast<const unsigned char*>(b), reinterpret_cast<const unsigned char*>(e));
}
// The fit functions return pointers, while the engine wants byte counts: this one counts from the
// front of the range, cb_fit_rev from its back.
int cb_fit_fwd(OGLE_Rec*, const char* b, const char* e, float w)
{
  const auto* ub = reinterpret_cast<const unsigned char*>(b);
  return static_cast<int>(OGL_fit_forward(ub, reinterpret_cast<const unsigned char*>(e), w) - ub);
}
int cb_fit_rev(OGLE_Rec*, const char* b, const char* e, float w)
{
  const auto* ue = reinterpret_cast<const unsigned char*>(e);
  return static_cast<int>(ue - OGL_fit_reverse(reinterpret_cast<const unsigned char*>(b), ue, w));
}
void cb_draw_string(OGLE_Rec*, const char* b, const char* e, float x, float y)
{
  OGL_string(k_edit_text_slot, x, y + 3, std::string(b, e), 0, charset_prop, just_left);
}
void cb_draw_selection(OGLE_Rec*, const OGLE_Rect* r)
{
  OGL_setstate(1, 0, 1, 1, 1, 1);
  // An empty selection is the caret, drawn as a line whose alpha follows the pulse but stays at
  // 0.6 or more, so it does not fade out. The half unit puts the line on pixel centres.
  if (r->right == r->left) {
    const float* c = colr.slots[k_edit_text_slot];
    glColor4f(c[0], c[1], c[2], std::clamp(colr.pulse, 0.6f, 1.0f));
    glBegin(GL_LINES);
    glVertex2f(r->left + 0.5f, r->bottom);
    glVertex2f(r->left + 0.5f, r->top);
    glEnd();
    return;
  }
  colr.set_index(k_edit_selection_slot, 1.0f);
  glRectf(r->left, r->bottom, r->right, r->top);
}
// Skips leading blanks and then the word, so the result is the end of the next word, or e when
// there is none.
const char* cb_word_break(OGLE_Rec*, const char* p, const char* e)
{
  while (p < e && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  while (p < e && !(*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  return p;
}
// UTF-8 bytes after the first of a character have the form 10xxxxxx. The stepping callbacks below
// use this to avoid stopping inside a character.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// Backs up to the start of the character if p is inside one, then moves to the next start. At the
// end of the text p comes back unchanged; the p < end tests come before each read.
const char* cb_next(OGLE_Rec* rec, const char* p)
{
  const std::string& s = owner(rec)->edit_text;
  const char* begin = s.data();
  const char* end = s.data() + s.size();
  while (p > begin && p < end && continuation(*p)) --p;
  if (p < end) ++p;
  while (p < end && continuation(*p)) ++p;
  return p;
}
// Steps over one whole character: in a text of the bytes C3 A9, offset 0 goes to 2. At or past the
// end it returns off + 1, an offset outside the text.
int cb_next_pos(OGLE_Rec* rec, int off)
{
  const std::string& s = owner(rec)->edit_text;
  if (off >= static_cast<int>(s.size())) return off + 1;
  ++off;
  while (off < static_cast<int>(s.size()) && continuation(s[off])) ++off;
  return off;
}
// Mirror of cb_next_pos: from 2 in the bytes C3 A9 it returns 0, and at the start it returns -1,
// outside the text.
int cb_prev_pos(OGLE_Rec* rec, int off)
{
  const std::string& s = owner(rec)->edit_text;
  if (off <= 0) return -1;
  --off;
  while (off > 0 && off < static_cast<int>(s.size()) && continuation(s[off])) --off;
  return off;
}

// Filled by position, so the order must match the members of OGLE_Callbacks. It has static
// lifetime because each table gives the engine its address.
const OGLE_Callbacks k_callbacks = {cb_visible, cb_logical,    cb_height,         cb_scroll,     cb_text,
                                    cb_replace, cb_line_height, cb_measure,       cb_fit_fwd,    cb_fit_rev,
                                    cb_draw_string, cb_draw_selection, cb_word_break, cb_next, cb_next_pos,
                                    cb_prev_pos};

// The kinds that open the text field; tab_navigate stops at these and passes over the rest.
bool is_text_kind(int t) { return t == cell_text || t == cell_int || t == cell_float || t == cell_text_filtered; }

}  // namespace

pnl_table::pnl_table(pnl_table_content* c, float rh, pnl_widget* p) : pnl_child_widget(p), row_height(rh), content(c)
{
  // The engine keeps this pointer for the callbacks, so a table must stay at one address while the
  // record exists.
  edit = OGLE_Create(&k_callbacks, this);
}

pnl_table::~pnl_table() { OGLE_Destroy(edit); }

// Built from the low 31 bits of the address; setting the lowest bit keeps the id from being 0. It
// stays the same for the table's whole life, which handle_keys needs to pick out its own keys.
int pnl_table::focus_id() const { return static_cast<int>(reinterpret_cast<std::uintptr_t>(this) & 0x7FFFFFFF) | 1; }

// Columns have to be added in order from 0: an index equal to the count appends, a larger or
// negative one is ignored. For a new column col_right holds the bare width until rebuild_columns
// turns it into a running edge.
void pnl_table::set_column_width(int col, float width, float stretch)
{
  if (col == static_cast<int>(col_width.size())) {
    col_width.push_back(width);
    col_stretch.push_back(stretch);
    col_right.push_back(width);
  } else if (col >= 0 && col < static_cast<int>(col_width.size())) {
    col_width[col] = width;
    col_stretch[col] = stretch;
  }
}

// Shares the space left over by the fixed widths according to each stretch. Widths 100 and 50 with
// stretches 0 and 1 in a table 200 wide leave 50 spare, giving edges 100 and 200. The edges fill
// the width exactly when the stretches sum to 1; a negative spare shrinks the columns instead.
void pnl_table::rebuild_columns(float width)
{
  float fixed = 0.0f;
  for (float w : col_width) fixed += w;
  const float spare = width - fixed;
  float edge = 0.0f;
  col_right.resize(col_width.size());
  for (size_t i = 0; i < col_width.size(); ++i) {
    edge += col_width[i] + spare * col_stretch[i];
    col_right[i] = edge;
  }
}

float pnl_table::get_column_left(int col) const { return col <= 0 ? 0.0f : get_column_right(col - 1); }

// Past the last known column, further ones repeat its width: with edges 50 and 120, column 2 ends
// at 190. With no edges at all each column counts as 10 wide.
float pnl_table::get_column_right(int col) const
{
  const int n = static_cast<int>(col_right.size());
  if (n == 0) return col * 10.0f;
  if (col < n) return col_right[col];
  const float last_w = col_right[n - 1] - (n > 1 ? col_right[n - 2] : 0.0f);
  return col_right[n - 1] + (col - n + 1) * last_w;
}

// Takes x relative to the table's left edge. With edges 50 and 120, x = 70 gives column 1. The
// result can equal the number of columns, one past the last, so callers clamp it before using it
// as an index.
int pnl_table::find_column(float x) const
{
  const int n = static_cast<int>(col_right.size());
  int answer;
  auto it = std::lower_bound(col_right.begin(), col_right.end(), x);
  if (it != col_right.end()) {
    answer = static_cast<int>(it - col_right.begin());
    // A point exactly on an edge belongs to the column on its right: x = 50 gives column 1.
    if (*it == x) ++answer;
  } else {
    const float last_w = std::trunc(col_right[n - 1] - (n > 1 ? col_right[n - 2] : 0.0f));
    answer = n + (last_w > 0 ? static_cast<int>((x - col_right[n - 1]) / last_w) : 0);
  }
  return std::clamp(answer, 0, content->get_num_columns());
}

// Text shown in a cell and loaded into the edit field. Kinds not handled here, such as toggles,
// give an empty string.
std::string pnl_table::format_content(const pnl_cell_content& c)
{
  char fmt[32], out[256];
  switch (c.cell_type) {
    case cell_text:
    case cell_text_filtered: return c.text;
    case cell_int:
      std::snprintf(fmt, sizeof fmt, "%%%dd", c.digits);
      std::snprintf(out, sizeof out, fmt, c.int_value);
      return out;
    case cell_float:
      // The format string is built first: digits 5 and decimals 2 give "%5.2f", so 3.14159 prints
      // as " 3.14".
      std::snprintf(fmt, sizeof fmt, "%%%d.%df", c.digits, c.decimals);
      std::snprintf(out, sizeof out, fmt, static_cast<double>(c.float_value));
      return out;
    case cell_enum: {
      // Drops one item per step, so "Low-Mid-High" with value 1 gives "Mid". A value past the end
      // stays on the last item, a negative one on the first.
      std::string rest = c.text;
      for (int i = 0; i < c.int_value; ++i) {
        const auto dash = rest.find('-');
        if (dash == std::string::npos) break;
        rest.erase(0, dash + 1);
      }
      return rest.substr(0, rest.find('-'));
    }
    default: return std::string();
  }
}

void pnl_table::minimum_size(float& w, float& h)
{
  w = pnl_window_width();
  h = content->get_num_rows() * row_height;
}

// Window coordinates with y going up, so row 0 is the bottom row. Needs last_bounds and the column
// edges from a draw.
void pnl_table::cell_rect(int col, int row, float* r) const
{
  r[0] = last_bounds[0] + get_column_left(col);
  r[2] = last_bounds[0] + get_column_right(col);
  r[1] = last_bounds[1] + row * row_height;
  r[3] = r[1] + row_height;
}

// Number of whole rows between the margins: a popup 124 high with rows of 20 shows (124 - 24) / 20
// = 5. A popup too small for its margins gives 0.
int pnl_table::popup_lines() const
{
  return std::max(0, static_cast<int>((popup_bounds[3] - popup_bounds[1] - 2 * k_popup_margin) / row_height));
}

void pnl_table::draw(const float* b, const float* clip)
{
  // Stored before anything else, since cell_rect and the edit callbacks read last_bounds rather
  // than the argument.
  std::copy(b, b + 4, last_bounds);
  rebuild_columns(b[2] - b[0]);
  if (popup_open && inside_closed(popup_bounds, mnw.mouse_x, mnw.mouse_y)) {
    const int items = static_cast<int>(popup_items.size()), lines = popup_lines();
    // Resting the mouse within 24 of the bottom or top edge scrolls one item per draw. The test
    // also keeps items - lines positive, which std::clamp needs as its upper limit.
    if (items > lines) {
      if (mnw.mouse_y < popup_bounds[1] + 24) popup_scroll = std::clamp(popup_scroll - 1, 0, items - lines);
      if (mnw.mouse_y > popup_bounds[3] - 24) popup_scroll = std::clamp(popup_scroll + 1, 0, items - lines);
    }
  }
  scissor(clip);
  const int cols = content->get_num_columns(), rows = content->get_num_rows();
  if (cols > 0 && rows > 0) {
    // Just the cells that touch the clip area are fetched and drawn, so the cost follows the
    // visible part and not the table size.
    const int c0 = std::clamp(find_column(clip[0] - b[0]), 0, cols - 1);
    const int c1 = std::clamp(find_column(clip[2] - b[0]), 0, cols - 1);
    const int r0 = std::clamp(std::clamp(static_cast<int>((clip[1] - b[1]) / row_height), 0, rows), 0, rows - 1);
    const int r1 = std::clamp(std::clamp(static_cast<int>((clip[3] - b[1]) / row_height), 0, rows), 0, rows - 1);
    // One object serves all cells. draw_cell clears its text and help; the other fields keep the
    // previous cell's values until get_nth_cell sets them.
    pnl_cell_content cell;
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) draw_cell(c, r, clip, cell);
    // draw_cell narrows the scissor to single cells, so it is widened again before the drop line,
    // which crosses the whole table.
    scissor(clip);
    if (drop_gap >= 0) {
      OGL_setstate(1, 0, 1, 0, 1, 1);
      glColor3f(1, 1, 1);
      const float y = b[1] + drop_gap * row_height;
      glRectf(b[0], y, b[2], y + 2);
    }
  }
  // Drawn last so that it covers the cells.
  if (popup_open) draw_popup();
}

void pnl_table::draw_cell(int col, int row, const float* clip, pnl_cell_content& cell)
{
  float r[4];
  cell_rect(col, row, r);
  // The cell cut down to the clip area. It limits both drawing and the help text, so the hidden
  // part of a half scrolled cell does not react to the mouse.
  float cc[4] = {std::max(r[0], clip[0]), std::max(r[1], clip[1]), std::min(r[2], clip[2]), std::min(r[3], clip[3])};
  scissor(cc);
  cell.text.clear();
  cell.help.clear();
  content->get_nth_cell(col, row, cell);
  if (inside_closed(cc, mnw.mouse_x, mnw.mouse_y) && !cell.help.empty()) help.text = cell.help;
  if (cell.is_selected) pnl_color_rect(pnl_col_select, r[0], r[1], r[2], r[3]);
  pnl_set_color(cell.is_selected ? pnl_col_text_hilite : cell.can_edit ? pnl_col_text : pnl_col_text_dim);
  float left = r[0] + cell.indent * 10.0f;
  cc[0] += cell.indent * 10.0f;
  if (cell.has_triangle) {
    pnl_plot_resource("disclose.png", left, r[1], r[2], r[3], cell.is_open ? 1 : 0, cell.is_selected ? 1 : 0, 2, 2,
                      pos_min, pos_center);
    // The image is two tiles wide, hence half its width is the space taken. click_down and
    // start_edit repeat this sum and must stay in step with it.
    const float half = pnl_resource_x("disclose.png") / 2.0f;
    left += half;
    cc[0] += half;
  }
  static const char* const k_toggle_images[] = {"option_button.png", "show_hide.png", "lock.png", "link.png"};
  // Indexes the image list by kind, so the enumerators from cell_check to cell_link must stay
  // consecutive and in the order of that list.
  if (cell.cell_type >= cell_check && cell.cell_type <= cell_link) {
    pnl_plot_resource(k_toggle_images[cell.cell_type - cell_check], left + 1, r[1], r[2], r[3], 0,
                      cell.int_value != 0 ? 1 : 0, 1, 2, pos_min, pos_center);
  } else if (cell.cell_type == cell_button) {
    const float hot[4] = {left, r[1], r[2], r[3]};
    const bool over = inside_closed(hot, mnw.mouse_x, mnw.mouse_y);
    // Picks one of four tiles: 0 not editable, 1 idle, 2 mouse over, 3 mouse over and held down.
    const int state = !cell.can_edit ? 0 : over && mnw.mouse_is_down ? 3 : over ? 2 : 1;
    if (!cell.text.empty()) pnl_plot_resource(cell.text, left + 1, r[1], r[2], r[3], 0, state, 1, 4, pos_min, pos_center);
  } else if (cell.cell_type >= cell_text && cell.cell_type <= cell_text_filtered) {
    // Selectable cells get no box, because a first click on them selects instead of editing.
    if (cell.can_edit && !cell.is_selected && !cell.can_select)
      pnl_plot_resource("fill_box.png", left, r[1], r[2], r[3], 0, 1, 1, 2, pos_fill, pos_fill);
    const std::string text = format_content(cell);
    if (!text.empty()) {
      const float inner[4] = {cc[0] + 2, cc[1], cc[2] - 2, cc[3]};
      scissor(inner);
      const float w = OGL_measure_string(text);
      pnl_set_color(cell.is_selected ? pnl_col_text_hilite : cell.can_edit ? pnl_col_text : pnl_col_text_dim);
      // Text too wide for the cell slides left so that its end stays in view. With left 100, right
      // 160 and a width of 70 the room is 54, so it starts at 103 - 16 = 87 and ends at 157; the
      // scissor cuts off the front.
      OGL_string(pnl_text_slot, left + 3 - std::max(0.0f, w - (r[2] - left - 6)), r[1] + 6, text, 0, charset_prop,
                 just_left);
    }
  }
  if (editing && col == edit_col && row == edit_row) {
    // Focus is registered on each draw of the edited cell, and the key arrays are handed over with
    // it. want_focus asks for focus once and is then cleared, so the table does not keep taking it
    // back.
    const int focused = BTN_register_focus(focus_id(), key_char, key_code, key_flags, key_owner, &key_count,
                                           pnl_table_key_capacity, k_accept_keys, want_focus);
    want_focus = 0;
    handle_keys();
    // A key may have ended the edit, and then there is no field left to draw.
    if (!editing) return;
    // Losing the focus to something else stores the text, just as Return does.
    if (!focused) {
      commit_changes(1);
      return;
    }
    // Back from the narrower text scissor to the whole cell, so the box and field can cover the
    // plain text drawn above.
    scissor(cc);
    pnl_plot_resource("fill_box.png", left, r[1], r[2], r[3], 0, 0, 1, 2, pos_fill, pos_fill);
    OGLE_Draw(edit, 1);
  }
}

void pnl_table::handle_keys()
{
  const int count = std::min(key_count, pnl_table_key_capacity);
  // Stops as soon as a key ends the edit, so later keys in the queue cannot act on a closed field.
  for (int i = 0; i < count && editing; ++i) {
    if (key_owner[i] != focus_id()) continue;
    const int ch = key_char[i], code = key_code[i], flags = key_flags[i];
    if ((ch == 0 && code == 0) || (flags & k_flag_release) != 0) continue;
    int s = 0, e = 0;
    // Fetched anew for each key, since the key before may have moved the selection.
    OGLE_GetSelection(edit, &s, &e);
    if (ch == 13) {
      commit_changes(1);
    } else if (ch == 27) {
      commit_changes(0);
    } else if (ch == 9) {
      if (tab_func != nullptr) {
        const size_t before = edit_text.size();
        // tab_func may rewrite the text in place and reports whether it did. The selection then
        // moves along by the growth: "ab" completed to "abcd" takes the caret from 2 to 4.
        if (tab_func(edit_text)) {
          change_filter_to(filter_func, tab_func, popup_bounds[0], popup_bounds[3]);
          if (edit_text.size() > before) {
            const int grown = static_cast<int>(edit_text.size() - before);
            OGLE_Repaginate(edit);
            OGLE_SetSelection(edit, s + grown, e + grown);
          }
          OGLE_RevealSelection(edit);
        }
      } else {
        tab_navigate((flags & k_flag_shift) != 0);
      }
    } else if ((flags & k_flag_control) != 0 && code == k_vk_x && e > s) {
      put_on_clipboard(edit_text.substr(static_cast<size_t>(s), static_cast<size_t>(e - s)));
      // Character 8 is backspace, which removes the selected text now that it has been copied.
      OGLE_Key(edit, 8, 0);
    } else if ((flags & k_flag_control) != 0 && code == k_vk_c) {
      put_on_clipboard(edit_text.substr(static_cast<size_t>(s), static_cast<size_t>(e - s)));
    } else if ((flags & k_flag_control) != 0 && code == k_vk_v) {
      std::string paste;
      if (take_from_clipboard(paste)) cb_replace(edit, s, e, paste.data(), paste.data() + paste.size());
    } else {
      char bytes[4];
      const int n = utf8_encode(ch, bytes);
      if (n > 0) {
        OGLE_Key_MBCS(edit, n, bytes, flags & k_flag_shift);
        // Filters the list again for the new text, keeping the popup's left and top edges. In a
        // cell without a filter the call returns early.
        change_filter_to(filter_func, tab_func, popup_bounds[0], popup_bounds[3]);
      }
    }
  }
  // Marks the queue as used up, so the same keys are not handled again at the next draw.
  key_count = 0;
}

void pnl_table::tab_navigate(bool back)
{
  // The commit leaves edit_col and edit_row as they were, so they still give the starting point
  // below.
  commit_changes(1);
  const int cols = content->get_num_columns(), rows = content->get_num_rows();
  if (cols <= 0 || rows <= 0) return;
  const int start_c = edit_col, start_r = edit_row;
  int c = start_c, r = start_r;
  while (true) {
    // Forward goes right and then one row down, which is r - 1 as rows count from the bottom. With
    // 3 columns and 2 rows, column 2 of row 1 leads to column 0 of row 0, and column 2 of row 0
    // wraps to column 0 of row 1.
    if (!back) {
      if (++c >= cols) {
        c = 0;
        if (--r < 0) r = rows - 1;
      }
    } else {
      if (--c < 0) {
        c = cols - 1;
        if (++r >= rows) r = 0;
      }
    }
    pnl_cell_content cell;
    content->get_nth_cell(c, r, cell);
    if (cell.can_edit && is_text_kind(cell.cell_type)) {
      float rect[4];
      cell_rect(c, r, rect);
      start_edit(c, r, cell, last_bounds[0] + get_column_left(c) - 9, rect[1] + 10);
      return;
    }
    // Tested after the cell itself, so the edit reopens in the starting cell if no other cell
    // takes text.
    if (c == start_c && r == start_r) return;
  }
}

void pnl_table::draw_popup()
{
  // The popup may reach outside the table, so clipping is switched off for it.
  OGL_scissors_end();
  const float* p = popup_bounds;
  pnl_plot_resource("pop_list_surface.png", p[0], p[1], p[2], p[3], 0, 0, 1, 1, pos_fill, pos_fill);
  const int lines = popup_lines();
  if (lines <= 0) return;
  int hovered = -1;
  const float area[4] = {p[0], p[1] + k_popup_margin, p[2], p[3] - k_popup_margin};
  if (inside_closed(area, mnw.mouse_x, mnw.mouse_y)) hovered = static_cast<int>((mnw.mouse_y - area[1]) / row_height);
  for (int i = 0; i < lines && popup_scroll + i < static_cast<int>(popup_items.size()); ++i) {
    const float y = p[1] + k_popup_margin + i * row_height;
    if (i == hovered) pnl_color_rect(pnl_col_select, p[0] + 12, y, p[2] - 12, y + row_height);
    pnl_set_color(i == hovered ? pnl_col_text_hilite : pnl_col_text);
    OGL_string(pnl_text_slot, p[0] + 12, y + 3, popup_items[static_cast<size_t>(popup_scroll + i)], p[2] - p[0] - 12,
               charset_prop, just_left);
  }
}

// Moves the rectangle without changing its size: in a window 800 wide, 750 to 850 becomes 700 to
// 800. Left and bottom are checked after right and top, so a popup larger than the window keeps
// its left and bottom edges in view.
void pnl_table::place_inside_window(float* r) const
{
  const float w = pnl_window_width(), h = pnl_window_height();
  if (r[2] > w) {
    const float d = r[2] - w;
    r[0] -= d;
    r[2] -= d;
  }
  if (r[0] < 0) {
    r[2] -= r[0];
    r[0] = 0;
  }
  if (r[3] > h) {
    const float d = r[3] - h;
    r[1] -= d;
    r[3] -= d;
  }
  if (r[1] < 0) {
    r[3] -= r[1];
    r[1] = 0;
  }
}

void pnl_table::open_choice(int col, int row, const pnl_cell_content& cell, float content_left)
{
  popup_open = 1;
  popup_scroll = 0;
  popup_col = col;
  popup_row = row;
  popup_items = split_items(cell.text);
  const float w = widest(popup_items);
  float r[4];
  cell_rect(col, row, r);
  popup_bounds[0] = content_left - 9;
  // Places the list so that the current item lies over the cell. With a cell bottom of 200, rows
  // of 20 and value 2, the popup starts at 152 and item 2 is drawn at 152 + 12 + 40 = 204, close
  // to the cell's own line. The window fit below may shift this.
  popup_bounds[1] = r[1] - cell.int_value * row_height - 8;
  popup_bounds[2] = popup_bounds[0] + w + 24;
  popup_bounds[3] = popup_bounds[1] + popup_items.size() * row_height + 24;
  place_inside_window(popup_bounds);
  pnl_take_popup_focus(this);
}

// Opens, updates or closes the filtered list, with x and y as its left and top edges. A change
// from no filter to a filter opens it, the reverse closes it, and filter to filter refreshes it in
// place. With none before or after, popup_open is untouched, so an open choice list survives.
void pnl_table::change_filter_to(pnl_filter_func filter, pnl_tab_func tab, float x, float y)
{
  const int old_items = static_cast<int>(popup_items.size());
  if (filter_func == nullptr && filter != nullptr) {
    pnl_take_popup_focus(this);
    popup_open = 1;
    popup_scroll = 0;
  } else if (filter_func != nullptr && filter == nullptr) {
    pnl_lose_popup_focus(this);
    popup_open = 0;
    popup_items.clear();
  }
  filter_func = filter;
  tab_func = tab;
  if (filter == nullptr) return;
  filter(edit_text, popup_items);
  const int items = static_cast<int>(popup_items.size());
  // Keeps the view at the same distance from the list's top end. With 10 items, 6 lines and scroll
  // 4 the last item is on top; cut to 8 items, scroll becomes 2 and the last item is still on top.
  popup_scroll += items - old_items;
  const float w = widest(popup_items);
  popup_bounds[0] = x;
  popup_bounds[3] = y;
  popup_bounds[2] = x + w + 24;
  // Rows that fit between y and the window bottom at 0. For y = 130 and rows of 20 that is 5; with
  // 12 items the popup bottom is 130 - 100 - 24 = 6 and the scroll may run from 0 to 7.
  const int lines = std::max(0, static_cast<int>((y - 24) / row_height));
  if (lines < items) {
    popup_bounds[1] = y - lines * row_height - 24;
    popup_scroll = std::clamp(popup_scroll, 0, items - lines);
  } else {
    popup_bounds[1] = y - items * row_height - 24;
    popup_scroll = 0;
  }
  place_inside_window(popup_bounds);
}

// Loads the cell's text with all of it selected, so typing replaces it. A caller must commit any
// open edit first, because this overwrites edit_text and the edited position.
void pnl_table::start_edit(int col, int row, const pnl_cell_content& cell, float x, float y)
{
  edit_text = format_content(cell);
  OGLE_Repaginate(edit);
  OGLE_SetSelection(edit, 0, static_cast<int>(edit_text.size()));
  edit_scroll = 0.0f;
  edit_indent = cell.indent * 10.0f + (cell.has_triangle ? pnl_resource_x("disclose.png") / 2.0f : 0.0f);
  want_focus = 1;
  editing = 1;
  edit_col = col;
  edit_row = row;
  // Has to follow the lines that set edit_col, edit_row and edit_indent, since the engine asks
  // cb_visible where the field is.
  OGLE_RevealSelection(edit);
  if (cell.cell_type == cell_text_filtered)
    change_filter_to(cell.filter_func, cell.tab_func, x, y);
  else
    change_filter_to(nullptr, nullptr, x, y);
}

// Ends the edit, storing the text if store is set. Does nothing when no edit is open, so it can be
// called at any time.
void pnl_table::commit_changes(int store)
{
  if (!editing) return;
  if (store) {
    pnl_cell_content cell;
    // The cell is read again so that just the edited value differs from what the content holds
    // now.
    content->get_nth_cell(edit_col, edit_row, cell);
    if (cell.can_edit) {
      switch (cell.cell_type) {
        case cell_text:
        case cell_text_filtered: cell.text = edit_text; break;
        // Text that is not a number gives 0, and trailing text is dropped: "12abc" stores 12.
        case cell_int: cell.int_value = std::atoi(edit_text.c_str()); break;
        case cell_float: cell.float_value = static_cast<float>(std::atof(edit_text.c_str())); break;
        default: break;
      }
    }
    // Cleared before the content is called, so a commit triggered from inside set_nth_cell finds
    // no open edit and does not store twice.
    editing = 0;
    content->set_nth_cell(edit_col, edit_row, cell);
  }
  editing = 0;
  change_filter_to(nullptr, nullptr, 0, 0);
}

void pnl_table::kill_edit(int store)
{
  commit_changes(store);
  // Needed when no edit was open, as commit_changes then returns before reaching its own call.
  change_filter_to(nullptr, nullptr, 0, 0);
}

// Forgets the filter along with the popup but leaves the text edit open, so typing can go on
// without a list.
void pnl_table::lose_popup_focus()
{
  popup_open = 0;
  filter_func = nullptr;
  tab_func = nullptr;
}

int pnl_table::click_down(const float* b, float x, float y, int)
{
  std::copy(b, b + 4, last_bounds);
  // The popup lies over the cells, so it gets the click first.
  if (popup_open) {
    const float area[4] = {popup_bounds[0], popup_bounds[1] + k_popup_margin, popup_bounds[2],
                           popup_bounds[3] - k_popup_margin};
    if (inside_closed(area, x, y)) {
      const int n = static_cast<int>(popup_items.size());
      // Same layout as in draw_popup: with a scroll of 3 and a click 50 above the list's lower
      // edge, rows of 20 give 3 + 2.5, so item 5.
      const int pick = std::clamp(static_cast<int>(popup_scroll + (y - area[1]) / row_height), 0, std::max(0, n - 1));
      if (filter_func != nullptr) {
        // With an empty list the typed text is kept and committed as it stands.
        if (n > 0) edit_text = popup_items[static_cast<size_t>(pick)];
        commit_changes(1);
      } else {
        pnl_cell_content cell;
        content->get_nth_cell(popup_col, popup_row, cell);
        cell.int_value = pick;
        popup_open = 0;
        pnl_lose_popup_focus(this);
        content->set_nth_cell(popup_col, popup_row, cell);
      }
      return 1;
    }
    // A click elsewhere closes the popup and then acts on the cell below it. A filtered list stays
    // open if the click is inside the table, so the caret can be moved in the text while the list
    // shows.
    if (!(filter_func != nullptr && inside_closed(b, x, y))) {
      popup_open = 0;
      pnl_lose_popup_focus(this);
    }
  }
  edit_mouse_down = 0;
  const int cols = content->get_num_columns(), rows = content->get_num_rows();
  if (cols <= 0 || rows <= 0) return 0;
  const int col = std::min(find_column(x - b[0]), cols - 1);
  const int row = std::clamp(std::clamp(static_cast<int>((y - b[1]) / row_height), 0, rows), 0, rows - 1);
  float r[4];
  cell_rect(col, row, r);
  // Column and row were clamped to the nearest cell, so a click beyond the last one is sorted out
  // here.
  if (!inside_closed(r, x, y)) return 0;
  pnl_cell_content cell;
  content->get_nth_cell(col, row, cell);
  float left = r[0] + cell.indent * 10.0f;
  if (cell.has_triangle) {
    left += pnl_resource_x("disclose.png") / 2.0f;
    if (x < left) {
      if (cell.can_disclose) {
        // edit_row is a plain row number, so the edit is finished before the content opens or
        // closes rows.
        commit_changes(1);
        change_filter_to(nullptr, nullptr, 0, 0);
        content->disclose_cell(col, row);
      }
      return 1;
    }
  }
  bool act = false;
  // The first click on a selectable cell just selects it; editing or dragging takes a further
  // click.
  if (cell.can_select && !cell.is_selected) {
    content->select_cell(col, row);
    return 1;
  }
  if (cell.can_select && cell.is_selected && !cell.can_edit) {
    if (!cell.can_drag) {
      content->select_cell(col, row);
      return 1;
    }
  } else if (!cell.can_drag) {
    // Nothing to drag, so the click acts on the cell at once.
    act = true;
  }
  if (!act) {
    const bool this_edit = editing && edit_col == col && edit_row == row;
    // A draggable cell starts a drag on a single click. A double click, or a click in the field
    // being edited, passes on to the editing below.
    if (!mnw.mouse_double_click && !this_edit) {
      drag_col = col;
      drag_row = row;
      drag_start_x = x;
      drag_start_y = y;
      const float cr[4] = {left, r[1], r[2], r[3]};
      // Kept relative to the mouse so the outline follows it: a left edge at 100 clicked at 130
      // stores -30, and with the mouse at 200 it is drawn at 170.
      drag_rect[0] = cr[0] - x;
      drag_rect[1] = cr[1] - y;
      drag_rect[2] = cr[2] - x;
      drag_rect[3] = cr[3] - y;
      float rect_copy[4] = {cr[0], cr[1], cr[2], cr[3]};
      // The content may take over the drag by returning nonzero; otherwise the table starts its
      // own. It gets a copy of the rectangle, so changing it does not affect drag_rect.
      if (!content->external_drag(col, row, x, y, rect_copy)) pnl_do_drag(this);
      return 0;
    }
  }
  if (!cell.can_edit) return 1;
  switch (cell.cell_type) {
    case cell_text:
    case cell_int:
    case cell_float:
    case cell_text_filtered:
      if (editing && edit_col == col && edit_row == row) {
        edit_mouse_down = 1;
        OGLE_Click(edit, x, y, has_shiftkey());
        want_focus = 1;
      } else {
        // Stores the edit in the other cell before start_edit overwrites its text and position.
        commit_changes(1);
        start_edit(col, row, cell, left - 9, r[1] + 10);
      }
      return 1;
    case cell_enum: open_choice(col, row, cell, left); return 1;
    case cell_button:
      // The cell goes back unchanged: for a button the set_nth_cell call itself is the signal that
      // it was pressed. Clicks in the indent are swallowed.
      if (x >= left) content->set_nth_cell(col, row, cell);
      return 1;
    case cell_check:
    case cell_show_hide:
    case cell_lock:
    case cell_link:
      cell.int_value = cell.int_value == 0 ? 1 : 0;
      if (x >= left) content->set_nth_cell(col, row, cell);
      return 1;
    default: return 1;
  }
}

void pnl_table::click_drag(const float* b, float x, float y, int)
{
  std::copy(b, b + 4, last_bounds);
  // The flag is set just by a press inside the open field, so a drag begun elsewhere does not
  // change the text selection.
  if (edit_mouse_down) OGLE_Drag(edit, x, y);
}

int pnl_table::scroll_wheel(const float*, float x, float y, int clicks)
{
  const int items = static_cast<int>(popup_items.size()), lines = popup_lines();
  // Returns 0 unless the mouse is over an open popup with more items than lines, which also keeps
  // the clamp range below valid.
  if (!popup_open || !inside_closed(popup_bounds, x, y) || lines >= items) return 0;
  popup_scroll = std::clamp(popup_scroll + clicks, 0, items - lines);
  return 1;
}

float pnl_table::drag_test(const float* b, float x, float y, pnl_drag_data* data)
{
  // Cleared first so that every refusal below also removes the drop line.
  drop_gap = -1;
  // Accepts just a drag that this same table started.
  if (data != static_cast<pnl_drag_data*>(this)) return 0.0f;
  if (std::fabs(x - drag_start_x) < k_drag_threshold || std::fabs(y - drag_start_y) < k_drag_threshold) return 0.0f;
  const int rows = content->get_num_rows();
  // Rounds to the nearest row border, where gap g lies below row g and the top gap equals rows.
  // With rows of 20, a point 50 up gives (50 + 10) / 20 = 3 and one 49 up gives 2.
  const int gap = std::clamp(static_cast<int>((y - b[1] + row_height / 2) / row_height), 0, rows);
  if (!content->can_drag_to(gap)) return 0.0f;
  drop_gap = gap;
  return 1.0f;
}

float pnl_table::drag_enter(const float* b, float x, float y, pnl_drag_data* d) { return drag_test(b, x, y, d); }
float pnl_table::drag_within(const float* b, float x, float y, pnl_drag_data* d) { return drag_test(b, x, y, d); }
void pnl_table::drag_leave(const float*, float, float, pnl_drag_data*) { drop_gap = -1; }

float pnl_table::drag_drop(const float* b, float x, float y, pnl_drag_data* d)
{
  const float ok = drag_test(b, x, y, d);
  // Copied before the reset, which stops draw from showing the line after the drop.
  const int gap = drop_gap;
  drop_gap = -1;
  if (ok == 0.0f) return 0.0f;
  content->do_drag_to(gap);
  return 1.0f;
}

// The picture that follows the mouse during a drag: the outline of the cell at half opacity.
void pnl_table::draw(float x, float y, float)
{
  OGL_setstate(1, 0, 1, 1, 1, 1);
  glColor4f(1, 1, 1, 0.5f);
  glBegin(GL_LINE_LOOP);
  glVertex2f(x + drag_rect[0], y + drag_rect[1]);
  glVertex2f(x + drag_rect[0], y + drag_rect[3]);
  glVertex2f(x + drag_rect[2], y + drag_rect[3]);
  glVertex2f(x + drag_rect[2], y + drag_rect[1]);
  glEnd();
}

// ---- header

pnl_table_header::pnl_table_header(pnl_table_content* c, pnl_widget* p, pnl_table* t)
    : pnl_child_widget(p), content(c), table(t)
{
}

void pnl_table_header::minimum_size(float& w, float& h)
{
  w = table->get_column_right(content->get_num_columns());
  h = 17.0f;
}

void pnl_table_header::draw(const float* b, const float* clip)
{
  const int cols = content->get_num_columns();
  if (cols <= 0) return;
  // Both the visible range and the label positions come from the table's edges, so headings sit
  // over their columns when both widgets share a left edge.
  const int c0 = std::clamp(table->find_column(clip[0] - b[0]), 0, cols - 1);
  const int c1 = std::clamp(table->find_column(clip[2] - b[0]), 0, cols - 1);
  for (int c = c0; c <= c1; ++c) {
    pnl_set_color(pnl_col_text);
    OGL_string(pnl_text_slot, b[0] + table->get_column_left(c) + 3, b[1] + 3, content->get_nth_header(c),
               table->get_column_right(c) - table->get_column_left(c), charset_prop, just_left);
  }
}
