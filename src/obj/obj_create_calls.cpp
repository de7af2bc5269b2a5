// The builder's immediate-mode calls: straight to OpenGL on screen, or
// recorded as triangles and animation commands for the object file.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "obj/obj_write_v8.h"
#include "ogl/ogl_matrix_utils.h"
#include "utl/c_locale.h"

namespace {

// The winding the aircraft is drawn with: triangles given in it keep their
// order, any other winding is written turned over.
constexpr unsigned kept_winding = GL_CW;

bool named(const char* name) { return name != nullptr && name[0] != '\0'; }

void append_line(std::string& out, const char* format, float a, float b, float c, const char* name)
{
  // Both snprintf passes run inside this scope, so the length measured by the first fits the text
  // written by the second, and decimals are written with a point.
  c_locale_scope c_numbers;
  const int n = std::snprintf(nullptr, 0, format, a, b, c, name);
  if (n < 0) return;
  // One character more than the text, because snprintf also writes a terminating zero; pop_back
  // drops it again so that it never reaches the output.
  std::string line(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(line.data(), line.size(), format, a, b, c, name);
  line.pop_back();
  out += line;
}

}  // namespace

// Without an output the call goes to OpenGL; the leading :: is needed, or the method would call
// itself. When recording, the coordinate stays current until replaced, and each glVertex3f takes a
// copy, as in OpenGL.
void OBJ_create::glTexCoord2f(float s, float t)
{
  if (!has_output) return ::glTexCoord2f(s, t);
  cur_st[0] = s;
  cur_st[1] = t;
}

void OBJ_create::glTexCoord2fv(const float* st)
{
  if (!has_output) return ::glTexCoord2fv(st);
  cur_st[0] = st[0];
  cur_st[1] = st[1];
}

void OBJ_create::glNormal3f(float x, float y, float z)
{
  if (!has_output) return ::glNormal3f(x, y, z);
  cur_normal[0] = x;
  cur_normal[1] = y;
  cur_normal[2] = z;
}

void OBJ_create::glNormal3fv(const float* n)
{
  if (!has_output) return ::glNormal3fv(n);
  glNormal3f(n[0], n[1], n[2]);
}

void OBJ_create::glFrontFace(unsigned mode)
{
  if (!has_output) return ::glFrontFace(mode);
  // Only stored here: glEnd reads it once for the whole primitive, so the value at glEnd decides
  // the winding of all its triangles.
  front_face = static_cast<int32_t>(mode);
}

void OBJ_create::glBegin(unsigned mode)
{
  if (!has_output) return ::glBegin(mode);
  prim_mode = static_cast<int32_t>(mode);
}

// Appends eight floats per vertex: position, normal, texture coordinate. The position is scaled
// first and then put through the column-major cur_matrix, whose translation sits in m[12] to
// m[14]; glTranslatef scales its offsets too, so both are in the same units. The normal goes
// through the rotation part only, since a translation must not change a direction.
void OBJ_create::glVertex3f(float x, float y, float z)
{
  if (!has_output) return ::glVertex3f(x, y, z);
  const float* m = cur_matrix;
  const float v[3] = {x * scale, y * scale, z * scale};
  const float* n = cur_normal;
  prim_buffer.insert(prim_buffer.end(), {v[0] * m[0] + v[1] * m[4] + v[2] * m[8] + m[12],
                                         v[0] * m[1] + v[1] * m[5] + v[2] * m[9] + m[13],
                                         v[0] * m[2] + v[1] * m[6] + v[2] * m[10] + m[14],
                                         n[0] * m[0] + n[1] * m[4] + n[2] * m[8],
                                         n[0] * m[1] + n[1] * m[5] + n[2] * m[9],
                                         n[0] * m[2] + n[1] * m[6] + n[2] * m[10], cur_st[0], cur_st[1]});
}

void OBJ_create::glVertex3fv(const float* v)
{
  if (!has_output) return ::glVertex3fv(v);
  glVertex3f(v[0], v[1], v[2]);
}

// Cuts the buffered vertices into separate triangles and passes them to record_vert one by one.
// Vertices that do not complete a primitive are dropped: five vertices under GL_QUADS give one
// quad, 0 1 2 and 0 2 3, and the fifth is ignored. The buffer is emptied for every mode, so lines
// and points record nothing and leave nothing behind for the next primitive.
void OBJ_create::glEnd()
{
  if (!has_output) return ::glEnd();
  constexpr std::size_t stride = 8;
  const auto n = static_cast<int>(prim_buffer.size() / stride);
  const bool keep = front_face == static_cast<int32_t>(kept_winding);
  auto vert = [&](int i) {
    const float* p = &prim_buffer[static_cast<std::size_t>(i) * stride];
    record_vert(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
  };
  auto tri = [&](int a, int b, int c) {
    if (keep) {
      vert(a), vert(b), vert(c);
    } else {
      // Reversing the corners turns the face over, while each vertex keeps its own normal and
      // texture coordinate.
      vert(c), vert(b), vert(a);
    }
  };
  switch (prim_mode) {
    case GL_TRIANGLES:
      for (int i = 0; i + 3 <= n; i += 3) tri(i, i + 1, i + 2);
      break;
    case GL_TRIANGLE_STRIP:
    case GL_QUAD_STRIP:
      // Every second triangle of a strip runs the other way, so odd k swaps its last two corners
      // to keep one winding: vertices 0 to 3 give 0 1 2 and then 1 3 2. A quad strip splits into
      // the same triangles.
      for (int k = 2; k < n; ++k)
        if (k % 2 == 0)
          tri(k - 2, k - 1, k);
        else
          tri(k - 2, k, k - 1);
      break;
    case GL_TRIANGLE_FAN:
      for (int k = 2; k < n; ++k) tri(0, k - 1, k);
      break;
    case GL_QUADS:
      for (int i = 0; i + 4 <= n; i += 4) {
        tri(i, i + 1, i + 2);
        tri(i, i + 2, i + 3);
      }
      break;
    default: break;
  }
  prim_buffer.clear();
  prim_mode = -1;
}

void OBJ_create::glTranslatef(float x, float y, float z)
{
  // A zero move changes nothing on either path, and returning here keeps empty entries out of
  // static_ops.
  if (x == 0.0f && y == 0.0f && z == 0.0f) return;
  if (!has_output) return ::glTranslatef(x, y, z);
  static_matrix_op op;
  op.x = x * scale, op.y = y * scale, op.z = z * scale;
  static_ops.push_back(op);
  // The move is held twice: as an entry in static_ops and multiplied into cur_matrix, which
  // glVertex3f applies. The two must be changed together.
  applyTranslationf(cur_matrix, op.x, op.y, op.z);
}

void OBJ_create::glRotatef(float angle, float x, float y, float z)
{
  if (angle == 0.0f) return;
  if (!has_output) return ::glRotatef(angle, x, y, z);
  static_matrix_op op;
  op.is_rotation = true;
  // The axis is a direction, so unlike a translation it is not scaled.
  op.x = x, op.y = y, op.z = z, op.angle = angle;
  static_ops.push_back(op);
  applyRotationf(cur_matrix, angle, x, y, z);
}

// Saves the matrix, the list of static operations and the animation flag as one frame. static_ops
// is copied and not cleared, so the inner level starts with the outer one's operations still
// listed. The flag starts again at false, so that glPopMatrix closes only a block opened inside
// this level.
void OBJ_create::glPushMatrix()
{
  if (!has_output) return ::glPushMatrix();
  kill_batch();
  matrix_frame f;
  f.anim_opened = anim_opened;
  f.ops = static_ops;
  std::copy(cur_matrix, cur_matrix + 16, f.matrix);
  saved_frames.push_back(std::move(f));
  anim_opened = false;
}

void OBJ_create::glPopMatrix()
{
  if (!has_output) return ::glPopMatrix();
  // Called while this level's matrix and operations are still in place, before the outer ones are
  // restored.
  kill_batch();
  // This tests the inner level's flag, so it has to come before the saved flag overwrites it.
  if (anim_opened) cmd_text += "ANIM_end\n";
  if (saved_frames.empty()) return;
  matrix_frame& f = saved_frames.back();
  anim_opened = f.anim_opened;
  // The frame is discarded just below, so its list can be moved out; f refers into saved_frames
  // and is dead after pop_back.
  static_ops = std::move(f.ops);
  std::copy(f.matrix, f.matrix + 16, cur_matrix);
  saved_frames.pop_back();
}

// With a dataref the angle argument is not used: the written key pairs map dataref values 0 to 90
// onto angles 0 to 90. Without a name this is a plain static rotation.
void OBJ_create::glRotatef_animation(float angle, float x, float y, float z, const char* dataref)
{
  if (!has_output || !named(dataref)) return glRotatef(angle, x, y, z);
  purge_static_ops();
  append_line(cmd_text, "ANIM_rotate %f %f %f  0 90 0 90 %s\n", x, y, z, dataref);
}

void OBJ_create::glTranslatef_animation(float x, float y, float z, const char* x_ref, const char* y_ref,
                                        const char* z_ref)
{
  if (!has_output) return glTranslatef(x, y, z);
  const bool ax = named(x_ref), ay = named(y_ref), az = named(z_ref);
  // An axis driven by a dataref loses its fixed offset, which would otherwise be added to the
  // animated one. For x the same is done by passing 0 to glTranslatef below.
  if (ay) y = 0.0f;
  if (az) z = 0.0f;
  if (ax) {
    glTranslatef(0.0f, y, z);
    // The static operations are dealt with before the ANIM_trans text is appended, because
    // commands in the file apply in the order written. With only y named, x and z go through
    // glTranslatef first and the y line follows.
    purge_static_ops();
    cmd_text += std::string("ANIM_trans 0 0 0 1 0 0   0 1 ") + x_ref + "\n";
  } else {
    glTranslatef(x, y, z);
    if (ay || az) purge_static_ops();
  }
  if (ay) cmd_text += std::string("ANIM_trans 0 0 0 0 1 0   0 1 ") + y_ref + "\n";
  if (az) cmd_text += std::string("ANIM_trans 0 0 0 0 0 1   0 1 ") + z_ref + "\n";
}

void OBJ_create::add_named_light(float x, float y, float z, const char* name)
{
  if (!has_output || name == nullptr) return;
  // Lights sharing a name share one list, three floats per light; the first use of a name creates
  // it.
  std::vector<float>& at = named_lights[name];
  at.insert(at.end(), {x * scale, y * scale, z * scale});
}
