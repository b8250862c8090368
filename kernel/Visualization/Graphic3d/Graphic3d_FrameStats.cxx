#include <Graphic3d_FrameStats.hxx>

#include <Graphic3d_CView.hxx>
#include <OSD_Chronometer.hxx>

#include <cstdio>

namespace
{
  Standard_Real threadCpuTime()
  {
    Standard_Real aUser = 0.0, aSystem = 0.0;
    OSD_Chronometer::GetThreadCPU(aUser, aSystem);
    return aUser + aSystem;
  }

  TCollection_AsciiString formatReal(Standard_Real theValue, const char* theFormat)
  {
    char aBuf[64];
    std::snprintf(aBuf, sizeof(aBuf), theFormat, theValue);
    return TCollection_AsciiString(aBuf);
  }

  //! Thousands separated by spaces: large counts stay readable on screen.
  TCollection_AsciiString formatCount(Standard_Size theValue)
  {
    char aBuf[32];
    std::snprintf(aBuf, sizeof(aBuf), "%zu", theValue);
    TCollection_AsciiString aDigits(aBuf), aResult;
    const Standard_Integer aLen = aDigits.Length();
    for (Standard_Integer anIter = 1; anIter <= aLen; ++anIter)
    {
      aResult += aDigits.Value(anIter);
      const Standard_Integer aLeft = aLen - anIter;
      if (aLeft > 0 && aLeft % 3 == 0)
        aResult += " ";
    }
    return aResult;
  }

  TCollection_AsciiString formatBytes(Standard_Size theBytes)
  {
    return formatReal(Standard_Real(theBytes) / (1024.0 * 1024.0), "%.1f") + " MiB";
  }
}

Graphic3d_FrameStats::Graphic3d_FrameStats()
: myFrameStartTime(0.0),
  myFrameDuration(0.0),
  myUpdateInterval(1.0),
  myFpsFrameCount(0),
  myCounters(0, 0),
  myLastFrameIndex(0),
  myIsLongLineFormat(Standard_False),
  myFrameStartCpu(0.0),
  myFpsCpuTime(0.0),
  myFpsImmediateCount(0)
{
}

Graphic3d_FrameStats::~Graphic3d_FrameStats() {}

void Graphic3d_FrameStats::FrameStart(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean)
{
  if (!theView.IsNull())
  {
    const Graphic3d_RenderingParams& aParams = theView->RenderingParams();
    const Standard_Integer aNbFrames = std::max(aParams.StatsNbFrames, 1);
    if (myCounters.Length() != aNbFrames)
    {
      myCounters.Resize(0, aNbFrames - 1, Standard_False);
      for (Standard_Integer anIter = myCounters.Lower(); anIter <= myCounters.Upper(); ++anIter)
        myCounters.ChangeValue(anIter).Reset();
      myLastFrameIndex = 0;
    }
    if (aParams.StatsUpdateInterval > 0.0f)
      myUpdateInterval = aParams.StatsUpdateInterval;
  }
  if (!myFpsTimer.IsStarted())
  {
    myFpsTimer.Reset();
    myFpsTimer.Start();
    myFpsFrameCount = 0;
    myFpsImmediateCount = 0;
    myFpsCpuTime = 0.0;
  }
  myFrameStartTime = myFpsTimer.ElapsedTime();
  myFrameStartCpu = threadCpuTime();
}

void Graphic3d_FrameStats::FrameEnd(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean theIsImmediateOnly)
{
  const Standard_Real aTime = myFpsTimer.ElapsedTime();
  myFrameDuration = aTime - myFrameStartTime;
  const Standard_Real aCpu = threadCpuTime() - myFrameStartCpu;
  const Standard_Boolean toSkipImmediate = !theView.IsNull()
    && (theView->RenderingParams().CollectedStats & Graphic3d_RenderingParams::PerfCounters_SkipImmediate) != 0;
  if (theIsImmediateOnly)
  {
    ++myFpsImmediateCount;
    if (toSkipImmediate)
      return;
  }
  else
  {
    ++myFpsFrameCount;
  }
  myFpsCpuTime += aCpu;
  myCountersTmp[Graphic3d_FrameStatsTimer_ElapsedFrame] += myFrameDuration;
  myCountersTmp[Graphic3d_FrameStatsTimer_CpuFrame] += aCpu;
  if (!theView.IsNull())
    updateStatistics(theView, theIsImmediateOnly);

  const Standard_Size aNbFrames = std::max<Standard_Size>(myFpsFrameCount + (toSkipImmediate ? 0 : myFpsImmediateCount), 1);
  if (aTime < myUpdateInterval)
  {
    myCountersTmp.FlushTimers(aNbFrames, false);
    return;
  }

  // the period is over: its means become the next data frame
  myCountersTmp.ChangeFrameRate() = Standard_Real(myFpsFrameCount) / aTime;
  myCountersTmp.ChangeFrameRateCpu() = myFpsCpuTime > 0.0 ? Standard_Real(aNbFrames) / myFpsCpuTime : 0.0;
  myCountersTmp.ChangeImmediateFrameRate() = Standard_Real(myFpsImmediateCount) / aTime;
  myCountersTmp.ChangeImmediateFrameRateCpu() = myCountersTmp.ImmediateFrameRate();
  myCountersTmp.FlushTimers(aNbFrames, true);
  myLastFrameIndex = (myLastFrameIndex + 1) % myCounters.Length();
  myCounters.ChangeValue(myLastFrameIndex) = myCountersTmp;
  myCountersMax.FillMax(myCountersTmp);
  myCountersTmp.Reset();

  myFpsTimer.Reset();
  myFpsTimer.Start();
  myFpsFrameCount = 0;
  myFpsImmediateCount = 0;
  myFpsCpuTime = 0.0;
}

TCollection_AsciiString Graphic3d_FrameStats::FormatStats(Graphic3d_RenderingParams::PerfCounters theFlags) const
{
  TColStd_IndexedDataMapOfStringString aDict;
  FormatStats(aDict, theFlags);
  TCollection_AsciiString aText;
  for (Standard_Integer anIter = 1; anIter <= aDict.Extent(); ++anIter)
  {
    if (!aText.IsEmpty())
      aText += myIsLongLineFormat ? "\n" : "; ";
    aText += TCollection_AsciiString(aDict.FindKey(anIter)) + ": " + TCollection_AsciiString(aDict.FindFromIndex(anIter));
  }
  return aText;
}

void Graphic3d_FrameStats::FormatStats(TColStd_IndexedDataMapOfStringString& theDict,
                                       Graphic3d_RenderingParams::PerfCounters theFlags) const
{
  const Graphic3d_FrameStatsData& aData = LastDataFrame();
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_FrameRate) != 0)
  {
    theDict.Add("FPS", formatReal(aData.FrameRate(), "%.1f"));
    if (aData.ImmediateFrameRate() > 0.0)
      theDict.Add("FPS immediate", formatReal(aData.ImmediateFrameRate(), "%.1f"));
  }
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_CPU) != 0)
    theDict.Add("CPU FPS", formatReal(aData.FrameRateCpu(), "%.1f"));
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_Layers) != 0)
  {
    theDict.Add("Layers", formatCount(aData[Graphic3d_FrameStatsCounter_NbLayers]));
    theDict.Add("Rendered layers", formatCount(aData[Graphic3d_FrameStatsCounter_NbLayersNotCulled]));
  }
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_Structures) != 0)
  {
    theDict.Add("Structures", formatCount(aData[Graphic3d_FrameStatsCounter_NbStructs]));
    theDict.Add("Rendered structures", formatCount(aData[Graphic3d_FrameStatsCounter_NbStructsNotCulled]));
  }
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_Groups) != 0)
    theDict.Add("Rendered groups", formatCount(aData[Graphic3d_FrameStatsCounter_NbGroupsNotCulled]));
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_GroupArrays) != 0)
  {
    theDict.Add("Rendered arrays", formatCount(aData[Graphic3d_FrameStatsCounter_NbElemsNotCulled]));
    theDict.Add("Rendered arrays of faces", formatCount(aData[Graphic3d_FrameStatsCounter_NbElemsFillNotCulled]));
    theDict.Add("Rendered arrays of lines", formatCount(aData[Graphic3d_FrameStatsCounter_NbElemsLineNotCulled]));
    theDict.Add("Rendered arrays of points", formatCount(aData[Graphic3d_FrameStatsCounter_NbElemsPointNotCulled]));
    theDict.Add("Rendered texts", formatCount(aData[Graphic3d_FrameStatsCounter_NbElemsTextNotCulled]));
  }
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_Triangles) != 0)
  {
    theDict.Add("Rendered triangles", formatCount(aData[Graphic3d_FrameStatsCounter_NbTrianglesNotCulled]));
    theDict.Add("Rendered lines", formatCount(aData[Graphic3d_FrameStatsCounter_NbLinesNotCulled]));
  }
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_Points) != 0)
    theDict.Add("Rendered points", formatCount(aData[Graphic3d_FrameStatsCounter_NbPointsNotCulled]));
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_EstimMem) != 0)
  {
    theDict.Add("GPU memory of geometry", formatBytes(aData[Graphic3d_FrameStatsCounter_EstimatedBytesGeom]));
    theDict.Add("GPU memory of frame buffers", formatBytes(aData[Graphic3d_FrameStatsCounter_EstimatedBytesFbos]));
    theDict.Add("GPU memory of textures", formatBytes(aData[Graphic3d_FrameStatsCounter_EstimatedBytesTextures]));
  }
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_FrameTime) != 0)
  {
    theDict.Add("Elapsed frame", formatReal(aData[Graphic3d_FrameStatsTimer_ElapsedFrame] * 1000.0, "%.2f") + " ms");
    theDict.Add("CPU frame", formatReal(aData[Graphic3d_FrameStatsTimer_CpuFrame] * 1000.0, "%.2f") + " ms");
    if (aData[Graphic3d_FrameStatsTimer_CpuPicking] > 0.0)
      theDict.Add("CPU picking", formatReal(aData[Graphic3d_FrameStatsTimer_CpuPicking] * 1000.0, "%.2f") + " ms");
    if (aData[Graphic3d_FrameStatsTimer_CpuCulling] > 0.0)
      theDict.Add("CPU culling", formatReal(aData[Graphic3d_FrameStatsTimer_CpuCulling] * 1000.0, "%.2f") + " ms");
    if (aData[Graphic3d_FrameStatsTimer_CpuDynamics] > 0.0)
      theDict.Add("CPU dynamics", formatReal(aData[Graphic3d_FrameStatsTimer_CpuDynamics] * 1000.0, "%.2f") + " ms");
  }
  if ((theFlags & Graphic3d_RenderingParams::PerfCounters_FrameTimeMax) != 0)
  {
    theDict.Add("Elapsed frame max", formatReal(myCountersMax.TimerMax(Graphic3d_FrameStatsTimer_ElapsedFrame) * 1000.0, "%.2f") + " ms");
    theDict.Add("CPU frame max", formatReal(myCountersMax.TimerMax(Graphic3d_FrameStatsTimer_CpuFrame) * 1000.0, "%.2f") + " ms");
  }
}

Standard_Boolean Graphic3d_FrameStats::HasCulledLayers() const
{
  const Graphic3d_FrameStatsData& aData = LastDataFrame();
  return aData[Graphic3d_FrameStatsCounter_NbLayersNotCulled] < aData[Graphic3d_FrameStatsCounter_NbLayers];
}

Standard_Boolean Graphic3d_FrameStats::HasCulledStructs() const
{
  const Graphic3d_FrameStatsData& aData = LastDataFrame();
  return aData[Graphic3d_FrameStatsCounter_NbStructsNotCulled] < aData[Graphic3d_FrameStatsCounter_NbStructs];
}
