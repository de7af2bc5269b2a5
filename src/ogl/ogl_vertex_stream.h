#pragma once
// Geometry rebuilt every frame: the caller takes room for one vertex at a
// time with fill(), writes its floats there, draws the whole stream and
// resets it. Storage is a chain of fixed-size batches in system memory or
// in buffer objects mapped for writing while a batch is open; batches are
// recycled, so a stream in steady use allocates nothing.
#include <GL/gl.h>

#include <deque>
#include <memory>

enum stream_storage_option {
  stream_storage_sys = 0,   // system memory
  stream_storage_agp = 1,   // buffer objects, GL_DYNAMIC_DRAW
  stream_storage_vram = 2,  // buffer objects, GL_STATIC_DRAW
};

class OGL_vertex_stream {
 public:
  // stride: floats per vertex; capacity: vertices per batch.
  OGL_vertex_stream(int stride, int capacity, stream_storage_option storage);
  ~OGL_vertex_stream();
  OGL_vertex_stream(const OGL_vertex_stream&) = delete;
  OGL_vertex_stream& operator=(const OGL_vertex_stream&) = delete;

  // The vertex layout, offsets in floats from the start of a vertex; -1
  // means the vertex has no such part.
  int vert_comps = 3;  // position components: 2, 3 or 4
  int vert_offset = -1;
  int norm_offset = -1;   // 3 floats
  int color_offset = -1;  // 4 floats, RGBA
  int tex0_offset = -1;   // 2 floats
  int tex1_offset = -1;   // 2 floats

  // Room for one vertex of stride floats, valid until the batch closes.
  float* fill();
  int count() const { return total; }

  // Draws every filled batch, the most recently closed first.
  void plot_all(GLenum primitive);
  // Sets up the client arrays for the most recently closed batch only, for
  // the caller's own draw calls.
  void bind_first_batch();
  // Draws the indexed mesh once per vertex; each vertex's first 12 floats
  // are three rows of a 3 x 4 transform. attributes (three generic
  // attribute indices) or null for fixed-function drawing.
  void plot_instances(GLenum primitive, int index_count, GLenum index_type, const void* indices,
                      const int* attributes);
  // Empties the stream, keeping its batches for reuse.
  void reset();

  stream_storage_option storage_option() const { return storage; }

 private:
  struct batch {
    int count = 0;
    GLuint vbo = 0;                  // buffer storage
    std::unique_ptr<float[]> data;   // memory storage
  };

  void open_batch();
  void close_batch();
  // Puts the stream in system memory for good and gives the batch memory
  // in place of its buffer object (an out-of-memory end when none is left).
  void give_memory(batch& b);
  void setup_arrays(const batch& b);
  void set_client_state();
  void instances_hardware(GLenum primitive, int index_count, GLenum index_type, const void* indices,
                          const int* attributes);
  void instances_memory(const batch& b, GLenum primitive, int index_count, GLenum index_type,
                        const void* indices, const int* attributes);

  int stride;
  int capacity;
  stream_storage_option storage;
  std::deque<std::unique_ptr<batch>> free_batches;
  std::deque<std::unique_ptr<batch>> filled;  // most recently closed first
  std::unique_ptr<batch> open;
  int total = 0;
  int room = 0;
  float* cursor = nullptr;
};
