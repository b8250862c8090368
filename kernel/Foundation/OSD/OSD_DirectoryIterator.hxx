#ifndef OSD_DirectoryIterator_HeaderFile
#define OSD_DirectoryIterator_HeaderFile

#include <OSD_Directory.hxx>

#include <string>
#include <vector>

//! Lists the sub-folders of one folder whose names match a mask ("*" any
//! text, "?" one character), in the order the system gives. "." and ".." are
//! never listed, and neither are symbolic links to folders (OSD_FileIterator
//! lists those), so a walk down the tree never follows a link into a loop.
//! The folder is read once, at Initialize(). A path whose last component is
//! a symbolic link is not read (Failed()); resolve it first to list its target.
class OSD_DirectoryIterator
{
public:
  OSD_DirectoryIterator() : myIndex(0) {}
  Standard_EXPORT OSD_DirectoryIterator(const OSD_Path& theWhere, const TCollection_AsciiString& theMask);

  Standard_EXPORT void Initialize(const OSD_Path& theWhere, const TCollection_AsciiString& theMask);

  Standard_Boolean More() const { return myIndex < myNames.size(); }
  void Next() { ++myIndex; }

  //! The current folder; its path is the folder's name alone (no separator).
  Standard_EXPORT OSD_Directory Values();

  Standard_Boolean Failed() const { return myError.Failed(); }
  void Reset() { myError.Reset(); }
  void Perror() const { myError.Perror(); }
  Standard_Integer Error() const { return myError.Error(); }

private:
  std::vector<std::string> myNames;
  size_t                   myIndex;
  OSD_Error                myError;
};

#endif
