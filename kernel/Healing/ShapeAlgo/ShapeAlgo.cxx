#include <ShapeAlgo.hxx>

#include <mutex>

namespace
{
  std::mutex& containerMutex()
  {
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
  }

  quorvane::handle<ShapeAlgo_AlgoContainer>& container()
  {
    static quorvane::handle<ShapeAlgo_AlgoContainer> THE_CONTAINER;
    return THE_CONTAINER;
  }
}

quorvane::handle<ShapeAlgo_AlgoContainer> ShapeAlgo::AlgoContainer()
{
  std::lock_guard<std::mutex> aLock(containerMutex());
  if (container().IsNull())
    container() = new ShapeAlgo_AlgoContainer();
  return container();
}

void ShapeAlgo::SetAlgoContainer(const quorvane::handle<ShapeAlgo_AlgoContainer>& theContainer)
{
  if (theContainer.IsNull())
    return;
  std::lock_guard<std::mutex> aLock(containerMutex());
  container() = theContainer;
}
