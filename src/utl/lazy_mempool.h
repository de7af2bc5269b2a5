#pragma once
// A region allocator: zero-filled blocks carved one after another from
// large chunks of the C heap, all freed at once when the pool goes. Taking
// no memory until the first request, it suits the many small records of
// one lifetime that scenery tiles and builders make. One owner, one thread
// at a time; no lock.
#include <climits>
#include <cstddef>
#include <new>

// The chunk size every pool of the simulator uses.
inline constexpr int lazy_mempool_chunk_size = 32768;

class UTL_lazy_mempool {
 public:
  explicit UTL_lazy_mempool(int chunk_size) : chunk_size_(chunk_size) {}
  ~UTL_lazy_mempool();
  // Two copies would free the same chunks.
  UTL_lazy_mempool(const UTL_lazy_mempool&) = delete;
  UTL_lazy_mempool& operator=(const UTL_lazy_mempool&) = delete;

  // n zero-filled bytes, valid until the pool is destroyed. Requests are
  // rounded up to whole alignment units so that every block suits pointers
  // and doubles. Called for every record, hence inline.
  void* allocate(int n)
  {
    n = rounded(n);
    used_ += n;
    if (n > ready_) return allocate_from_new_chunk(n);
    return carve(n);
  }

  // Writes the four counters to "Log.txt".
  void dump() const;

  int used() const { return used_; }
  int wasted() const { return wasted_; }
  int allocated() const { return allocated_; }
  int ready() const { return ready_; }

  static constexpr int alignment = alignof(void*) > alignof(double) ? alignof(void*) : alignof(double);
  // Each chunk begins with the link to the chunk taken before it.
  static constexpr int link_size = sizeof(void*);

 private:
  static constexpr int max_request = INT_MAX - link_size - alignment;
  static int rounded(int n)
  {
    if (n <= 0) return 0;
    if (n > max_request) throw std::bad_alloc();
    return (n + alignment - 1) & ~(alignment - 1);
  }
  void* carve(int n)
  {
    void* block = next_;
    next_ += n;
    ready_ -= n;
    return block;
  }
  // Gives up the rest of the current chunk and carves from a new one; a
  // request larger than a chunk's room gets a chunk of its own instead.
  void* allocate_from_new_chunk(int n);
  // Takes size zero-filled bytes and puts them at the head of the chunk list.
  char* take_chunk(std::size_t size);

  int chunk_size_;
  int used_ = 0;       // bytes handed out
  int wasted_ = 0;     // bytes left at the ends of abandoned chunks
  int allocated_ = 0;  // bytes of all chunks taken
  int ready_ = 0;      // bytes still free in the current chunk
  char* chunks_ = nullptr;
  char* next_ = nullptr;
};
