#ifndef OSD_Parallel_HeaderFile
#define OSD_Parallel_HeaderFile

#include <OSD_ThreadPool.hxx>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <type_traits>

//! Parallel loops over the default thread pool.
//!
//! Each item is processed exactly once; the order among threads is not
//! defined. An exception thrown by the functor stops handing out items and is
//! rethrown to the caller after all threads have stopped. A loop started from
//! inside another parallel loop runs on the calling thread.
class OSD_Parallel
{
public:
  //! Logical processors this process may run on (at least 1).
  Standard_EXPORT static Standard_Integer NbLogicalProcessors();

  //! Calls theFunctor(i) for every i of [theBegin, theEnd).
  template <typename FunctorT>
  static void For(const Standard_Integer theBegin, const Standard_Integer theEnd,
                  const FunctorT& theFunctor, const Standard_Boolean isForceSingleThread = Standard_False)
  {
    if (theBegin >= theEnd)
      return;
    const long long aNbItems = (long long)theEnd - (long long)theBegin;
    if (isForceSingleThread || aNbItems == 1)
    {
      for (Standard_Integer anIter = theBegin; anIter < theEnd; ++anIter)
        theFunctor(anIter);
      return;
    }

    const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
    const Standard_Integer aNbThreads = aNbItems < aPool->NbDefaultThreadsToLaunch()
                                      ? Standard_Integer(aNbItems)
                                      : aPool->NbDefaultThreadsToLaunch();
    OSD_ThreadPool::Launcher aLauncher(*aPool, aNbThreads);
    if (!aLauncher.HasThreads())
    {
      for (Standard_Integer anIter = theBegin; anIter < theEnd; ++anIter)
        theFunctor(anIter);
      return;
    }

    // Items go out in chunks so that cheap functors do not contend on the
    // shared counter; several chunks per thread keep the load balanced.
    const long long aNbChunks = std::min<long long>(aNbItems, (long long)aLauncher.NbThreads() * 8);
    const ChunkFunctor<FunctorT> aChunks(theFunctor, theBegin, aNbItems, aNbChunks);
    aLauncher.Perform(0, Standard_Integer(aNbChunks), aChunks);
  }

  //! Calls theFunctor(*it) for every iterator it of [theBegin, theEnd).
  //! theNbItems, when known, saves counting a non-random-access range.
  template <typename InputIterator, typename FunctorT>
  static void ForEach(InputIterator theBegin, InputIterator theEnd, const FunctorT& theFunctor,
                      const Standard_Boolean isForceSingleThread = Standard_False,
                      const Standard_Integer theNbItems = -1)
  {
    typedef typename std::iterator_traits<InputIterator>::iterator_category Category;
    if (isForceSingleThread || theNbItems == 0 || theNbItems == 1)
    {
      for (InputIterator anIter = theBegin; anIter != theEnd; ++anIter)
        theFunctor(*anIter);
      return;
    }
    forEach(theBegin, theEnd, theFunctor, theNbItems, Category());
  }

private:
  template <typename FunctorT>
  class ChunkFunctor
  {
  public:
    ChunkFunctor(const FunctorT& theFunctor, const Standard_Integer theBegin,
                 const long long theNbItems, const long long theNbChunks)
    : myFunctor(theFunctor), myBegin(theBegin), myNbItems(theNbItems), myNbChunks(theNbChunks) {}

    void operator()(const Standard_Integer, const Standard_Integer theChunk) const
    {
      const long long aFirst = myNbItems * theChunk / myNbChunks;
      const long long aLast = myNbItems * (theChunk + 1) / myNbChunks;
      for (long long anIter = aFirst; anIter < aLast; ++anIter)
        myFunctor(Standard_Integer(myBegin + anIter));
    }

  private:
    const FunctorT&  myFunctor;
    Standard_Integer myBegin;
    long long        myNbItems;
    long long        myNbChunks;
  };

  template <typename InputIterator, typename FunctorT>
  static void forEach(InputIterator theBegin, InputIterator theEnd, const FunctorT& theFunctor,
                      const Standard_Integer, std::random_access_iterator_tag)
  {
    const auto aNbItems = theEnd - theBegin;
    if (aNbItems <= 0)
      return;
    For(0, Standard_Integer(aNbItems), [&](const Standard_Integer theIndex) { theFunctor(theBegin[theIndex]); });
  }

  // A single-pass iterator cannot be handed out: its copies die on increment.
  template <typename InputIterator, typename FunctorT>
  static void forEach(InputIterator theBegin, InputIterator theEnd, const FunctorT& theFunctor,
                      const Standard_Integer, std::input_iterator_tag)
  {
    for (InputIterator anIter = theBegin; anIter != theEnd; ++anIter)
      theFunctor(*anIter);
  }

  // Other iterators are shared under a lock; each thread takes the next one.
  template <typename InputIterator, typename FunctorT>
  static void forEach(InputIterator theBegin, InputIterator theEnd, const FunctorT& theFunctor,
                      const Standard_Integer theNbItems, std::forward_iterator_tag)
  {
    if (theBegin == theEnd)
      return;
    const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
    Standard_Integer aNbThreads = aPool->NbDefaultThreadsToLaunch();
    if (theNbItems > 0 && theNbItems < aNbThreads)
      aNbThreads = theNbItems;
    OSD_ThreadPool::Launcher aLauncher(*aPool, aNbThreads);
    std::mutex aMutex;
    InputIterator aNext = theBegin;
    aLauncher.Perform(0, aLauncher.NbThreads(), [&](const Standard_Integer, const Standard_Integer) {
      for (;;)
      {
        InputIterator aCurrent;
        {
          std::lock_guard<std::mutex> aLock(aMutex);
          if (aNext == theEnd)
            return;
          aCurrent = aNext;
          ++aNext;
        }
        theFunctor(*aCurrent);
      }
    });
  }
};

#endif
