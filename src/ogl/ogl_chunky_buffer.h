#pragma once
// Many byte regions that grow independently while geometry is built, never
// moving what was written, then packed once into one block of memory or one
// OpenGL buffer object. At packing each region's final byte offset and size
// are written back into two words of its owner.
#include <cstddef>
#include <cstdint>

class OGL_chunkybuffer {
 public:
  // Data of a block follows its header directly; used bytes (capacity -
  // free) sit at its start.
  struct block_t {
    block_t* next;
    int32_t capacity;
    int32_t free;
    unsigned char* data() { return reinterpret_cast<unsigned char*>(this + 1); }
  };

  struct subregion_t {
    subregion_t* next;
    block_t* first;
    block_t* last;
    unsigned char* cursor;  // where the next byte goes in the last block
    uint32_t* offset_out;
    uint32_t* size_out;
    int32_t alignment;  // 0 none, else the offset is a multiple of it
  };

  static constexpr int32_t block_size = 1024;

  OGL_chunkybuffer() = default;
  ~OGL_chunkybuffer();
  OGL_chunkybuffer(const OGL_chunkybuffer&) = delete;
  OGL_chunkybuffer& operator=(const OGL_chunkybuffer&) = delete;

  subregion_t* new_subregion(uint32_t* offset_out, uint32_t* size_out, int alignment);
  // Contiguous room for n bytes at the end of the region, counted as used.
  // A new block of max(block_size, n) is linked when the last block has
  // fewer than n bytes free; the rest of the old block stays empty.
  static unsigned char* append(subregion_t* r, int32_t n);

  void calc_offsets();
  void finalize_mem();
  void finalize_vbo(int static_usage);
  void map();
  void unmap();
  int is_mapped() const { return buffer_name != 0 && address != nullptr; }
  static int subregion_size_debug(const subregion_t* r);

  unsigned char* address = nullptr;
  uint32_t buffer_name = 0;
  int32_t size = 0;
  subregion_t* first_subregion = nullptr;
  subregion_t* last_subregion = nullptr;

 private:
  void free_subregions();
};

// Where blocks, records and packed memory come from. Tests replace it to
// make allocations fail; null means out of memory.
extern void* (*ogl_chunky_malloc)(std::size_t bytes);

// Reports that memory for building geometry ran out: a crash alert, which
// does not return.
[[noreturn]] void OGL_chunky_out_of_memory(const char* file, int line);
