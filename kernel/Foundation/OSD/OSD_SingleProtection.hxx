#ifndef OSD_SingleProtection_HeaderFile
#define OSD_SingleProtection_HeaderFile

//! Access rights of one class of users: Read, Write, eXecute and Delete.
//! The values are bit sets: R = 1, W = 2, X = 4, D = 8.
enum OSD_SingleProtection : int
{
  OSD_None = 0,
  OSD_R    = 1,
  OSD_W    = 2,
  OSD_RW   = 3,
  OSD_X    = 4,
  OSD_RX   = 5,
  OSD_WX   = 6,
  OSD_RWX  = 7,
  OSD_D    = 8,
  OSD_RD   = 9,
  OSD_WD   = 10,
  OSD_RWD  = 11,
  OSD_XD   = 12,
  OSD_RXD  = 13,
  OSD_WXD  = 14,
  OSD_RWXD = 15
};

#endif
