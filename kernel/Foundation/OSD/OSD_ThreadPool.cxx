#include <OSD_ThreadPool.hxx>

#include <OSD_Parallel.hxx>
#include <Standard_ProgramError.hxx>

#include <condition_variable>
#include <thread>

namespace
{
  // Set on the worker threads of every pool: a launcher made there runs inline.
  thread_local bool THE_IS_POOL_WORKER = false;
  // Jobs the calling thread of a launcher is taking part in: a launcher made
  // inside one runs inline too, as on a worker.
  thread_local int THE_NB_CALLER_JOBS = 0;

  struct CallerJobSentry
  {
    CallerJobSentry() { ++THE_NB_CALLER_JOBS; }
    ~CallerJobSentry() { --THE_NB_CALLER_JOBS; }
  };

  // Collects the first exception of a job run.
  struct FailureHolder
  {
    std::mutex         Mutex;
    std::exception_ptr Error;

    void Catch(OSD_ThreadPool::JobInterface& theJob, const Standard_Integer theThreadIndex)
    {
      try
      {
        theJob.Perform(theThreadIndex);
      }
      catch (...)
      {
        theJob.Stop();
        std::lock_guard<std::mutex> aLock(Mutex);
        if (!Error)
          Error = std::current_exception();
      }
    }
  };
}

//! One worker thread with its mailbox: a job to run and a flag when done.
class OSD_ThreadPool::Worker
{
public:
  Worker() : myThread(&Worker::loop, this) {}

  ~Worker()
  {
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myToStop = true;
    }
    myWakeUp.notify_one();
    myThread.join();
  }

  //! Guarded by the pool's mutex.
  bool IsReserved = false;

  void Start(JobInterface* theJob, FailureHolder* theFailures, const Standard_Integer theThreadIndex)
  {
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myJob = theJob;
      myFailures = theFailures;
      myThreadIndex = theThreadIndex;
      myIsDone = false;
    }
    myWakeUp.notify_one();
  }

  void WaitDone()
  {
    std::unique_lock<std::mutex> aLock(myMutex);
    myDone.wait(aLock, [this] { return myIsDone; });
  }

private:
  void loop()
  {
    THE_IS_POOL_WORKER = true;
    std::unique_lock<std::mutex> aLock(myMutex);
    for (;;)
    {
      myWakeUp.wait(aLock, [this] { return myJob != nullptr || myToStop; });
      if (myToStop)
        return;
      JobInterface* aJob = myJob;
      FailureHolder* aFailures = myFailures;
      const Standard_Integer anIndex = myThreadIndex;
      aLock.unlock();
      aFailures->Catch(*aJob, anIndex);
      aLock.lock();
      myJob = nullptr;
      myFailures = nullptr;
      myIsDone = true;
      myDone.notify_all();
    }
  }

private:
  std::mutex              myMutex;
  std::condition_variable myWakeUp;
  std::condition_variable myDone;
  JobInterface*           myJob = nullptr;
  FailureHolder*          myFailures = nullptr;
  Standard_Integer        myThreadIndex = 0;
  bool                    myIsDone = true;
  bool                    myToStop = false;
  std::thread             myThread; // last: starts once the rest is set up
};

const quorvane::handle<OSD_ThreadPool>& OSD_ThreadPool::DefaultPool(const Standard_Integer theNbThreads)
{
  static const quorvane::handle<OSD_ThreadPool> THE_POOL(new OSD_ThreadPool(theNbThreads));
  return THE_POOL;
}

OSD_ThreadPool::OSD_ThreadPool(const Standard_Integer theNbThreads)
: myNbDefaultThreadsToLaunch(1)
{
  Init(theNbThreads);
}

OSD_ThreadPool::~OSD_ThreadPool()
{
  release();
}

void OSD_ThreadPool::release()
{
  for (Worker* aWorker : myWorkers)
    delete aWorker;
  myWorkers.clear();
}

void OSD_ThreadPool::Init(const Standard_Integer theNbThreads)
{
  Standard_Integer aNbThreads = theNbThreads > 0 ? theNbThreads : OSD_Parallel::NbLogicalProcessors();
  if (aNbThreads < 1)
    aNbThreads = 1;
  // A bound against absurd requests: far more threads than processors only costs memory.
  const Standard_Integer aLimit = 4 * OSD_Parallel::NbLogicalProcessors() + 64;
  if (aNbThreads > aLimit)
    aNbThreads = aLimit;

  std::lock_guard<std::mutex> aLock(myMutex);
  for (const Worker* aWorker : myWorkers)
  {
    if (aWorker->IsReserved)
      throw Standard_ProgramError("OSD_ThreadPool::Init() - thread pool is in use");
  }
  if (Standard_Integer(myWorkers.size()) + 1 != aNbThreads)
  {
    release();
    myWorkers.reserve(size_t(aNbThreads - 1));
    for (Standard_Integer i = 1; i < aNbThreads; ++i)
      myWorkers.push_back(new Worker());
  }
  myNbDefaultThreadsToLaunch = aNbThreads;
}

void OSD_ThreadPool::SetNbDefaultThreadsToLaunch(const Standard_Integer theNbThreads)
{
  myNbDefaultThreadsToLaunch = (theNbThreads <= 0 || theNbThreads > NbThreads()) ? NbThreads() : theNbThreads;
}

Standard_Boolean OSD_ThreadPool::IsInsideJob()
{
  return THE_IS_POOL_WORKER || THE_NB_CALLER_JOBS > 0;
}

Standard_Boolean OSD_ThreadPool::IsInUse()
{
  std::lock_guard<std::mutex> aLock(myMutex);
  for (const Worker* aWorker : myWorkers)
  {
    if (aWorker->IsReserved)
      return Standard_True;
  }
  return Standard_False;
}

OSD_ThreadPool::Launcher::Launcher(OSD_ThreadPool& thePool, const Standard_Integer theMaxThreads)
: myPool(&thePool)
{
  const Standard_Integer aMax = theMaxThreads > 0 ? theMaxThreads : thePool.NbDefaultThreadsToLaunch();
  if (IsInsideJob() || aMax < 2)
    return;
  std::lock_guard<std::mutex> aLock(thePool.myMutex);
  for (Worker* aWorker : thePool.myWorkers)
  {
    if (Standard_Integer(myWorkers.size()) + 1 >= aMax)
      break;
    if (!aWorker->IsReserved)
    {
      aWorker->IsReserved = true;
      myWorkers.push_back(aWorker);
    }
  }
}

void OSD_ThreadPool::Launcher::Release()
{
  if (myWorkers.empty())
    return;
  std::lock_guard<std::mutex> aLock(myPool->myMutex);
  for (Worker* aWorker : myWorkers)
    aWorker->IsReserved = false;
  myWorkers.clear();
}

void OSD_ThreadPool::Launcher::perform(JobInterface& theJob)
{
  if (myWorkers.empty())
  {
    theJob.Perform(0);
    return;
  }

  FailureHolder aFailures;
  for (size_t i = 0; i < myWorkers.size(); ++i)
    myWorkers[i]->Start(&theJob, &aFailures, Standard_Integer(i) + 1);
  {
    const CallerJobSentry aSentry;
    aFailures.Catch(theJob, 0);
  }
  for (Worker* aWorker : myWorkers)
    aWorker->WaitDone();
  if (aFailures.Error)
    std::rethrow_exception(aFailures.Error);
}
