#ifndef OSD_Chronometer_HeaderFile
#define OSD_Chronometer_HeaderFile

#include <Standard_TypeDef.hxx>

//! Measures CPU time (user and system) of the process, or of the creating
//! thread only, between Start() and Stop(); several start/stop periods add up.
class OSD_Chronometer
{
public:
  //! With theThisThreadOnly the CPU time of the calling thread is counted
  //! (that thread must also call Start/Stop); otherwise that of the process.
  Standard_EXPORT explicit OSD_Chronometer(const Standard_Boolean theThisThreadOnly = Standard_False);
  virtual ~OSD_Chronometer() {}

  Standard_Boolean IsStarted() const { return !myIsStopped; }

  //! Stops and sets the accumulated time to zero.
  Standard_EXPORT virtual void Reset();
  //! Reset() then Start().
  Standard_EXPORT virtual void Restart();
  //! Stops and adds the period since Start() to the accumulated time.
  Standard_EXPORT virtual void Stop();
  //! Starts a period; no effect if already started.
  Standard_EXPORT virtual void Start();

  //! Writes "CPU user time: ... seconds" and "CPU system time: ... seconds".
  Standard_EXPORT virtual void Show() const;
  Standard_EXPORT virtual void Show(Standard_OStream& theOStream) const;

  //! The accumulated user time in seconds (including the running period).
  Standard_EXPORT Standard_Real UserTimeCPU() const;
  //! The accumulated system time in seconds (including the running period).
  Standard_EXPORT Standard_Real SystemTimeCPU() const;
  void Show(Standard_Real& theUserSec) const { theUserSec = UserTimeCPU(); }
  void Show(Standard_Real& theUserSec, Standard_Real& theSystemSec) const
  {
    theUserSec = UserTimeCPU();
    theSystemSec = SystemTimeCPU();
  }

  //! CPU time of the process so far, in seconds.
  Standard_EXPORT static void GetProcessCPU(Standard_Real& theUserSec, Standard_Real& theSystemSec);
  //! CPU time of the calling thread so far, in seconds.
  Standard_EXPORT static void GetThreadCPU(Standard_Real& theUserSec, Standard_Real& theSystemSec);

protected:
  //! The accumulated times including the running period.
  Standard_EXPORT void accumulated(Standard_Real& theUserSec, Standard_Real& theSystemSec) const;

protected:
  Standard_Real    myStartCpuUser;
  Standard_Real    myStartCpuSys;
  Standard_Real    myCumulCpuUser;
  Standard_Real    myCumulCpuSys;
  Standard_Boolean myIsStopped;
  Standard_Boolean myIsThreadOnly;
};

#endif
