#ifndef Graphic3d_FrameStatsTimer_HeaderFile
#define Graphic3d_FrameStatsTimer_HeaderFile

//! Timers of the frame statistics.
enum Graphic3d_FrameStatsTimer : int
{
  Graphic3d_FrameStatsTimer_ElapsedFrame,
  Graphic3d_FrameStatsTimer_CpuFrame,
  Graphic3d_FrameStatsTimer_CpuCulling,
  Graphic3d_FrameStatsTimer_CpuPicking,
  Graphic3d_FrameStatsTimer_CpuDynamics
};

enum
{
  Graphic3d_FrameStatsTimer_NB = Graphic3d_FrameStatsTimer_CpuDynamics + 1
};

#endif
