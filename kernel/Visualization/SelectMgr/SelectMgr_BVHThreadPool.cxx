#include <SelectMgr_BVHThreadPool.hxx>

SelectMgr_BVHThreadPool::SelectMgr_BVHThreadPool(const Standard_Integer theNbThreads)
: myNbRunning(0),
  myToStop(false)
{
  const int aNb = theNbThreads > 0 ? theNbThreads : 1;
  myThreads.reserve(size_t(aNb));
  for (int i = 0; i < aNb; ++i)
    myThreads.emplace_back([this]() { run(); });
}

SelectMgr_BVHThreadPool::~SelectMgr_BVHThreadPool()
{
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    myQueue.clear();
    myToStop = true;
  }
  myWakeUp.notify_all();
  for (std::thread& aThread : myThreads)
    aThread.join();
}

void SelectMgr_BVHThreadPool::AddEntity(const quorvane::handle<Select3D_SensitiveEntity>& theEntity)
{
  if (theEntity.IsNull())
    return;
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    myQueue.push_back(theEntity);
  }
  myWakeUp.notify_one();
}

void SelectMgr_BVHThreadPool::WaitThreads()
{
  std::unique_lock<std::mutex> aLock(myMutex);
  myIdle.wait(aLock, [this]() { return myQueue.empty() && myNbRunning == 0; });
}

void SelectMgr_BVHThreadPool::run()
{
  for (;;)
  {
    quorvane::handle<Select3D_SensitiveEntity> anEntity;
    {
      std::unique_lock<std::mutex> aLock(myMutex);
      myWakeUp.wait(aLock, [this]() { return myToStop || !myQueue.empty(); });
      if (myToStop)
        return;
      anEntity = myQueue.front();
      myQueue.pop_front();
      ++myNbRunning;
    }
    try
    {
      anEntity->BVH();
    }
    catch (...)
    {
      // left unbuilt: the pick that needs it builds it again
    }
    anEntity.Nullify();
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      --myNbRunning;
      if (myQueue.empty() && myNbRunning == 0)
        myIdle.notify_all();
    }
  }
}
