#ifndef OSD_Timer_HeaderFile
#define OSD_Timer_HeaderFile

#include <OSD_Chronometer.hxx>

//! Wall-clock stopwatch (with the CPU times of OSD_Chronometer alongside).
//! Several Start/Stop periods add up; ElapsedTime() includes the running one.
class OSD_Timer : public OSD_Chronometer
{
public:
  Standard_EXPORT explicit OSD_Timer(const Standard_Boolean theThisThreadOnly = Standard_False);

  //! Stops and sets the elapsed time to theTimeElapsedSec.
  Standard_EXPORT void Reset(const Standard_Real theTimeElapsedSec);
  Standard_EXPORT void Reset() Standard_OVERRIDE;
  Standard_EXPORT void Restart() Standard_OVERRIDE;
  Standard_EXPORT void Stop() Standard_OVERRIDE;
  Standard_EXPORT void Start() Standard_OVERRIDE;

  //! Writes "Elapsed time: h Hours m Minutes s Seconds" and the CPU times.
  Standard_EXPORT void Show() const Standard_OVERRIDE;
  Standard_EXPORT void Show(Standard_OStream& theOStream) const Standard_OVERRIDE;
  //! Splits the elapsed wall time into hours, minutes and seconds, and gives the user CPU time.
  Standard_EXPORT void Show(Standard_Real& theSeconds, Standard_Integer& theMinutes,
                            Standard_Integer& theHours, Standard_Real& theCPUtime) const;

  //! Elapsed wall time in seconds.
  Standard_EXPORT Standard_Real ElapsedTime() const;

  //! Seconds of a monotonic clock from an arbitrary origin.
  Standard_EXPORT static Standard_Real GetWallClockTime();

private:
  Standard_Real myTimeStart;
  Standard_Real myTimeCumul;
};

#endif
