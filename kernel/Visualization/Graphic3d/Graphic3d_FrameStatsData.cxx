#include <Graphic3d_FrameStatsData.hxx>

#include <algorithm>
#include <Standard_Real.hxx>

Graphic3d_FrameStatsData::Graphic3d_FrameStatsData()
{
  Reset();
}

void Graphic3d_FrameStatsData::Reset()
{
  for (Standard_Size& aCounter : myCounters)
    aCounter = 0;
  for (Standard_Integer aTimer = 0; aTimer < Graphic3d_FrameStatsTimer_NB; ++aTimer)
  {
    myTimers[aTimer] = 0.0;
    myTimersMin[aTimer] = RealLast();
    myTimersMax[aTimer] = 0.0;
  }
  myFps = myFpsCpu = myFpsImmediate = myFpsCpuImmediate = 0.0;
}

void Graphic3d_FrameStatsData::FillMax(const Graphic3d_FrameStatsData& theOther)
{
  myFps = std::max(myFps, theOther.myFps);
  myFpsCpu = std::max(myFpsCpu, theOther.myFpsCpu);
  myFpsImmediate = std::max(myFpsImmediate, theOther.myFpsImmediate);
  myFpsCpuImmediate = std::max(myFpsCpuImmediate, theOther.myFpsCpuImmediate);
  for (Standard_Integer aCounter = 0; aCounter < Graphic3d_FrameStatsCounter_NB; ++aCounter)
    myCounters[aCounter] = std::max(myCounters[aCounter], theOther.myCounters[aCounter]);
  for (Standard_Integer aTimer = 0; aTimer < Graphic3d_FrameStatsTimer_NB; ++aTimer)
  {
    myTimers[aTimer] = std::max(myTimers[aTimer], theOther.myTimers[aTimer]);
    myTimersMin[aTimer] = std::min(myTimersMin[aTimer], theOther.myTimersMin[aTimer]);
    myTimersMax[aTimer] = std::max(myTimersMax[aTimer], theOther.myTimersMax[aTimer]);
  }
}

Graphic3d_FrameStatsDataTmp::Graphic3d_FrameStatsDataTmp()
{
  Reset();
}

void Graphic3d_FrameStatsDataTmp::Reset()
{
  Graphic3d_FrameStatsData::Reset();
  for (Standard_Real& aTimer : myTimersPrev)
    aTimer = 0.0;
}

void Graphic3d_FrameStatsDataTmp::FlushTimers(Standard_Size theNbFrames, bool theIsFinal)
{
  for (Standard_Integer aTimer = 0; aTimer < Graphic3d_FrameStatsTimer_NB; ++aTimer)
  {
    // the frame's time goes into the period's sum, minimum and maximum
    const Standard_Real aFrame = myTimersPrev[aTimer];
    myTimers[aTimer] += aFrame;
    myTimersMin[aTimer] = std::min(myTimersMin[aTimer], aFrame);
    myTimersMax[aTimer] = std::max(myTimersMax[aTimer], aFrame);
    myTimersPrev[aTimer] = 0.0;
    if (theIsFinal && theNbFrames > 0)
      myTimers[aTimer] /= Standard_Real(theNbFrames);
  }
}
