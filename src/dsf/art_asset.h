#pragma once
// The process-wide cache of art assets that many tiles share (facades and
// autogen definitions): the first request for a path reads the definition,
// later requests share the same object, and a reference count decides when
// it goes. One map and one lock per asset type; a type whose reader loads
// assets of another type through this cache always takes its own lock
// first.
//
// T derives from UTL_art_asset<T, M> and is constructed from (lon, lat,
// path, manager): the requesting tile's corner and the tile, which collects
// the textures and objects the definition uses.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

template <class T, class M>
class UTL_art_asset {
 public:
  // The asset of path with one reference for the caller; read with the
  // lock held, so two tiles asking at once read the file once. An
  // exception of the reader passes on and nothing is cached. from_cache
  // tells whether the asset was read for an earlier caller; decided under
  // the lock, it stays true when that caller lets go meanwhile, which the
  // reference count read afterwards would not.
  static T* load(int lon, int lat, const std::string& path, M* manager, bool* from_cache = nullptr)
  {
    std::lock_guard<std::mutex> guard(lock());
    auto& map = assets();
    if (const auto it = map.find(path); it != map.end()) {
      it->second->count_.fetch_add(1, std::memory_order_relaxed);
      if (from_cache != nullptr) *from_cache = true;
      return it->second;
    }
    if (from_cache != nullptr) *from_cache = false;
    auto made = std::make_unique<T>(lon, lat, path, manager);
    made->path_ = path;
    T* asset = made.release();
    map.emplace(path, asset);
    return asset;
  }

  void retain() { count_.fetch_add(1, std::memory_order_relaxed); }
  // Gives one reference back; the last one removes the asset from the
  // cache and destroys it. The lock is taken first so that a load cannot
  // hand out an asset that is being destroyed.
  void release()
  {
    std::unique_lock<std::mutex> guard(lock());
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    assets().erase(path_);
    guard.unlock();
    delete static_cast<T*>(this);
  }

  std::int32_t ref_count() const { return count_.load(std::memory_order_relaxed); }
  const std::string& asset_path() const { return path_; }

  // Assets cached now, for diagnostics and tests.
  static std::size_t cached_count()
  {
    std::lock_guard<std::mutex> guard(lock());
    return assets().size();
  }

 protected:
  UTL_art_asset() = default;
  ~UTL_art_asset() = default;
  UTL_art_asset(const UTL_art_asset&) = delete;
  UTL_art_asset& operator=(const UTL_art_asset&) = delete;

 private:
  static std::unordered_map<std::string, T*>& assets()
  {
    static std::unordered_map<std::string, T*> map;
    return map;
  }
  static std::mutex& lock()
  {
    static std::mutex m;
    return m;
  }

  std::atomic<std::int32_t> count_{1};
  std::string path_;
};

template <class A>
void UTL_art_asset_retain(A* a)
{
  if (a != nullptr) a->retain();
}
template <class A>
void UTL_art_asset_release(A* a)
{
  if (a != nullptr) a->release();
}

// One table entry of a tile: holds one reference on its asset for as long
// as it lives, and one more for each copy.
template <class A>
class safe_handle {
 public:
  safe_handle() = default;
  explicit safe_handle(A* a) : a_(a) { UTL_art_asset_retain(a_); }
  safe_handle(const safe_handle& o) : a_(o.a_) { UTL_art_asset_retain(a_); }
  safe_handle(safe_handle&& o) noexcept : a_(o.a_) { o.a_ = nullptr; }
  safe_handle& operator=(safe_handle o) noexcept
  {
    std::swap(a_, o.a_);
    return *this;
  }
  ~safe_handle() { UTL_art_asset_release(a_); }

  A* get() const { return a_; }
  A* operator->() const { return a_; }

 private:
  A* a_ = nullptr;
};
