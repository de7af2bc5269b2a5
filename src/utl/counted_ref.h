#pragma once
// One counted reference on a shared object, or none. Copying takes another
// reference; assigning takes the new reference before giving back the old
// one, so assigning a holder to itself is harmless; destruction gives back
// the reference held. Policy supplies static retain(T*) and release(T*).
#include <utility>

template <class T, class Policy>
class counted_ref {
 public:
  counted_ref() = default;
  // Takes over a reference the caller already holds, as loaders return it.
  explicit counted_ref(T* adopted) noexcept : ptr(adopted) {}
  counted_ref(const counted_ref& other) : ptr(other.ptr)
  {
    if (ptr) Policy::retain(ptr);
  }
  counted_ref(counted_ref&& other) noexcept : ptr(std::exchange(other.ptr, nullptr)) {}
  counted_ref& operator=(const counted_ref& other)
  {
    if (other.ptr) Policy::retain(other.ptr);
    drop(std::exchange(ptr, other.ptr));
    return *this;
  }
  counted_ref& operator=(counted_ref&& other) noexcept
  {
    if (this != &other) drop(std::exchange(ptr, std::exchange(other.ptr, nullptr)));
    return *this;
  }
  ~counted_ref() { drop(ptr); }

  // Gives back the reference held, if any, and holds none.
  void reset() { drop(std::exchange(ptr, nullptr)); }
  // Gives back the reference held and takes over one the caller holds.
  void reset(T* adopted) { drop(std::exchange(ptr, adopted)); }

  T* get() const { return ptr; }
  T* operator->() const { return ptr; }
  explicit operator bool() const { return ptr != nullptr; }

 private:
  static void drop(T* p)
  {
    if (p) Policy::release(p);
  }

  T* ptr = nullptr;
};
