#pragma once
// Display lists: static geometry in one interleaved float vertex format,
// drawn as one primitive type, in vertex order or through 32-bit indices.
// Lists are built in groups whose data is packed once into system memory
// or two buffer objects, so many lists share one vertex and one index
// buffer. Building may run on any thread (one thread per group); drawing
// and the drawing settings belong to the main thread.
#include <cstdint>

#include "ogl/ogl_chunky_buffer.h"

enum xdl_storage_option {
  xdl_storage_sys = 0,   // system memory
  xdl_storage_agp = 1,   // buffer objects, streaming usage
  xdl_storage_vram = 2,  // buffer objects, static usage
};

// Vertex format mask bits.
enum {
  xdl_has_normal = 1,
  xdl_has_color = 2,
  xdl_has_tex1 = 4,
  xdl_has_tex2 = 8,
};
// Format word: bits 0-3 the mask, bit 4 unindexed, bits 8-15 the primitive.
inline constexpr uint32_t xdl_unindexed_bit = 16;
inline constexpr int xdl_prim_shift = 8;

// By format mask: vertex size and byte offsets of each part (an absent
// part's entry is where it would start).
extern const int vertex_size_table[16];
extern const int vertex_offset_table[16];
extern const int normal_offset_table[16];
extern const int color_offset_table[16];
extern const int tex1_offset_table[16];
extern const int tex2_offset_table[16];

struct xdl_group {
  OGL_chunkybuffer vertices;
  OGL_chunkybuffer indices;
  xdl_storage_option storage = xdl_storage_sys;
  int32_t finished_lists = 0;
};

struct xdl {
  // Final placement in the group's data, written when the group is packed.
  uint32_t vert_offset = 0;
  uint32_t vert_bytes = 0;
  uint32_t idx_offset = 0;
  uint32_t idx_bytes = 0;
  // Building state; meaningless once the group is finalized.
  OGL_chunkybuffer::subregion_t* vert_region = nullptr;
  OGL_chunkybuffer::subregion_t* idx_region = nullptr;
  int32_t running_count = 0;  // base of the next command's indices

  xdl_group* group = nullptr;
  uint32_t format = 0;
};

// Drawing settings (main thread): texture units (bit n for unit n, units
// 0-4) receiving coordinate sets 1 and 2, whether colour arrays are used,
// and the mesh drawn once per instance.
extern unsigned char gTex_Map1;
extern unsigned char gTex_Map2;
extern int32_t gTex_Color;
extern unsigned xdl_prim_type;
extern int xdl_instance_mesh_count;
extern unsigned xdl_instance_attribs[3];

// Building.
xdl_group* xdl_allocate_group(xdl_storage_option storage);
xdl* xdl_allocate(xdl_group* group, int prim, int has_normals, int has_colors, int has_tex1, int has_tex2,
                  int unindexed);
// Separate, tightly packed arrays (3, 3, 4, 2, 2 floats a vertex); only the
// parts the list has are read. Strips and fans become plain index lists.
void xdl_add_command(xdl* list, int prim, int vertex_count, const float* positions, const float* normals,
                     const float* colors, const float* tex1, const float* tex2);
// Indices count from the command's first vertex; stride in floats, 0 for
// tightly packed arrays.
void xdl_add_command_indexed(xdl* list, int prim, int vertex_count, int index_count, const float* positions,
                             const float* normals, const float* colors, const float* tex1, const float* tex2,
                             const int* indices, int stride);
// Room to write vertices (interleaved, `stride` floats apart) and absolute
// indices (`first_vertex` plus the local index) directly.
void xdl_reserve_command(xdl* list, int vertex_count, int index_count, float** positions, float** normals,
                         float** colors, float** tex1, float** tex2, int** indices, int* first_vertex,
                         int* stride);
// sphere: null or 4 floats receiving centre and radius (-1: no vertex).
void xdl_finish(xdl* list, float* sphere);
// Null (the group destroyed) when no list of it was finished.
xdl_group* xdl_finalize_group(xdl_group* group);

// Drawing settings.
void xdl_texmap(unsigned char map1, unsigned char map2, int color);
void xdl_set_instance(unsigned prim, int mesh_count, const int attribs[3]);

// Drawing and reading. fraction 0 draws everything, else the first
// int(fraction × count) elements.
void xdl_draw(xdl* list, float fraction);
// Draws again with the binds and pointers the last xdl_draw of it left.
void xdl_redraw(xdl* list, float fraction);
void xdl_draw_instanced(xdl* list, float fraction);
using xdl_process_fn = void (*)(float* first, int count, int stride, int kind, void* ref);
// Walk (null, first), (first, second), ..., (last, null): at most one group
// is mapped at a time. kind 0 positions, 1 normals.
void xdl_process(xdl* previous, xdl* next, xdl_process_fn callback, void* ref);
void xdl_get_data(xdl* list, const float** positions, const float** normals, const float** colors,
                  const float** tex1, const float** tex2, const int** indices, int* vertex_count,
                  int* index_count, int* stride);
int xdl_is_empty(const xdl* list);
int xdl_group_is_finalized(const xdl_group* group);

// Destruction: the group goes with its last finished list.
void xdl_destroy(xdl* list);
void xdl_destroy_group(xdl_group* group);
