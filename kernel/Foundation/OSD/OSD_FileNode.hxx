#ifndef OSD_FileNode_HeaderFile
#define OSD_FileNode_HeaderFile

#include <OSD_Error.hxx>
#include <OSD_Path.hxx>
#include <OSD_Protection.hxx>

//! What files and folders have in common: a path, existence, removal,
//! moving, copying and access rights. A failed operation sets Failed() and
//! Error() and changes nothing else; it never raises.
class OSD_FileNode
{
public:
  const OSD_Path& Path() const { return myPath; }
  void Path(OSD_Path& thePath) const { thePath = myPath; }
  void SetPath(const OSD_Path& thePath)
  {
    myError.Reset();
    myPath = thePath;
  }

  //! True when something (file, folder, even a dangling symbolic link) is at the path.
  Standard_EXPORT Standard_Boolean Exists();

  //! Removes a file, a symbolic link (not its target) or an empty folder.
  Standard_EXPORT void Remove();

  //! Renames to theNewPath, copying across file systems when needed.
  Standard_EXPORT void Move(const OSD_Path& theNewPath);

  //! Copies the file's contents and access rights to theToPath (replaced when
  //! it exists). Copying a folder or copying a file onto itself fails.
  Standard_EXPORT void Copy(const OSD_Path& theToPath);

  //! Access rights of the node (the default protection when unknown).
  Standard_EXPORT OSD_Protection Protection();
  Standard_EXPORT void SetProtection(const OSD_Protection& theProtection);

  //! Last access time, seconds since 1970 (0 when unknown).
  Standard_EXPORT Standard_Time AccessMoment();
  //! Last status change (Unix keeps no creation time), seconds since 1970 (0 when unknown).
  Standard_EXPORT Standard_Time CreationMoment();

  Standard_Boolean Failed() const { return myError.Failed(); }
  void Reset() { myError.Reset(); }
  //! Raises OSD_OSDError describing the last failure, if any.
  void Perror() const { myError.Perror(); }
  Standard_Integer Error() const { return myError.Error(); }
  const OSD_Error& ErrorInfo() const { return myError; }

protected:
  OSD_FileNode() {}
  explicit OSD_FileNode(const OSD_Path& thePath) : myPath(thePath) {}
  ~OSD_FileNode() {}

  //! The path in system form.
  Standard_EXPORT TCollection_AsciiString systemPath() const;

protected:
  OSD_Path  myPath;
  OSD_Error myError;
};

#endif
