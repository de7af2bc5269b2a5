#pragma once
// Hands a table's spare capacity back after a load: the loaders reserve
// generously up front so the reads do not grow the tables step by step.
#include <vector>

template <class T>
void trim_vector(std::vector<T>& table)
{
  // A copy made from a range gets exactly the room it needs, unlike
  // shrink_to_fit, which is only a request.
  std::vector<T> exact(table.begin(), table.end());
  table.swap(exact);
}
