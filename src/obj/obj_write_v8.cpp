/*
 * Turns recorded triangle vertices into the text of an object file. While the object lives,
 * vertices pile up in verts and drawing commands in cmd_text, each closed batch adding one TRIS
 * line that refers to vertices by recording number. The destructor closes the last batch, merges
 * equal vertices into a table plus index list, and puts header, table, indices and commands
 * together. Merging keeps one index per recorded vertex, so the batch numbers stay valid as index
 * positions. Number formatting runs under a c_locale_scope, since a decimal comma would spoil the
 * file.
 */
#include "obj/obj_write_v8.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "files/paths.h"
#include "ogl/ogl_matrix_utils.h"
#include "shell/shell_globals.h"
#include "utl/c_locale.h"

namespace {

constexpr int floats_per_vertex = 8;
constexpr int indices_per_idx10 = 10;
constexpr int32_t written_poly_os = 2;
// Estimates for reserving text only; a longer line just makes the string grow.
constexpr size_t vt_line_room = 100, index_room = 8, light_line_room = 64, header_room = 128;
const char* const no_texture_name = "//";
const char* const partial_suffix = ".partial";

// Appends one printf-formatted line (numbers in the C locale: the caller
// holds a c_locale_scope).
void append_f(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

void append_f(std::string& out, const char* format, ...)
{
  char line[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (n < 0) return;
  // n leaves out the terminating null, so 511 characters still fit and 512 take the second pass.
  if (static_cast<size_t>(n) < sizeof line) {
    out.append(line, static_cast<size_t>(n));
    return;
  }
  // A long name: format again into room of the exact size.
  std::string big(static_cast<size_t>(n) + 1, '\0');
  // The first vsnprintf used up the argument list, so it has to be started again.
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  big.pop_back();
  out += big;
}

// The batch's TRIS line: first vertex number and vertex count.
void append_tris(std::string& out, int32_t first, int32_t end)
{
  // A batch that was never opened has first = -1 and adds nothing. Vertices 6 to 11 arrive as 6
  // and 12 and give "TRIS 6 6".
  if (first >= 0 && end > first) append_f(out, "TRIS %d %d\n", first, end - first);
}

}  // namespace

template <typename T>
bool compare_stride_ptr<T>::operator()(const T* a, const T* b) const
{
  for (std::size_t k = 0; k < stride; ++k) {
    const bool a_nan = std::isnan(a[k]), b_nan = std::isnan(b[k]);
    if (a_nan || b_nan) {
      // Exactly one is NaN: a comes first only when b is the NaN.
      if (a_nan != b_nan) return b_nan;
      continue;
    }
    if (a[k] < b[k]) return true;
    if (b[k] < a[k]) return false;
  }
  return false;
}

// The operator is defined in this file, so the float version is instantiated here for other users
// of the header.
template struct compare_stride_ptr<float>;

// The map's keys point into src, not into out, which moves as it grows; src must therefore stay
// unchanged while seen is in use. Vertices A B C A C D leave four in out and the indices 0 1 2 0 2
// 3.
void accum_pt(const std::vector<float>& src, int32_t n, std::vector<float>& out, std::vector<int32_t>& indices,
              obj_seen_vertex_map& seen, std::size_t stride)
{
  const float* key = src.data() + static_cast<std::size_t>(n) * stride;
  const auto next = static_cast<int32_t>(out.size() / stride);
  const auto [it, added] = seen.emplace(key, next);
  if (added) out.insert(out.end(), key, key + stride);
  indices.push_back(it->second);
}

OBJ_create::OBJ_create(const char* out_path, const char* tex_name, const char* hard, float s)
    : has_output(out_path ? 1 : 0),
      scale(s),
      texture_name(tex_name ? tex_name : no_texture_name),
      hard_name(hard ? hard : "")
{
  // The member starts as all zeros, which would collapse whatever it transforms.
  setIdentityMatrixf(cur_matrix);
  if (out_path) {
    output_path = out_path;
    set_path_to_full(output_path);
  }
}

OBJ_create::~OBJ_create()
{
  if (!has_output) return;
  // Must come before file_text, which copies cmd_text as it stands; an open batch would lose its
  // TRIS line.
  close_batch();
  write_file(file_text());
}

void OBJ_create::record_vert(float x, float y, float z, float nx, float ny, float nz, float s, float t)
{
  // The batch starts at the number the coming vertex will get; batch_end stays one past the last.
  if (batch_first < 0) batch_first = batch_end = static_cast<int32_t>(verts.size() / floats_per_vertex);
  verts.insert(verts.end(), {x, y, z, nx, ny, nz, s, t});
  ++batch_end;
}

void OBJ_create::close_batch()
{
  c_locale_scope c_numbers;
  append_tris(cmd_text, batch_first, batch_end);
  // Back to no batch, so closing twice adds no second line.
  batch_first = batch_end = -1;
}

void OBJ_create::kill_batch() { close_batch(); }

void OBJ_create::purge_static_ops()
{
  // The batch's TRIS line has to precede the animation commands, or its triangles would fall under
  // them.
  close_batch();
  setIdentityMatrixf(cur_matrix);
  // This happens even with no operation pending.
  if (!anim_opened) {
    anim_opened = true;
    cmd_text += "ANIM_begin\n";
  }
  c_locale_scope c_numbers;
  for (size_t i = 0; i < static_ops.size();) {
    const static_matrix_op& op = static_ops[i];
    if (op.is_rotation) {
      // Equal start and end angles make the rotation constant.
      append_f(cmd_text, "ANIM_rotate %f %f %f %f %f 0 0 none\n", op.x, op.y, op.z, op.angle, op.angle);
      ++i;
      continue;
    }
    // A run of translations is one offset.
    float sum[3] = {};
    // Only neighbouring translations may be summed; a rotation between them changes the direction
    // of the later ones. (1, 0, 0) then (0, 2, 0) become one ANIM_trans of 1 2 0. The run holds at
    // least the current operation, so the outer loop advances.
    for (; i < static_ops.size() && !static_ops[i].is_rotation; ++i)
      sum[0] += static_ops[i].x, sum[1] += static_ops[i].y, sum[2] += static_ops[i].z;
    append_f(cmd_text, "ANIM_trans %f %f %f %f %f %f 0 0 none\n", sum[0], sum[1], sum[2], sum[0], sum[1], sum[2]);
  }
  static_ops.clear();
}

std::string OBJ_create::file_text()
{
  std::vector<float> out;
  std::vector<int32_t> indices;
  indices.reserve(verts.size() / floats_per_vertex);
  obj_seen_vertex_map seen(compare_stride_ptr<float>{floats_per_vertex});
  const auto recorded = static_cast<int32_t>(verts.size() / floats_per_vertex);
  for (int32_t n = 0; n < recorded; ++n) accum_pt(verts, n, out, indices, seen, floats_per_vertex);

  c_locale_scope c_numbers;
  std::string text;
  // Room for about the whole file up front (a VT line is under 100 bytes, an
  // index under 8), so the text does not copy itself over and over as it grows.
  text.reserve(out.size() / floats_per_vertex * vt_line_room + indices.size() * index_room + cmd_text.size() +
               texture_name.size() + hard_name.size() + named_lights.size() * light_line_room + header_room);
  text += "A\n800\nOBJ\n\n";
  append_f(text, "TEXTURE %s\n", texture_name.c_str());
  append_f(text, "POINT_COUNTS %d 0 0 %d\n\n", static_cast<int>(out.size() / floats_per_vertex),
           static_cast<int>(indices.size()));
  for (size_t v = 0; v + floats_per_vertex <= out.size(); v += floats_per_vertex) {
    const float* p = &out[v];
    append_f(text, "VT %f %f %f  %f %f %f  %f %f\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
  }
  size_t i = 0;
  // Full tens go on IDX10 lines and the rest singly: 23 indices make two IDX10 and three IDX
  // lines.
  for (; i + indices_per_idx10 <= indices.size(); i += indices_per_idx10) {
    const int32_t* p = &indices[i];
    append_f(text, "IDX10 %d %d %d %d %d %d %d %d %d %d\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8],
             p[9]);
  }
  for (; i < indices.size(); ++i) append_f(text, "IDX %d\n", indices[i]);
  // Written ahead of the commands so that the attributes are in force for all the batches.
  if (!hard_name.empty()) {
    append_f(text, "ATTR_hard %s\n", hard_name.c_str());
    append_f(text, "ATTR_poly_os %d\n", written_poly_os);
  }
  text += cmd_text;
  text += "\n\n";
  for (const auto& [name, positions] : named_lights)
    for (size_t k = 0; k + 3 <= positions.size(); k += 3)
      append_f(text, "LIGHT_NAMED %s %f %f %f\n", name.c_str(), positions[k], positions[k + 1], positions[k + 2]);
  return text;
}

bool OBJ_create::write_file(const std::string& text) const
{
  const std::string temp = output_path + partial_suffix;
  errno = 0;
  int err = 0;
  if (FILE* f = std::fopen(temp.c_str(), "wb")) {
    // A short write need not set errno, so EIO stands in for a missing reason.
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) err = errno ? errno : EIO;
    // Closing flushes buffered bytes, so a full disk may show up only here; an earlier error is
    // kept.
    if (std::fclose(f) != 0 && err == 0) err = errno ? errno : EIO;
    if (err == 0 && std::rename(temp.c_str(), output_path.c_str()) != 0) err = errno;
    if (err == 0) return true;
    std::remove(temp.c_str());
  } else {
    err = errno ? errno : EIO;
  }
  xer_write("ERROR: object " + output_path + " cannot be written: " + std::strerror(err) + ".\n");
  return false;
}
