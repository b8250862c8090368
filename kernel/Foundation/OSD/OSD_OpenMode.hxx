#ifndef OSD_OpenMode_HeaderFile
#define OSD_OpenMode_HeaderFile

enum OSD_OpenMode : int
{
  OSD_ReadOnly,
  OSD_WriteOnly,
  OSD_ReadWrite
};

#endif
