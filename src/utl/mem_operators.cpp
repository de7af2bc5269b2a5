#include "utl/mem_operators.h"

// The tagged forms take their blocks from the run time's own operators, which
// ask malloc (1 byte for 0), call the new-handler and retry, and throw
// bad_alloc (or give null) when there is none. Going through them rather
// than malloc directly keeps each block in the family its delete expects,
// so sanitizer builds see matched pairs; replacing the untagged global
// operators with the same loop would add nothing.

void* operator new(std::size_t size, const char*, int) { return ::operator new(size); }

void* operator new[](std::size_t size, const char*, int) { return ::operator new[](size); }

void* operator new(std::size_t size, const std::nothrow_t& nt, const char*, int) noexcept
{
  return ::operator new(size, nt);
}

void* operator new[](std::size_t size, const std::nothrow_t& nt, const char*, int) noexcept
{
  return ::operator new[](size, nt);
}

void operator delete(void* block, const char*, int) noexcept { ::operator delete(block); }
void operator delete[](void* block, const char*, int) noexcept { ::operator delete[](block); }
void operator delete(void* block, const std::nothrow_t& nt, const char*, int) noexcept
{
  ::operator delete(block, nt);
}
void operator delete[](void* block, const std::nothrow_t& nt, const char*, int) noexcept
{
  ::operator delete[](block, nt);
}
