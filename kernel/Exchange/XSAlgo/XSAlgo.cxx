#include <XSAlgo.hxx>

#include <Interface_Static.hxx>

#include <mutex>

namespace
{
  std::mutex& containerMutex()
  {
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
  }

  quorvane::handle<XSAlgo_AlgoContainer>& container()
  {
    static quorvane::handle<XSAlgo_AlgoContainer> THE_CONTAINER;
    return THE_CONTAINER;
  }
}

void XSAlgo::Init()
{
  Interface_Static::Standards();
  std::lock_guard<std::mutex> aLock(containerMutex());
  if (container().IsNull())
    container() = new XSAlgo_AlgoContainer();
}

void XSAlgo::SetAlgoContainer(const quorvane::handle<XSAlgo_AlgoContainer>& theContainer)
{
  if (theContainer.IsNull())
    return;
  std::lock_guard<std::mutex> aLock(containerMutex());
  container() = theContainer;
}

quorvane::handle<XSAlgo_AlgoContainer> XSAlgo::AlgoContainer()
{
  std::lock_guard<std::mutex> aLock(containerMutex());
  if (container().IsNull())
    container() = new XSAlgo_AlgoContainer();
  return container();
}
