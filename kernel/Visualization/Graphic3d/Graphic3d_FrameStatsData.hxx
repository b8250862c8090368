#ifndef Graphic3d_FrameStatsData_HeaderFile
#define Graphic3d_FrameStatsData_HeaderFile

#include <Graphic3d_FrameStatsCounter.hxx>
#include <Graphic3d_FrameStatsTimer.hxx>
#include <Standard_TypeDef.hxx>

//! The figures of one period of frame statistics: frame rates, counters and
//! timers (seconds per frame, with their minimum and maximum over the
//! frames of the period).
class Graphic3d_FrameStatsData
{
public:
  Graphic3d_FrameStatsData();

  //! Frames per second measured on the wall clock and on the CPU time of the drawing thread.
  Standard_Real FrameRate() const { return myFps; }
  Standard_Real FrameRateCpu() const { return myFpsCpu; }
  //! The same for frames that redrew only the immediate layers.
  Standard_Real ImmediateFrameRate() const { return myFpsImmediate; }
  Standard_Real ImmediateFrameRateCpu() const { return myFpsCpuImmediate; }

  Standard_Size CounterValue(Graphic3d_FrameStatsCounter theIndex) const { return myCounters[theIndex]; }
  Standard_Size operator[](Graphic3d_FrameStatsCounter theIndex) const { return CounterValue(theIndex); }

  //! Mean seconds per frame of a timer.
  Standard_Real TimerValue(Graphic3d_FrameStatsTimer theIndex) const { return myTimers[theIndex]; }
  Standard_Real operator[](Graphic3d_FrameStatsTimer theIndex) const { return TimerValue(theIndex); }
  Standard_Real TimerMin(Graphic3d_FrameStatsTimer theIndex) const { return myTimersMin[theIndex]; }
  Standard_Real TimerMax(Graphic3d_FrameStatsTimer theIndex) const { return myTimersMax[theIndex]; }

  //! Every figure back to zero (minima to a large value).
  void Reset();

  //! Keeps, figure by figure, the larger of this and the other data (minima: the smaller).
  void FillMax(const Graphic3d_FrameStatsData& theOther);

protected:
  Standard_Size myCounters[Graphic3d_FrameStatsCounter_NB];
  Standard_Real myTimers[Graphic3d_FrameStatsTimer_NB];
  Standard_Real myTimersMin[Graphic3d_FrameStatsTimer_NB];
  Standard_Real myTimersMax[Graphic3d_FrameStatsTimer_NB];
  Standard_Real myFps;
  Standard_Real myFpsCpu;
  Standard_Real myFpsImmediate;
  Standard_Real myFpsCpuImmediate;
};

//! The figures of the frame being drawn, writable: timers accumulate here
//! and are turned into per-frame values when the period is flushed.
class Graphic3d_FrameStatsDataTmp : public Graphic3d_FrameStatsData
{
public:
  Graphic3d_FrameStatsDataTmp();

  Standard_Size& ChangeCounterValue(Graphic3d_FrameStatsCounter theIndex) { return myCounters[theIndex]; }
  Standard_Size& operator[](Graphic3d_FrameStatsCounter theIndex) { return ChangeCounterValue(theIndex); }

  //! Seconds spent in a timer during the current frame.
  Standard_Real& ChangeTimer(Graphic3d_FrameStatsTimer theIndex) { return myTimersPrev[theIndex]; }
  Standard_Real& operator[](Graphic3d_FrameStatsTimer theIndex) { return ChangeTimer(theIndex); }

  Standard_Real& ChangeFrameRate() { return myFps; }
  Standard_Real& ChangeFrameRateCpu() { return myFpsCpu; }
  Standard_Real& ChangeImmediateFrameRate() { return myFpsImmediate; }
  Standard_Real& ChangeImmediateFrameRateCpu() { return myFpsCpuImmediate; }

  //! Adds the current frame's timers to the period, and with theIsFinal
  //! turns the period's sums into means over theNbFrames frames.
  void FlushTimers(Standard_Size theNbFrames, bool theIsFinal);

  void Reset();

private:
  Standard_Real myTimersPrev[Graphic3d_FrameStatsTimer_NB];
};

#endif
