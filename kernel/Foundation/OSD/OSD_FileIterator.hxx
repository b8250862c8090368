#ifndef OSD_FileIterator_HeaderFile
#define OSD_FileIterator_HeaderFile

#include <OSD_File.hxx>

#include <memory>
#include <string>
#include <vector>

//! Lists the entries of one folder that are not folders (files, symbolic
//! links of any kind, sockets), whose names match a mask, in the order the
//! system gives. The mask knows "*" (any text) and "?" (one character); "*"
//! matches everything, hidden names included. The folder is read once, at
//! Initialize(); a folder that cannot be read gives no entry and Failed().
//! A path whose last component is a symbolic link is not read either (not
//! even a link to a folder); resolve such a path first to list its target.
//!
//! A symbolic link to a folder is listed here, not by OSD_DirectoryIterator:
//! walking a tree with both iterators never follows a link, so it cannot
//! loop, and removing what they list removes links, not their targets.
class OSD_FileIterator
{
public:
  OSD_FileIterator() : myIndex(0) {}
  //! theWhere is the folder (its name and extension, if any, are part of it).
  Standard_EXPORT OSD_FileIterator(const OSD_Path& theWhere, const TCollection_AsciiString& theMask);

  Standard_EXPORT void Initialize(const OSD_Path& theWhere, const TCollection_AsciiString& theMask);

  Standard_Boolean More() const { return myIndex < myNames.size(); }
  void Next() { ++myIndex; }

  //! The current entry; its path is the entry's name alone, relative to the folder.
  Standard_EXPORT OSD_File& Values();

  Standard_Boolean Failed() const { return myError.Failed(); }
  void Reset() { myError.Reset(); }
  void Perror() const { myError.Perror(); }
  Standard_Integer Error() const { return myError.Error(); }

private:
  std::vector<std::string>  myNames;
  size_t                    myIndex;
  std::unique_ptr<OSD_File> myValue;
  OSD_Error                 myError;
};

#endif
