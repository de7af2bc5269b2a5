#pragma once
// An intrusive singly linked list of fixed-size nodes whose first member is
// the link: nodes come from blocks allocated on demand and kept until the
// list goes, removed nodes go back to the front of a free list.
#include <cstddef>
#include <memory>
#include <vector>

template <typename Node>
class UTL_fast_list {
 public:
  explicit UTL_fast_list(std::size_t block_size) : block(block_size) {}

  // A node linked in front of the active list.
  Node* get_new()
  {
    if (free_head == nullptr) grow();
    Node* n = free_head;
    free_head = n->next;
    n->next = active;
    active = n;
    return n;
  }
  // Unlinks n, whose predecessor is prev (null at the head), and returns
  // the node that followed it.
  Node* remove(Node* prev, Node* n)
  {
    Node* after = n->next;
    (prev == nullptr ? active : prev->next) = after;
    n->next = free_head;
    free_head = n;
    return after;
  }
  Node* head() const { return active; }
  std::size_t blocks_allocated() const { return blocks.size(); }

 private:
  void grow()
  {
    blocks.push_back(std::make_unique<Node[]>(block));
    Node* b = blocks.back().get();
    for (std::size_t i = 0; i + 1 < block; ++i) b[i].next = &b[i + 1];
    b[block - 1].next = free_head;
    free_head = b;
  }

  std::size_t block;
  Node* active = nullptr;
  Node* free_head = nullptr;
  std::vector<std::unique_ptr<Node[]>> blocks;
};
