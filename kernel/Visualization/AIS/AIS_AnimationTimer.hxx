#ifndef AIS_AnimationTimer_HeaderFile
#define AIS_AnimationTimer_HeaderFile

#include <OSD_Timer.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Playback clock of animations: wall time scaled by a speed, from a start
//! position, that can be paused and sought.
class AIS_AnimationTimer : public Standard_Transient
{
  QRV_DEFINE_RTTI(AIS_AnimationTimer, Standard_Transient)
public:
  AIS_AnimationTimer() : myTimerFrom(0.0), myTimerSpeed(1.0), myIsPaused(Standard_True) {}

  //! Playback position in seconds.
  Standard_Real ElapsedTime() const
  {
    return myIsPaused ? myTimerFrom : myTimerFrom + myTimer.ElapsedTime() * myTimerSpeed;
  }
  Standard_Real PlaybackSpeed() const { return myTimerSpeed; }
  //! Changes the speed keeping the current position.
  void SetPlaybackSpeed(const Standard_Real theSpeed)
  {
    if (!myIsPaused)
    {
      myTimerFrom = ElapsedTime();
      myTimer.Reset();
      myTimer.Start();
    }
    myTimerSpeed = theSpeed;
  }
  Standard_Boolean IsStarted() const { return !myIsPaused; }
  void Start()
  {
    if (!myIsPaused)
      return;
    myTimer.Reset();
    myTimer.Start();
    myIsPaused = Standard_False;
  }
  void Pause()
  {
    if (myIsPaused)
      return;
    myTimerFrom = ElapsedTime();
    myTimer.Stop();
    myIsPaused = Standard_True;
  }
  //! Pauses and goes back to 0.
  void Stop()
  {
    myTimer.Stop();
    myTimerFrom = 0.0;
    myIsPaused = Standard_True;
  }
  //! Moves to a position, keeping the running state.
  void Seek(const Standard_Real theTime)
  {
    myTimerFrom = theTime;
    if (!myIsPaused)
    {
      myTimer.Reset();
      myTimer.Start();
    }
  }

private:
  OSD_Timer myTimer;
  Standard_Real myTimerFrom;
  Standard_Real myTimerSpeed;
  Standard_Boolean myIsPaused;
};

#endif
