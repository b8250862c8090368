#include <OSD_Timer.hxx>

#include <chrono>

OSD_Timer::OSD_Timer(const Standard_Boolean theThisThreadOnly)
: OSD_Chronometer(theThisThreadOnly),
  myTimeStart(0.0),
  myTimeCumul(0.0)
{
}

Standard_Real OSD_Timer::GetWallClockTime()
{
  const auto aNow = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<Standard_Real>(aNow).count();
}

void OSD_Timer::Reset(const Standard_Real theTimeElapsedSec)
{
  myTimeStart = 0.0;
  myTimeCumul = theTimeElapsedSec;
  OSD_Chronometer::Reset();
}

void OSD_Timer::Reset()
{
  Reset(0.0);
}

void OSD_Timer::Restart()
{
  Reset();
  Start();
}

void OSD_Timer::Stop()
{
  if (myIsStopped)
    return;
  myTimeCumul += GetWallClockTime() - myTimeStart;
  OSD_Chronometer::Stop();
}

void OSD_Timer::Start()
{
  if (!myIsStopped)
    return;
  myTimeStart = GetWallClockTime();
  OSD_Chronometer::Start();
}

Standard_Real OSD_Timer::ElapsedTime() const
{
  if (myIsStopped)
    return myTimeCumul;
  return myTimeCumul + GetWallClockTime() - myTimeStart;
}

void OSD_Timer::Show(Standard_Real& theSeconds, Standard_Integer& theMinutes,
                     Standard_Integer& theHours, Standard_Real& theCPUtime) const
{
  const Standard_Real anElapsed = ElapsedTime();
  theHours = Standard_Integer(anElapsed / 3600.0);
  const Standard_Real aRest = anElapsed - Standard_Real(theHours) * 3600.0;
  theMinutes = Standard_Integer(aRest / 60.0);
  theSeconds = aRest - Standard_Real(theMinutes) * 60.0;
  theCPUtime = UserTimeCPU();
}

void OSD_Timer::Show() const
{
  Show(std::cout);
}

void OSD_Timer::Show(Standard_OStream& theOStream) const
{
  Standard_Real aSeconds = 0.0, aCPU = 0.0;
  Standard_Integer aMinutes = 0, aHours = 0;
  Show(aSeconds, aMinutes, aHours, aCPU);
  theOStream << "Elapsed time: " << aHours << " Hours " << aMinutes << " Minutes " << aSeconds << " Seconds\n";
  OSD_Chronometer::Show(theOStream);
}
