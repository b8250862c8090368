#ifndef RWMesh_ModelFolder_HeaderFile
#define RWMesh_ModelFolder_HeaderFile

#include <TCollection_AsciiString.hxx>

//! Resolves the files a model refers to (textures, material libraries,
//! inlined scenes) inside the model's folder. A model file comes from
//! anywhere, so a path written in it is never allowed to reach other parts
//! of the file system: absolute paths and ".." climbing out of the folder
//! are refused, and only regular files are accepted (no devices or FIFOs,
//! whose reading could block or never end).
class RWMesh_ModelFolder
{
public:
  enum Status
  {
    Status_OK,          //!< a regular file inside the folder
    Status_Empty,       //!< no path given
    Status_Absolute,    //!< absolute path, drive letter or URL
    Status_Outside,     //!< ".." leaves the folder
    Status_NotFound,    //!< nothing of that name
    Status_NotRegular   //!< a folder, device or other special file
  };

  //! theFolder: the model's folder (empty for the current one).
  explicit RWMesh_ModelFolder(const TCollection_AsciiString& theFolder) : myFolder(theFolder) {}

  const TCollection_AsciiString& Folder() const { return myFolder; }

  //! Resolves thePath as written in the model: backslashes count as
  //! separators, "." parts are dropped, ".." parts go up within the folder.
  //! theResolved receives the folder joined with the normalised path also
  //! when the status is NotFound or NotRegular.
  Status Resolve(const TCollection_AsciiString& thePath, TCollection_AsciiString& theResolved) const;

  //! Text for a warning about a path that did not resolve.
  static const char* StatusText(const Status theStatus);

  //! The folder part of a file path (without the last separator; empty
  //! without a folder).
  static TCollection_AsciiString FolderOf(const TCollection_AsciiString& theFilePath);

private:
  TCollection_AsciiString myFolder;
};

#endif
