#ifndef OSD_Directory_HeaderFile
#define OSD_Directory_HeaderFile

#include <OSD_FileNode.hxx>

//! A folder on disk.
class OSD_Directory : public OSD_FileNode
{
public:
  OSD_Directory() {}
  explicit OSD_Directory(const OSD_Path& thePath) : OSD_FileNode(thePath) {}

  //! Creates the folder and any missing parent with theProtect; a folder
  //! already there is not a failure, a file in its place is.
  Standard_EXPORT void Build(const OSD_Protection& theProtect);

  //! Makes a new empty folder in the temporary directory ($TMPDIR or /tmp).
  //! The result has Failed() set when that is impossible.
  Standard_EXPORT static OSD_Directory BuildTemporary();
};

#endif
