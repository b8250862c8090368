#include <Graphic3d_FrameStatsData.hxx>

#include <Standard_NotImplemented.hxx>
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

void Graphic3d_FrameStatsData::FillMax(const Graphic3d_FrameStatsData&)
{
  throw Standard_NotImplemented("Graphic3d_FrameStatsData::FillMax");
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

void Graphic3d_FrameStatsDataTmp::FlushTimers(Standard_Size, bool)
{
  throw Standard_NotImplemented("Graphic3d_FrameStatsDataTmp::FlushTimers");
}
