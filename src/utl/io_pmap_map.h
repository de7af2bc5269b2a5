#pragma once
// Text values under text keys, in byte-wise key order, each key once. A
// design's tens of thousands of properties are stored in one pass and then
// looked up or written out in order, so they live in one sorted array rather
// than a tree: far fewer allocations and cache misses.
//
// insert_or_assign only appends; the array is put in order (the value given
// last for a key winning) by the next call that reads it. That makes even a
// const call reorder the array, so one map is not for several threads at
// once. Keys must not be changed through an iterator.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class io_pmap_map {
 public:
  using value_type = std::pair<std::string, std::string>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  io_pmap_map() = default;
  // Later entries replace earlier ones with the same key.
  io_pmap_map(std::initializer_list<value_type> entries);
  io_pmap_map(const io_pmap_map&) = default;
  io_pmap_map& operator=(const io_pmap_map&) = default;
  // The map moved from is left empty.
  io_pmap_map(io_pmap_map&& other) noexcept;
  io_pmap_map& operator=(io_pmap_map&& other) noexcept;

  // Stores value under key, replacing what was there, without a search.
  void insert_or_assign(std::string_view key, std::string_view value);
  // The value under key, added empty when missing.
  std::string& operator[](std::string_view key);
  // The value under key; std::out_of_range when missing.
  const std::string& at(std::string_view key) const;
  std::size_t erase(std::string_view key);
  void clear();
  void reserve(std::size_t n) { entries_.reserve(n); }
  // Entries there is room for without growing.
  std::size_t capacity() const { return entries_.capacity(); }

  iterator find(std::string_view key);
  const_iterator find(std::string_view key) const;
  // The first entry whose key is not below key.
  const_iterator lower_bound(std::string_view key) const;
  std::size_t count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
  bool contains(std::string_view key) const { return count(key) != 0; }

  iterator begin();
  iterator end();
  const_iterator begin() const;
  const_iterator end() const;
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  std::size_t size() const;
  bool empty() const { return entries_.empty(); }

  bool operator==(const io_pmap_map& other) const;

  // A stamp of where the entries stand, for a caller that keeps positions
  // between calls: it differs from every earlier stamp of any map once an
  // entry moves, comes or goes. Copies share it; empty maps may share 0.
  std::uint64_t layout() const;

 private:
  // Puts the appended tail in order and merges it in.
  void settle() const;
  void restamp() const;

  mutable std::vector<value_type> entries_;
  // entries_[0, sorted_) are in order with unique keys; the rest were
  // appended since, in call order.
  mutable std::size_t sorted_ = 0;
  mutable std::uint64_t layout_ = 0;
};
