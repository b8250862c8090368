#ifndef Graphic3d_FrameStats_HeaderFile
#define Graphic3d_FrameStats_HeaderFile

#include <Graphic3d_FrameStatsData.hxx>
#include <Graphic3d_RenderingParams.hxx>
#include <NCollection_Array1.hxx>
#include <OSD_Timer.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>

class Graphic3d_CView;

//! Frame statistics of a rendering context: frame rates and times over a
//! period (UpdateInterval seconds), the counters of the scene and of what
//! the frames drew, and timers the application adds to (picking, dynamics).
//! The driver brackets every frame with FrameStart and FrameEnd; at the end
//! of each period the averaged figures become the last data frame, which
//! FormatStats turns into the text of the statistics overlay.
class Graphic3d_FrameStats : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_FrameStats, Standard_Transient)
public:
  Graphic3d_FrameStats();
  ~Graphic3d_FrameStats() override;

  //! Seconds between updates of the figures (1 by default).
  Standard_Real UpdateInterval() const { return myUpdateInterval; }
  void SetUpdateInterval(Standard_Real theInterval) { myUpdateInterval = theInterval; }

  //! One figure per line (true) or compact lines.
  Standard_Boolean IsLongLineFormat() const { return myIsLongLineFormat; }
  void SetLongLineFormat(Standard_Boolean theValue) { myIsLongLineFormat = theValue; }

  //! Starts the timers of a frame; theIsImmediateOnly for a frame that redraws only the immediate layers.
  virtual void FrameStart(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean theIsImmediateOnly);
  //! Stops them, counts the frame (updateStatistics) and closes the period when it is over.
  virtual void FrameEnd(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean theIsImmediateOnly);

  //! The figures of the last period chosen by theFlags, as lines of text.
  TCollection_AsciiString FormatStats(Graphic3d_RenderingParams::PerfCounters theFlags) const;
  //! The same as key and value pairs.
  void FormatStats(TColStd_IndexedDataMapOfStringString& theDict, Graphic3d_RenderingParams::PerfCounters theFlags) const;

  //! Wall time of the last frame in seconds.
  Standard_Real FrameDuration() const { return myFrameDuration; }
  Standard_Real FrameRate() const { return LastDataFrame().FrameRate(); }
  Standard_Real FrameRateCpu() const { return LastDataFrame().FrameRateCpu(); }
  Standard_Size CounterValue(Graphic3d_FrameStatsCounter theCounter) const { return LastDataFrame()[theCounter]; }
  Standard_Real TimerValue(Graphic3d_FrameStatsTimer theTimer) const { return LastDataFrame()[theTimer]; }

  //! Whether the last frame left layers or structures out by culling.
  Standard_Boolean HasCulledLayers() const;
  Standard_Boolean HasCulledStructs() const;

  //! The closed periods, oldest overwritten first (StatsNbFrames of the view's rendering parameters).
  const NCollection_Array1<Graphic3d_FrameStatsData>& DataFrames() const { return myCounters; }
  NCollection_Array1<Graphic3d_FrameStatsData>& ChangeDataFrames() { return myCounters; }
  Standard_Integer LastDataFrameIndex() const { return myLastFrameIndex; }
  const Graphic3d_FrameStatsData& LastDataFrame() const { return myCounters.Value(myLastFrameIndex); }

  //! The figures of the frame being drawn; timers of the application are stored here.
  Graphic3d_FrameStatsDataTmp& ActiveDataFrame() { return myCountersTmp; }

protected:
  //! Counts the scene and what the frame drew into the active data frame.
  virtual void updateStatistics(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean theIsImmediateOnly) = 0;

protected:
  OSD_Timer myFpsTimer;                   //!< wall time of the current period
  Standard_Real myFrameStartTime;
  Standard_Real myFrameStartCpu;          //!< CPU time of the drawing thread at the frame start
  Standard_Real myFpsCpuTime;             //!< CPU time of the frames of the current period
  Standard_Size myFpsImmediateCount;      //!< frames of the period that redrew only the immediate layers
  Standard_Real myFrameDuration;
  Standard_Real myUpdateInterval;
  Standard_Size myFpsFrameCount;          //!< frames in the current period
  NCollection_Array1<Graphic3d_FrameStatsData> myCounters;
  Graphic3d_FrameStatsDataTmp myCountersTmp;
  Graphic3d_FrameStatsData myCountersMax;
  Standard_Integer myLastFrameIndex;
  Standard_Boolean myIsLongLineFormat;
};

#endif
