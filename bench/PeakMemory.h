// The resident memory of the benchmark process, from /proc/self.
#ifndef PeakMemory_HeaderFile
#define PeakMemory_HeaderFile

#include <OSD_MemInfo.hxx>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace PeakMemory
{
  //! The heap in use, in MiB.
  inline double HeapMiB()
  {
    OSD_MemInfo anInfo(Standard_False);
    anInfo.SetActive(Standard_False);
    anInfo.SetActive(OSD_MemInfo::MemHeapUsage, Standard_True);
    anInfo.Update();
    return anInfo.ValuePreciseMiB(OSD_MemInfo::MemHeapUsage);
  }

  //! A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
  inline size_t StatusBytes(const std::string& theKey)
  {
    std::ifstream aStatus("/proc/self/status");
    std::string aLine;
    while (std::getline(aStatus, aLine))
      if (aLine.compare(0, theKey.size() + 1, theKey + ":") == 0)
        return std::strtoull(aLine.c_str() + theKey.size() + 1, nullptr, 10) * 1024;
    return 0;
  }

  //! Resident memory from now on: the freed heap given back, the high-water
  //! mark set to what is resident now. Returns what is resident.
  inline size_t StartPeak()
  {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusBytes("VmRSS");
  }
}

#endif
