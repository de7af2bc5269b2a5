#include "utl/io_pmap_map.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <tuple>

namespace {

std::atomic<std::uint64_t> next_layout{1};

bool key_below(const io_pmap_map::value_type& e, std::string_view key) { return std::string_view(e.first) < key; }

// The first eight bytes of key, big-end first and padded with zeros: of
// two keys, the one with the lower head is the lower key (equal heads
// decide nothing).
std::uint64_t key_head(std::string_view key)
{
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < sizeof head; ++i)
    head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return head;
}

}  // namespace

void io_pmap_map::settle() const
{
  const std::size_t n = entries_.size();
  if (sorted_ == n) return;
  // The tail is ordered by key and then by arrival through small
  // references, not by moving whole entries about.
  // Each carries its key's first bytes as a number in the same order,
  // which settles most comparisons without reading the key itself.
  struct ref {
    std::uint64_t head;
    std::string_view key;
    std::size_t at;
  };
  std::vector<ref> tail;
  tail.reserve(n - sorted_);
  bool in_order = true;
  bool rising = true;
  for (std::size_t i = sorted_; i < n; ++i) {
    tail.push_back({key_head(entries_[i].first), entries_[i].first, i});
    if (tail.size() > 1 && in_order) {
      const int c = tail[tail.size() - 1].key.compare(tail[tail.size() - 2].key);
      if (c <= 0) rising = false;
      if (c < 0) in_order = false;
    }
  }
  // A tail of new keys that came in order (a file read back) after every
  // key held can stay where it is.
  if (rising && (sorted_ == 0 || std::string_view(entries_[sorted_ - 1].first) < tail.front().key)) {
    sorted_ = n;
    restamp();
    return;
  }
  if (!in_order)
    std::sort(tail.begin(), tail.end(), [](const ref& a, const ref& b) {
      if (a.head != b.head) return a.head < b.head;
      const int c = a.key.compare(b.key);
      return c < 0 || (c == 0 && a.at < b.at);
    });

  // Merged with the ordered head; of equal keys the one that came last wins.
  std::vector<value_type> merged;
  merged.reserve(n);
  std::size_t head = 0;
  for (std::size_t t = 0; t < tail.size(); ++t) {
    if (t + 1 < tail.size() && tail[t + 1].key == tail[t].key) continue;
    while (head < sorted_ && std::string_view(entries_[head].first) < tail[t].key)
      merged.push_back(std::move(entries_[head++]));
    if (head < sorted_ && entries_[head].first == tail[t].key) ++head;
    merged.push_back(std::move(entries_[tail[t].at]));
  }
  while (head < sorted_) merged.push_back(std::move(entries_[head++]));
  entries_ = std::move(merged);
  sorted_ = entries_.size();
  restamp();
}

void io_pmap_map::restamp() const { layout_ = next_layout.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t io_pmap_map::layout() const
{
  settle();
  return layout_;
}

io_pmap_map::io_pmap_map(std::initializer_list<value_type> entries) : entries_(entries) {}

io_pmap_map::io_pmap_map(io_pmap_map&& other) noexcept
    : entries_(std::move(other.entries_)), sorted_(other.sorted_), layout_(other.layout_)
{
  other.entries_.clear();
  other.sorted_ = 0;
  other.layout_ = 0;
}

io_pmap_map& io_pmap_map::operator=(io_pmap_map&& other) noexcept
{
  if (this != &other) {
    entries_ = std::move(other.entries_);
    sorted_ = other.sorted_;
    layout_ = other.layout_;
    other.entries_.clear();
    other.sorted_ = 0;
    other.layout_ = 0;
  }
  return *this;
}

void io_pmap_map::insert_or_assign(std::string_view key, std::string_view value)
{
  entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(value));
}

std::string& io_pmap_map::operator[](std::string_view key)
{
  settle();
  auto at = std::lower_bound(entries_.begin(), entries_.end(), key, key_below);
  if (at == entries_.end() || at->first != key) {
    at = entries_.emplace(at, std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
    ++sorted_;
    restamp();
  }
  return at->second;
}

const std::string& io_pmap_map::at(std::string_view key) const
{
  const auto found = find(key);
  if (found == entries_.end()) throw std::out_of_range("io_pmap_map::at: no such key");
  return found->second;
}

std::size_t io_pmap_map::erase(std::string_view key)
{
  const auto found = find(key);
  if (found == entries_.end()) return 0;
  entries_.erase(found);
  --sorted_;
  restamp();
  return 1;
}

void io_pmap_map::clear()
{
  entries_.clear();
  sorted_ = 0;
  restamp();
}

io_pmap_map::const_iterator io_pmap_map::lower_bound(std::string_view key) const
{
  settle();
  return std::lower_bound(entries_.cbegin(), entries_.cend(), key, key_below);
}

io_pmap_map::iterator io_pmap_map::find(std::string_view key)
{
  settle();
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), key, key_below);
  return at != entries_.end() && at->first == key ? at : entries_.end();
}

io_pmap_map::const_iterator io_pmap_map::find(std::string_view key) const
{
  const auto at = lower_bound(key);
  return at != entries_.cend() && at->first == key ? at : entries_.cend();
}

io_pmap_map::iterator io_pmap_map::begin()
{
  settle();
  return entries_.begin();
}

io_pmap_map::iterator io_pmap_map::end()
{
  settle();
  return entries_.end();
}

io_pmap_map::const_iterator io_pmap_map::begin() const
{
  settle();
  return entries_.cbegin();
}

io_pmap_map::const_iterator io_pmap_map::end() const
{
  settle();
  return entries_.cend();
}

std::size_t io_pmap_map::size() const
{
  settle();
  return entries_.size();
}

bool io_pmap_map::operator==(const io_pmap_map& other) const
{
  settle();
  other.settle();
  return entries_ == other.entries_;
}
