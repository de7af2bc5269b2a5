#pragma once
// Polls a condition until it holds, with a bound far above what loopback
// needs, so socket tests never depend on timing.
#include <chrono>
#include <thread>

template <class Condition>
bool wait_until(Condition condition)
{
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
