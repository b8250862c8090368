#include <OSD_Chronometer.hxx>

#include <sys/resource.h>

namespace
{
  inline Standard_Real toSeconds(const struct timeval& theTime)
  {
    return Standard_Real(theTime.tv_sec) + Standard_Real(theTime.tv_usec) * 1.0e-6;
  }
}

OSD_Chronometer::OSD_Chronometer(const Standard_Boolean theThisThreadOnly)
: myStartCpuUser(0.0),
  myStartCpuSys(0.0),
  myCumulCpuUser(0.0),
  myCumulCpuSys(0.0),
  myIsStopped(Standard_True),
  myIsThreadOnly(theThisThreadOnly)
{
}

void OSD_Chronometer::GetProcessCPU(Standard_Real& theUserSec, Standard_Real& theSystemSec)
{
  struct rusage aUsage;
  if (::getrusage(RUSAGE_SELF, &aUsage) != 0)
  {
    theUserSec = theSystemSec = 0.0;
    return;
  }
  theUserSec = toSeconds(aUsage.ru_utime);
  theSystemSec = toSeconds(aUsage.ru_stime);
}

void OSD_Chronometer::GetThreadCPU(Standard_Real& theUserSec, Standard_Real& theSystemSec)
{
  struct rusage aUsage;
  if (::getrusage(RUSAGE_THREAD, &aUsage) != 0)
  {
    theUserSec = theSystemSec = 0.0;
    return;
  }
  theUserSec = toSeconds(aUsage.ru_utime);
  theSystemSec = toSeconds(aUsage.ru_stime);
}

void OSD_Chronometer::Reset()
{
  myIsStopped = Standard_True;
  myStartCpuUser = myStartCpuSys = 0.0;
  myCumulCpuUser = myCumulCpuSys = 0.0;
}

void OSD_Chronometer::Restart()
{
  Reset();
  Start();
}

void OSD_Chronometer::Stop()
{
  if (myIsStopped)
    return;
  accumulated(myCumulCpuUser, myCumulCpuSys);
  myIsStopped = Standard_True;
}

void OSD_Chronometer::Start()
{
  if (!myIsStopped)
    return;
  if (myIsThreadOnly)
    GetThreadCPU(myStartCpuUser, myStartCpuSys);
  else
    GetProcessCPU(myStartCpuUser, myStartCpuSys);
  myIsStopped = Standard_False;
}

void OSD_Chronometer::accumulated(Standard_Real& theUserSec, Standard_Real& theSystemSec) const
{
  theUserSec = myCumulCpuUser;
  theSystemSec = myCumulCpuSys;
  if (myIsStopped)
    return;
  Standard_Real aUser = 0.0, aSys = 0.0;
  if (myIsThreadOnly)
    GetThreadCPU(aUser, aSys);
  else
    GetProcessCPU(aUser, aSys);
  theUserSec += aUser - myStartCpuUser;
  theSystemSec += aSys - myStartCpuSys;
}

Standard_Real OSD_Chronometer::UserTimeCPU() const
{
  Standard_Real aUser = 0.0, aSys = 0.0;
  accumulated(aUser, aSys);
  return aUser;
}

Standard_Real OSD_Chronometer::SystemTimeCPU() const
{
  Standard_Real aUser = 0.0, aSys = 0.0;
  accumulated(aUser, aSys);
  return aSys;
}

void OSD_Chronometer::Show() const
{
  Show(std::cout);
}

void OSD_Chronometer::Show(Standard_OStream& theOStream) const
{
  theOStream << "CPU user time: " << UserTimeCPU() << " seconds\n";
  theOStream << "CPU system time: " << SystemTimeCPU() << " seconds\n";
}
