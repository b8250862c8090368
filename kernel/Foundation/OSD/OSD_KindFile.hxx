#ifndef OSD_KindFile_HeaderFile
#define OSD_KindFile_HeaderFile

//! What a path names on disk.
enum OSD_KindFile : int
{
  OSD_FILE,      //!< a regular file
  OSD_DIRECTORY, //!< a folder
  OSD_LINK,      //!< a symbolic link whose target does not exist
  OSD_SOCKET,    //!< a socket, pipe or device
  OSD_UNKNOWN    //!< nothing there, or not accessible
};

#endif
