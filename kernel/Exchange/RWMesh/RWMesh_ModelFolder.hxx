#ifndef RWMesh_ModelFolder_HeaderFile
#define RWMesh_ModelFolder_HeaderFile

#include <TCollection_AsciiString.hxx>

//! Resolves the files a model refers to (textures, buffers, material
//! libraries, inlined scenes) inside the model's folder. A model file comes
//! from anywhere, so a path written in it is never allowed to reach other
//! parts of the file system: absolute paths, URLs and ".." climbing out of
//! the folder are refused, so are symbolic links leading out of it, and
//! only regular files are accepted (no devices or FIFOs, whose reading
//! could block or never end).
class RWMesh_ModelFolder
{
public:
  enum Status : int
  {
    Status_OK,          //!< a regular file inside the folder
    Status_Empty,       //!< no path given
    Status_Absolute,    //!< absolute path, drive letter or URL
    Status_Outside,     //!< ".." or a symbolic link leaves the folder
    Status_NotFound,    //!< nothing of that name
    Status_NotRegular,  //!< a folder, device or other special file
    Status_NoName       //!< the path comes back to the folder itself ("sub/..") or holds a NUL byte
  };

  //! theFolder: the model's folder (empty for the current one).
  explicit RWMesh_ModelFolder(const TCollection_AsciiString& theFolder)
  : myFolder(theFolder), myIsPercentEncoded(false), myToFindTrailingName(false) {}

  const TCollection_AsciiString& Folder() const { return myFolder; }

  //! Paths are URIs: "%xx" escapes are decoded before anything else is
  //! checked, so that "%2e%2e" climbs as ".." does.
  void SetPercentEncoded(const bool theIsEncoded) { myIsPercentEncoded = theIsEncoded; }

  //! A path refused as absolute or leaving the folder falls back on its
  //! shortest trailing part (the file name, then the last folder and the
  //! file name, ...) that names an entry inside the folder. Exporters often
  //! write the absolute path of the machine that made the model; the walk
  //! stops at a "..", "." or drive/scheme part.
  void SetTrailingNameLookup(const bool theToFind) { myToFindTrailingName = theToFind; }

  //! Resolves thePath as written in the model: backslashes count as
  //! separators, "." parts are dropped, ".." parts go up within the folder.
  //! theResolved receives the folder joined with the normalised path also
  //! when the status is NotFound or NotRegular.
  Status Resolve(const TCollection_AsciiString& thePath, TCollection_AsciiString& theResolved) const;

  //! Text for a warning about a path that did not resolve.
  static const char* StatusText(const Status theStatus);

  //! True when thePath starts with a URI scheme ("http:", "file:", ...);
  //! a single letter before the colon is a drive letter, not a scheme.
  static bool HasUriScheme(const TCollection_AsciiString& thePath);

  //! The folder part of a file path (without the last separator; empty
  //! without a folder).
  static TCollection_AsciiString FolderOf(const TCollection_AsciiString& theFilePath);

private:
  TCollection_AsciiString myFolder;
  bool myIsPercentEncoded;
  bool myToFindTrailingName;
};

#endif
