#include <OSD_StageTimes.hxx>

#include <OSD_MemInfo.hxx>
#include <OSD_Timer.hxx>

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool OSD_StageTimes::IsOn()
{
  static const bool isOn = []() {
    const char* aValue = std::getenv("ZELVORA_STAGE_TIMES");
    return aValue != nullptr && *aValue != '\0' && std::strcmp(aValue, "0") != 0;
  }();
  return isOn;
}

OSD_StageTimes::OSD_StageTimes(const char* theName)
: myName(theName),
  myStart(IsOn() ? OSD_Timer::GetWallClockTime() : 0.0)
{
}

OSD_StageTimes::~OSD_StageTimes()
{
  if (!IsOn())
    return;
  const double aSeconds = OSD_Timer::GetWallClockTime() - myStart;
  OSD_MemInfo aMemory(Standard_False);
  aMemory.SetActive(Standard_False);
  aMemory.SetActive(OSD_MemInfo::MemWorkingSet, Standard_True);
  aMemory.SetActive(OSD_MemInfo::MemWorkingSetPeak, Standard_True);
  aMemory.Update();
  std::fprintf(stderr, "[stage %s: %.3f s, resident %.0f MiB, peak %.0f MiB]\n", myName, aSeconds,
               aMemory.ValuePreciseMiB(OSD_MemInfo::MemWorkingSet),
               aMemory.ValuePreciseMiB(OSD_MemInfo::MemWorkingSetPeak));
}
