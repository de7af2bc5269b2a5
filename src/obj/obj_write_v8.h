#pragma once
// An object built in code rather than read from a file: triangle vertices
// recorded in batches, fixed transforms kept as static operations that
// become constant animations, and named lights by position. Given an
// output path, it is written as a version-800 object file when destroyed.
// It holds no OpenGL objects, registers nothing and draws nothing; it
// belongs to the one thread that made it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A fixed transform not yet written: a rotation of `angle` degrees about
// the axis x, y, z, or a translation by x, y, z.
struct static_matrix_op {
  bool is_rotation = false;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float angle = 0.0f;
};

// A saved list of static operations and matrix of the recording calls.
struct matrix_frame {
  bool anim_opened = false;
  std::vector<static_matrix_op> ops;
  float matrix[16] = {};
};

// Orders pointers by the `stride` floats they point at, lexicographically.
// All NaNs compare equal and after every number, so the order stays strict
// and weak whatever was recorded.
template <typename T>
struct compare_stride_ptr {
  std::size_t stride = 1;
  bool operator()(const T* a, const T* b) const;
};

using obj_seen_vertex_map = std::map<const float*, int32_t, compare_stride_ptr<float>>;

// The vertex de-duplication step of the writer: vertex `n` of `src` (stride
// floats each) gets the output number of an earlier equal vertex, or the
// next one with its floats appended to `out`; the number goes to `indices`.
void accum_pt(const std::vector<float>& src, int32_t n, std::vector<float>& out, std::vector<int32_t>& indices,
              obj_seen_vertex_map& seen, std::size_t stride);

class OBJ_create {
 public:
  // Null names are none. A relative output path is made absolute; without
  // a texture the file names "//", which reads back as no texture.
  OBJ_create(const char* output_path, const char* texture_name, const char* hard_name, float scale);
  // Writes the file when an output path was given (static operations still
  // pending are dropped). The file is written beside the target and renamed
  // over it only once complete; a failure is logged and leaves any earlier
  // file as it was.
  ~OBJ_create();
  OBJ_create(const OBJ_create&) = delete;
  OBJ_create& operator=(const OBJ_create&) = delete;

  // x, y, z, nx, ny, nz, s, t; opens a batch when none is open.
  void record_vert(float x, float y, float z, float nx, float ny, float nz, float s, float t);
  // Closes the open batch, adding its TRIS line when it holds vertices.
  void kill_batch();
  // Closes the open batch and writes the pending static operations as
  // constant animations, the first call opening the object's animation.
  void purge_static_ops();

  // The immediate-mode calls the aircraft's drawing makes, under their
  // OpenGL names. Without an output path each goes to OpenGL (zero
  // translations and rotations dropped); with one, the geometry is cut
  // into recorded triangles through the builder's own matrix stack and the
  // animations become command text.
  void glTexCoord2f(float s, float t);
  void glTexCoord2fv(const float* st);
  void glNormal3f(float x, float y, float z);
  void glNormal3fv(const float* n);
  void glFrontFace(unsigned mode);
  void glBegin(unsigned mode);
  void glVertex3f(float x, float y, float z);
  void glVertex3fv(const float* v);
  void glEnd();
  void glTranslatef(float x, float y, float z);
  void glRotatef(float angle, float x, float y, float z);
  void glPushMatrix();
  void glPopMatrix();
  // Turns about the axis by the data reference's value in degrees.
  void glRotatef_animation(float angle, float x, float y, float z, const char* dataref);
  // Moves along each axis that has a data reference name by its value.
  void glTranslatef_animation(float x, float y, float z, const char* x_ref, const char* y_ref, const char* z_ref);
  // A light of the named kind at object coordinates (not transformed).
  void add_named_light(float x, float y, float z, const char* name);

  // What the aircraft editor's recording calls fill: the current vertex
  // state and transforms shape the vertices they record; only the texture,
  // vertices, hard surface, command text and named lights are written.
  int32_t has_output = 0;
  float scale = 1.0f;
  float cur_normal[3] = {0.0f, 1.0f, 0.0f};
  float cur_st[2] = {0.0f, 0.0f};
  std::vector<float> prim_buffer;
  int32_t prim_mode = -1;  // none
  int32_t front_face = 0x0900;  // clockwise, as the OpenGL constant
  bool anim_opened = false;
  std::vector<static_matrix_op> static_ops;
  float cur_matrix[16] = {};
  std::vector<matrix_frame> saved_frames;
  std::string output_path;
  std::string texture_name;
  std::vector<float> verts;  // 8 floats per recorded vertex
  std::string hard_name;
  int32_t batch_first = -1, batch_end = -1;  // -1: no batch open
  std::string cmd_text;
  std::map<std::string, std::vector<float>> named_lights;  // 3 floats per light

 private:
  void close_batch();
  // The whole file as text.
  std::string file_text();
  // Writes the text beside the output path and renames it over the path;
  // false, after a log line, when any step fails.
  bool write_file(const std::string& text) const;
};
