/*
 * Takes zeroed chunks from the C heap and links them through their own first bytes, so the
 * destructor can free them by walking from chunks_.
 */
#include "utl/lazy_mempool.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "shell/shell_globals.h"

UTL_lazy_mempool::~UTL_lazy_mempool()
{
  while (chunks_ != nullptr) {
    char* previous;
    // The link lies inside the chunk, so it is copied out before the free.
    std::memcpy(&previous, chunks_, link_size);
    std::free(chunks_);
    chunks_ = previous;
  }
}

// An oversized request leaves next_ and ready_ alone, so the current chunk goes on serving. With
// 32768-byte chunks and 8-byte pointers, that means above 32760 bytes.
void* UTL_lazy_mempool::allocate_from_new_chunk(int n)
{
  // Carving this from a chunk would run past its end.
  if (n > chunk_size_ - link_size) return take_chunk(std::size_t(link_size) + n) + link_size;

  wasted_ += ready_;
  next_ = take_chunk(chunk_size_) + link_size;
  ready_ = chunk_size_ - link_size;
  return carve(n);
}

char* UTL_lazy_mempool::take_chunk(std::size_t size)
{
  char* chunk = static_cast<char*>(std::calloc(size, 1));
  if (chunk == nullptr) throw std::bad_alloc();
  std::memcpy(chunk, &chunks_, link_size);
  chunks_ = chunk;
  allocated_ += static_cast<int>(size);
  return chunk;
}

void UTL_lazy_mempool::dump() const
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "Total memory allocated: " << allocated_ << "\n";
  xer << "Total used allocated: " << used_ << "\n";
  xer << "Total wasted memory: " << wasted_ << "\n";
  xer << "Total ready memory: " << ready_ << "\n";
}
