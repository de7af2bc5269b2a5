#pragma once
// A controller's tasks in run order, with deletion deferred until the
// walk that runs them is over, so tasks only ever mark tasks for deletion.
#include <functional>
#include <list>
#include <set>

class ATCAircraft;
class ATCVerbalTask;

class ATCTaskQueue {
 public:
  using iterator = std::list<ATCVerbalTask*>::iterator;

  ATCTaskQueue() = default;
  ATCTaskQueue(const ATCTaskQueue&) = delete;
  ATCTaskQueue& operator=(const ATCTaskQueue&) = delete;
  ~ATCTaskQueue();

  // Takes ownership; appended at the end.
  void Insert(ATCVerbalTask* task);
  bool IsEmpty() const { return tasks.empty(); }
  iterator Begin() { return tasks.begin(); }
  iterator End() { return tasks.end(); }
  // Highest priority first; equal priorities keep their order.
  void Sort();
  void QueueTaskForDelete(ATCVerbalTask* task);
  void QueueAircraftTasksForDelete(ATCAircraft* aircraft);
  bool IsMarkedForDeletion(ATCVerbalTask* task) const;
  bool HasItemsForDeletion() const { return !deleteSet.empty(); }
  void DeleteQueuedItems();
  void PrintTasks() const;

  // One frame of the controller's tasks at running time now: every due
  // task not marked for deletion runs once, a speaking one only when
  // silent(seconds) says the frequency has been quiet that long.
  void RunTasks(float now, const std::function<bool(float)>& silent);

 private:
  std::list<ATCVerbalTask*> tasks;
  std::set<ATCVerbalTask*> deleteSet;
};
