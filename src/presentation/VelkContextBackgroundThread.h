#ifndef VelkContextBackgroundThread_HeaderFile
#define VelkContextBackgroundThread_HeaderFile

#include <Select3D_SensitiveEntity.hxx>
#include <Standard_Condition.hxx>
#include <Standard_Mutex.hxx>

#include <deque>
#include <functional>
#include <thread>

//! Worker of an interactive context that builds the selection trees of large
//! meshes in queue order. A queued set stays alive through the queue until
//! its tree is built; a failed build is reported and the loop goes on.
class VelkContextBackgroundThread
{
public:
  //! Starts the worker.
  VelkContextBackgroundThread();

  //! Drops the queue, stops the worker and waits for it to end.
  ~VelkContextBackgroundThread();

  VelkContextBackgroundThread(const VelkContextBackgroundThread&) = delete;
  VelkContextBackgroundThread& operator=(const VelkContextBackgroundThread&) = delete;

  //! Appends theSet to the queue and wakes the worker.
  void AddTask(const quorvane::handle<Select3D_SensitiveEntity>& theSet);

  //! Drops every queued set without building it; with theToWait, then waits
  //! until the worker is idle (a build already running finishes).
  void Clear(bool theToWait);

  //! Drops the queued sets that theToWithdraw accepts and, when the build
  //! running now is of such a set, waits until it is over; other sets keep
  //! their places. Called before the meshes of those sets are replaced.
  void Withdraw(const std::function<bool(const Select3D_SensitiveEntity&)>& theToWithdraw);

  //! True on the worker thread: the one thread allowed to build pending trees.
  static bool IsBuilderThread();
  //! Marks the calling thread as a tree builder (the worker does it for itself).
  static void SetBuilderThread(bool theIsBuilder);

private:
  void run();

private:
  std::deque<quorvane::handle<Select3D_SensitiveEntity>> myQueue;
  quorvane::handle<Select3D_SensitiveEntity> myRunning; //!< the set being built, null when idle
  Standard_Mutex myMutex;
  Standard_Condition myWakeEvent;
  Standard_Condition myIdleEvent;
  bool myToStop = false;
  std::thread myThread;
};

#endif
