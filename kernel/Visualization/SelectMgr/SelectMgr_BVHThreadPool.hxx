#ifndef SelectMgr_BVHThreadPool_HeaderFile
#define SelectMgr_BVHThreadPool_HeaderFile

#include <Select3D_SensitiveEntity.hxx>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

//! Background threads that build the hierarchies of sensitive entities
//! (Select3D_SensitiveEntity::BVH) queued by the selector, so that a large
//! mesh is ready before its first pick. A failure while building one entity
//! is swallowed: that entity builds again, on the picking thread, when it is
//! first picked.
class SelectMgr_BVHThreadPool
{
public:
  Standard_EXPORT explicit SelectMgr_BVHThreadPool(const Standard_Integer theNbThreads);
  //! Drops what is still queued and joins the threads.
  Standard_EXPORT ~SelectMgr_BVHThreadPool();

  SelectMgr_BVHThreadPool(const SelectMgr_BVHThreadPool&) = delete;
  SelectMgr_BVHThreadPool& operator=(const SelectMgr_BVHThreadPool&) = delete;

  Standard_EXPORT void AddEntity(const quorvane::handle<Select3D_SensitiveEntity>& theEntity);
  //! Blocks until the queue is empty and no build runs.
  Standard_EXPORT void WaitThreads();

  Standard_Integer NbThreads() const { return Standard_Integer(myThreads.size()); }

private:
  void run();

private:
  std::vector<std::thread> myThreads;
  std::deque<quorvane::handle<Select3D_SensitiveEntity>> myQueue;
  std::mutex myMutex;
  std::condition_variable myWakeUp;
  std::condition_variable myIdle;
  int myNbRunning;
  bool myToStop;
};

#endif
