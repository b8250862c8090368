#ifndef OSD_FromWhere_HeaderFile
#define OSD_FromWhere_HeaderFile

//! Origin of an OSD_File::Seek offset.
enum OSD_FromWhere : int
{
  OSD_FromBeginning,
  OSD_FromHere,
  OSD_FromEnd
};

#endif
