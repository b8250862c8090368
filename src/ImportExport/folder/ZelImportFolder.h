#ifndef ZelImportFolder_HeaderFile
#define ZelImportFolder_HeaderFile

#include <ZelImport.h>

#include <NCollection_List.hxx>
#include <NCollection_Map.hxx>
#include <Prs3d_Drawer.hxx>

//! Imports a folder: every file of a recognised format is read by the
//! reader the factory gives for it, every sub-folder by a nested folder
//! importer, and the roots that the folder adds are grouped under one
//! assembly named after it, so the document tree mirrors the folder tree.
//!
//! The walk follows symbolic links to folders but never into a folder it is
//! already inside (a link loop), and stops at THE_MAX_DEPTH nested folders.
class ZelImportFolder : public ZelImport
{
  QRV_DEFINE_RTTI(ZelImportFolder, ZelImport)
public:
  //! One entry of a folder.
  struct FileInfo
  {
    TCollection_AsciiString Path;   //!< folder path + "/" + name
    TCollection_AsciiString Name;   //!< the entry's name inside its folder
    FileFormat Format = FileFormat_UNKNOWN; //!< FOLDER for a sub-folder, else the detected format
    bool IsLoaded = false;          //!< the result of the entry's import
    bool NoLengthUnit = true;       //!< the no-length-unit flag of the importer that read it
  };

  //! Deepest chain of nested folders that is imported.
  static const int THE_MAX_DEPTH = 32;

  ZelImportFolder() {}

  const NCollection_List<FileInfo>& FolderEntries() const { return myFolders; }
  //! The files of recognised format; after perform also those of all nested folders.
  const NCollection_List<FileInfo>& FileEntries() const { return myFiles; }
  NCollection_List<FileInfo>& ChangeFileEntries() { return myFiles; }

  const quorvane::handle<Prs3d_Drawer>& Drawer() const { return myDrawer; }
  void SetDrawer(const quorvane::handle<Prs3d_Drawer>& theDrawer) { myDrawer = theDrawer; }

  bool IsTopLevel() const { return myIsTopLevel; }
  void SetTopLevel(bool theIsTopLevel) { myIsTopLevel = theIsTopLevel; }

  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const Standard_Boolean theOnlyHeader) override;

protected:

  //! Lists the folder's direct contents: sub-folders into the folder
  //! entries, files of recognised format into the file entries.
  void findFilesRecursively(const TCollection_AsciiString& thePath);

  //! Groups the roots from theFirstNewRoot on under one assembly named
  //! theRootName (or extends the existing root of that name).
  void createSingleRoot(const TCollection_AsciiString& theRootName, const int theFirstNewRoot);

private:
  NCollection_List<FileInfo> myFolders;
  NCollection_List<FileInfo> myFiles;
  quorvane::handle<Prs3d_Drawer> myDrawer;
  bool myIsTopLevel = true;
  //! Real paths of the folders being imported above this one, itself included.
  NCollection_Map<TCollection_AsciiString> myAncestors;
  int myDepth = 0;
};

#endif
