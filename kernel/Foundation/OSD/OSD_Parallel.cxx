#include <OSD_Parallel.hxx>

#include <thread>

#include <sched.h>

Standard_Integer OSD_Parallel::NbLogicalProcessors()
{
  // The affinity mask, not the machine's count: containers and taskset
  // limit the processors this process may use.
  cpu_set_t aSet;
  CPU_ZERO(&aSet);
  if (::sched_getaffinity(0, sizeof(aSet), &aSet) == 0)
  {
    const int aCount = CPU_COUNT(&aSet);
    if (aCount > 0)
      return aCount;
  }
  const unsigned aHw = std::thread::hardware_concurrency();
  return aHw > 0 ? Standard_Integer(aHw) : 1;
}
