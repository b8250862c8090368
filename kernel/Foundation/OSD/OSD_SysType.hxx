#ifndef OSD_SysType_HeaderFile
#define OSD_SysType_HeaderFile

//! The path syntax OSD_Path reads and writes. OSD_Default is the running
//! system's (Unix here); every Unix-like type shares one syntax.
enum OSD_SysType : int
{
  OSD_Unknown,
  OSD_Default,
  OSD_UnixBSD,
  OSD_UnixSystemV,
  OSD_VMS,
  OSD_OS2,
  OSD_OSF,
  OSD_MacOs,
  OSD_Taligent,
  OSD_WindowsNT,
  OSD_LinuxOrAIX,
  OSD_Aix,
  OSD_AIX = OSD_Aix
};

#endif
