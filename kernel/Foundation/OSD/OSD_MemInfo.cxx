#include <OSD_MemInfo.hxx>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

namespace
{
  const Standard_Size THE_UNKNOWN = Standard_Size(-1);

  // Reads "Key:   1234 kB" from /proc/self/status into bytes.
  bool parseStatusLine(const std::string& theLine, const char* theKey, Standard_Size& theValue)
  {
    const size_t aKeyLen = std::strlen(theKey);
    if (theLine.compare(0, aKeyLen, theKey) != 0)
      return false;
    unsigned long long aKiB = 0;
    if (std::sscanf(theLine.c_str() + aKeyLen, "%llu", &aKiB) != 1)
      return false;
    theValue = Standard_Size(aKiB) * 1024;
    return true;
  }

  const char* counterLabel(const OSD_MemInfo::Counter theCounter)
  {
    switch (theCounter)
    {
      case OSD_MemInfo::MemPrivate:        return "Private memory:";
      case OSD_MemInfo::MemVirtual:        return "Virtual memory:";
      case OSD_MemInfo::MemWorkingSet:     return "Working set:";
      case OSD_MemInfo::MemWorkingSetPeak: return "Working set peak:";
      case OSD_MemInfo::MemSwapUsage:      return "Swap usage:";
      case OSD_MemInfo::MemSwapUsagePeak:  return "Swap usage peak:";
      case OSD_MemInfo::MemHeapUsage:      return "Heap usage:";
      case OSD_MemInfo::MemCounter_NB:     break;
    }
    return "";
  }
}

OSD_MemInfo::OSD_MemInfo(const Standard_Boolean theImmediateUpdate)
{
  SetActive(Standard_True);
  Clear();
  if (theImmediateUpdate)
    Update();
}

void OSD_MemInfo::SetActive(const Standard_Boolean theActive)
{
  for (int i = 0; i < MemCounter_NB; ++i)
    myActiveCounters[i] = theActive;
}

void OSD_MemInfo::Clear()
{
  for (int i = 0; i < MemCounter_NB; ++i)
    myCounters[i] = THE_UNKNOWN;
}

void OSD_MemInfo::Update()
{
  Clear();

  if (IsActive(MemVirtual) || IsActive(MemWorkingSet) || IsActive(MemWorkingSetPeak)
   || IsActive(MemSwapUsage))
  {
    std::ifstream aStatus("/proc/self/status");
    std::string aLine;
    while (std::getline(aStatus, aLine))
    {
      Standard_Size aValue = 0;
      if (parseStatusLine(aLine, "VmSize:", aValue))
        myCounters[MemVirtual] = aValue;
      else if (parseStatusLine(aLine, "VmRSS:", aValue))
        myCounters[MemWorkingSet] = aValue;
      else if (parseStatusLine(aLine, "VmHWM:", aValue))
        myCounters[MemWorkingSetPeak] = aValue;
      else if (parseStatusLine(aLine, "VmSwap:", aValue))
        myCounters[MemSwapUsage] = aValue;
    }
  }

  if (IsActive(MemPrivate))
  {
    // statm: size resident shared text lib data dt, in pages.
    std::ifstream aStatm("/proc/self/statm");
    unsigned long long aSize = 0, aResident = 0, aShared = 0;
    const long aPage = ::sysconf(_SC_PAGESIZE);
    if (aStatm >> aSize >> aResident >> aShared && aPage > 0)
      myCounters[MemPrivate] = Standard_Size(aResident >= aShared ? aResident - aShared : 0) * Standard_Size(aPage);
  }

  if (IsActive(MemHeapUsage))
  {
    // Small blocks from the arenas plus large blocks served by mmap.
    const struct mallinfo2 anInfo = ::mallinfo2();
    myCounters[MemHeapUsage] = Standard_Size(anInfo.uordblks) + Standard_Size(anInfo.hblkhd);
  }

  for (int i = 0; i < MemCounter_NB; ++i)
  {
    if (!myActiveCounters[i])
      myCounters[i] = THE_UNKNOWN;
  }
}

Standard_Size OSD_MemInfo::Value(const Counter theCounter) const
{
  if (theCounter < 0 || theCounter >= MemCounter_NB)
    return THE_UNKNOWN;
  return myCounters[theCounter];
}

Standard_Size OSD_MemInfo::ValueMiB(const Counter theCounter) const
{
  const Standard_Size aValue = Value(theCounter);
  return aValue == THE_UNKNOWN ? THE_UNKNOWN : aValue / (1024 * 1024);
}

Standard_Real OSD_MemInfo::ValuePreciseMiB(const Counter theCounter) const
{
  const Standard_Size aValue = Value(theCounter);
  return aValue == THE_UNKNOWN ? -1.0 : Standard_Real(aValue) / (1024.0 * 1024.0);
}

TCollection_AsciiString OSD_MemInfo::ToString() const
{
  std::ostringstream aText;
  for (int i = 0; i < MemCounter_NB; ++i)
  {
    const Counter aCounter = Counter(i);
    if (!IsActive(aCounter) || Value(aCounter) == THE_UNKNOWN)
      continue;
    char aLine[128];
    std::snprintf(aLine, sizeof(aLine), "  %-18s %llu MiB\n", counterLabel(aCounter),
                  (unsigned long long)ValueMiB(aCounter));
    aText << aLine;
  }
  return TCollection_AsciiString(aText.str().c_str());
}

TCollection_AsciiString OSD_MemInfo::PrintInfo()
{
  const OSD_MemInfo anInfo;
  return anInfo.ToString();
}
