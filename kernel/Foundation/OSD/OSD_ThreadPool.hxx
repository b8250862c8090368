#ifndef OSD_ThreadPool_HeaderFile
#define OSD_ThreadPool_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

//! A set of worker threads that run jobs over a range of indices.
//!
//! A job is run through a Launcher, which reserves idle workers of the pool
//! for its lifetime; the thread that creates the launcher takes part as well,
//! so a launcher always has at least one thread. Reservation never blocks:
//! when every worker is busy (another launcher holds them, or the launcher is
//! created on a worker thread of a pool, i.e. a job started from inside a
//! job) the work runs on the calling thread alone, so nesting cannot deadlock.
//!
//! An exception thrown by the job on any thread stops the distribution of
//! further indices and is rethrown to the caller of Launcher::Perform once
//! every thread has finished (the first one caught when several throw).
class OSD_ThreadPool : public Standard_Transient
{
  QRV_DEFINE_RTTI(OSD_ThreadPool, Standard_Transient)
public:
  //! The process-wide pool, made on first use with theNbThreads threads
  //! (-1: the number of logical processors). Later calls ignore the argument.
  Standard_EXPORT static const quorvane::handle<OSD_ThreadPool>& DefaultPool(const Standard_Integer theNbThreads = -1);

  //! A pool able to run theNbThreads threads at once, the launching thread
  //! included (-1: the number of logical processors; at least 1).
  Standard_EXPORT explicit OSD_ThreadPool(const Standard_Integer theNbThreads = -1);
  Standard_EXPORT ~OSD_ThreadPool() override;

  //! True when a launcher may get more than the calling thread.
  Standard_Boolean HasThreads() const { return NbThreads() >= 2; }
  Standard_Integer LowerThreadIndex() const { return 0; }
  Standard_Integer UpperThreadIndex() const { return NbThreads() - 1; }
  //! Threads that can run a job at once: the workers plus the launching thread.
  Standard_Integer NbThreads() const { return Standard_Integer(myWorkers.size()) + 1; }

  //! Threads a launcher takes when not told otherwise (at most NbThreads()).
  Standard_Integer NbDefaultThreadsToLaunch() const { return myNbDefaultThreadsToLaunch; }
  //! -1 or a value above NbThreads() means NbThreads().
  Standard_EXPORT void SetNbDefaultThreadsToLaunch(const Standard_Integer theNbThreads);

  //! True on a thread running a job of a launcher that has workers (a worker,
  //! or the launching thread taking its share): a job started there runs on
  //! that thread alone.
  Standard_EXPORT static Standard_Boolean IsInsideJob();

  //! True when a launcher holds some of the workers.
  Standard_EXPORT Standard_Boolean IsInUse();

  //! Makes the pool run theNbThreads threads (-1: logical processors).
  //! Raises Standard_ProgramError when the pool is in use.
  Standard_EXPORT void Init(const Standard_Integer theNbThreads);

public:
  //! The part of a job that one thread performs.
  class JobInterface
  {
  public:
    virtual ~JobInterface() {}
    //! Called once by every thread of the launcher with its index.
    virtual void Perform(const Standard_Integer theThreadIndex) = 0;
    //! Asks the job to hand out no further items (after a failure).
    virtual void Stop() = 0;
  };

  //! A range of item indices [begin, end) handed out one at a time.
  class JobRange
  {
  public:
    JobRange(const Standard_Integer theBegin, const Standard_Integer theEnd)
    : myBegin(theBegin), myEnd(theEnd), myIt(theBegin) {}

    const Standard_Integer& Begin() const { return myBegin; }
    const Standard_Integer& End() const { return myEnd; }

    //! The next index to process; End() when none is left.
    Standard_Integer It()
    {
      // 64-bit so that threads polling past the end can never wrap around.
      const long long anIt = myIt.fetch_add(1, std::memory_order_relaxed);
      return anIt < myEnd ? Standard_Integer(anIt) : myEnd;
    }

    //! No index is handed out after this.
    void Stop() { myIt.store(myEnd, std::memory_order_relaxed); }

  private:
    JobRange(const JobRange&) = delete;
    JobRange& operator=(const JobRange&) = delete;

  private:
    const Standard_Integer myBegin;
    const Standard_Integer myEnd;
    std::atomic<long long> myIt;
  };

  //! A job calling theFunctor(threadIndex, itemIndex) once per item of the range.
  template <class FunctorT>
  class Job : public JobInterface
  {
  public:
    Job(const FunctorT& theFunctor, JobRange& theRange) : myFunctor(theFunctor), myRange(theRange) {}

    void Perform(const Standard_Integer theThreadIndex) override
    {
      for (Standard_Integer anIter = myRange.It(); anIter < myRange.End(); anIter = myRange.It())
      {
        myFunctor(theThreadIndex, anIter);
      }
    }

    void Stop() override { myRange.Stop(); }

  private:
    const FunctorT& myFunctor;
    JobRange&       myRange;
  };

  class Worker;

  //! Reserves workers of a pool and runs jobs on them and on the calling thread.
  class Launcher
  {
  public:
    //! Reserves up to theMaxThreads - 1 idle workers (the calling thread
    //! makes the last one); -1 means the pool's NbDefaultThreadsToLaunch().
    Standard_EXPORT Launcher(OSD_ThreadPool& thePool, const Standard_Integer theMaxThreads = -1);
    ~Launcher() { Release(); }

    Standard_Boolean HasThreads() const { return NbThreads() >= 2; }
    //! Threads that run the job, the calling thread included.
    Standard_Integer NbThreads() const { return Standard_Integer(myWorkers.size()) + 1; }
    Standard_Integer LowerThreadIndex() const { return 0; }
    Standard_Integer UpperThreadIndex() const { return NbThreads() - 1; }

    //! Calls theFunctor(threadIndex, index) for every index of
    //! [theBegin, theEnd) exactly once (unless a call throws), using every
    //! reserved thread, and returns when all calls are done. The calling
    //! thread has index 0, the workers 1..NbThreads()-1.
    template <typename FunctorT>
    void Perform(const Standard_Integer theBegin, const Standard_Integer theEnd, const FunctorT& theFunctor)
    {
      if (theBegin >= theEnd)
        return;
      JobRange aRange(theBegin, theEnd);
      Job<FunctorT> aJob(theFunctor, aRange);
      perform(aJob);
    }

    //! Runs theJob once on every thread of the launcher (theJob hands out
    //! its own items) and rethrows the first failure once all have finished.
    void Perform(JobInterface& theJob) { perform(theJob); }

    //! Gives the reserved workers back to the pool.
    Standard_EXPORT void Release();

  protected:
    //! Runs theJob on every thread of the launcher and rethrows the first failure.
    Standard_EXPORT void perform(JobInterface& theJob);

  private:
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

  private:
    OSD_ThreadPool*      myPool;
    std::vector<Worker*> myWorkers;
  };

private:
  void release();

private:
  std::vector<Worker*> myWorkers;
  std::mutex           myMutex;
  Standard_Integer     myNbDefaultThreadsToLaunch;
};

#endif
