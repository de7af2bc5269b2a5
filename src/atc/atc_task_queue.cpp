/*
 * Holds one controller's tasks and runs those that are due, once per call of RunTasks. Each task's
 * return value decides whether it is scheduled again or marked. Marked tasks stay in the list,
 * skipped by the walk, until DeleteQueuedItems removes and frees them, so a task can mark itself
 * or others while the list is being walked. Marks are taken only for tasks in the list.
 */
#include "atc/atc_task_queue.h"

#include <algorithm>
#include <vector>

#include "atc/atc_aircraft.h"
#include "atc/atc_verbal_task.h"
#include "utl/debug_log.h"

ATCTaskQueue::~ATCTaskQueue()
{
  // A task may sit in the list more than once; delete each one once.
  std::set<ATCVerbalTask*> owned(tasks.begin(), tasks.end());
  for (ATCVerbalTask* t : owned) delete t;
}

// May be called from a running task: adding to a std::list leaves iterators valid. The new task
// sits at the end, so the same walk still reaches it, and it is sorted in on the next run.
void ATCTaskQueue::Insert(ATCVerbalTask* task) { tasks.push_back(task); }

void ATCTaskQueue::Sort()
{
  // std::list::sort is stable.
  tasks.sort([](const ATCVerbalTask* a, const ATCVerbalTask* b) { return a->GetTaskPriority() > b->GetTaskPriority(); });
}

void ATCTaskQueue::QueueTaskForDelete(ATCVerbalTask* task)
{
  // DeleteQueuedItems frees whatever is in the set, so a pointer the list does not hold is ignored
  // here.
  if (std::find(tasks.begin(), tasks.end(), task) != tasks.end()) deleteSet.insert(task);
}

void ATCTaskQueue::QueueAircraftTasksForDelete(ATCAircraft* aircraft)
{
  for (ATCVerbalTask* t : tasks)
    if (t != nullptr && t->RequiresAircraft(aircraft)) deleteSet.insert(t);
}

bool ATCTaskQueue::IsMarkedForDeletion(ATCVerbalTask* task) const
{
  return !deleteSet.empty() && deleteSet.count(task) != 0;
}

void ATCTaskQueue::DeleteQueuedItems()
{
  for (ATCVerbalTask* t : deleteSet) {
    // Removes every copy of the pointer before the task is freed, so no entry is left dangling.
    // Not to be called while the list is being walked.
    tasks.remove(t);
    delete t;
  }
  deleteSet.clear();
}

void ATCTaskQueue::PrintTasks() const
{
  if (tasks.empty()) {
    zarvex_log_write(zarvex_log_debug, "ATC", "There are no tasks in the queue!");
    return;
  }
  zarvex_log_write(zarvex_log_debug, "ATC", "Number of ATC tasks in queue: %d", static_cast<int>(tasks.size()));
  zarvex_log_write(zarvex_log_debug, "ATC", "--------------------------------");
  for (ATCVerbalTask* t : tasks) {
    if (t == nullptr) continue;
    if (ATCAircraft* a = t->GetAircraft())
      zarvex_log_write(zarvex_log_debug, "ATC", "%s for aircraft %s", t->name.c_str(), a->name.c_str());
    else
      zarvex_log_write(zarvex_log_debug, "ATC", "%s task for all aircraft", t->name.c_str());
  }
}

void ATCTaskQueue::RunTasks(float now, const std::function<bool(float)>& silent)
{
  if (tasks.empty()) return;
  Sort();
  // A task inserted twice, or one that asks to run again at once, still
  // runs only once in a frame.
  std::set<ATCVerbalTask*> ran;
  for (auto it = tasks.begin(); it != tasks.end(); ++it) {
    ATCVerbalTask* t = *it;
    if (t == nullptr || IsMarkedForDeletion(t) || t->nextRunTime > now || ran.count(t) != 0) continue;
    // A task held back by a busy frequency keeps its run time and is tried again next frame. The
    // question is put anew for each task, as an earlier one may have spoken in this walk. With no
    // silent function, speaking tasks run unchecked.
    if (t->RequiresRadio() && silent && !silent(t->RadioSilenceRequired())) continue;
    ran.insert(t);
    const float again = t->RunTask();
    // Negative means finished; otherwise it is the delay in seconds. At now 100, a return of 2.5
    // sets the next run to 102.5, and 0 makes the task due again on the next call.
    if (again < 0.0f)
      QueueTaskForDelete(t);
    else
      t->nextRunTime = now + again;
  }
  if (HasItemsForDeletion()) DeleteQueuedItems();
}
