#ifndef OSD_Path_HeaderFile
#define OSD_Path_HeaderFile

#include <OSD_SysType.hxx>
#include <TCollection_AsciiString.hxx>

//! A file path split into system-independent parts:
//! node, user name, password, disk, trek, name and extension.
//!
//! The trek is the list of folders, written with "|" between items and after
//! the last one; it starts with "|" when the path is absolute, and "^" stands
//! for the parent folder (".."). For "/home/user/model.step": trek "|home|user|",
//! name "model", extension ".step". For "../data/": trek "^|data|", no name.
//!
//! The extension is the text from the last dot of the file part on,
//! dot included; a file part starting with its only dot (".profile") is all
//! name. "." folders are dropped, ".." becomes "^"; repeated separators count
//! as one. The node, user name and password are kept only for rebuilding a
//! path; Unix paths never set them.
class OSD_Path
{
public:
  Standard_EXPORT OSD_Path();

  //! Parses theDependentName in the syntax of theSysType (OSD_Default: Unix).
  Standard_EXPORT OSD_Path(const TCollection_AsciiString& theDependentName,
                           const OSD_SysType theSysType = OSD_Default);

  Standard_EXPORT OSD_Path(const TCollection_AsciiString& theNode,
                           const TCollection_AsciiString& theUsername,
                           const TCollection_AsciiString& thePassword,
                           const TCollection_AsciiString& theDisk,
                           const TCollection_AsciiString& theTrek,
                           const TCollection_AsciiString& theName,
                           const TCollection_AsciiString& theExtension);

  Standard_EXPORT void Values(TCollection_AsciiString& theNode, TCollection_AsciiString& theUsername,
                              TCollection_AsciiString& thePassword, TCollection_AsciiString& theDisk,
                              TCollection_AsciiString& theTrek, TCollection_AsciiString& theName,
                              TCollection_AsciiString& theExtension) const;
  Standard_EXPORT void SetValues(const TCollection_AsciiString& theNode,
                                 const TCollection_AsciiString& theUsername,
                                 const TCollection_AsciiString& thePassword,
                                 const TCollection_AsciiString& theDisk,
                                 const TCollection_AsciiString& theTrek,
                                 const TCollection_AsciiString& theName,
                                 const TCollection_AsciiString& theExtension);

  //! Writes the path back in the syntax of theType (OSD_Default: Unix).
  //! A folder path ends with the separator.
  Standard_EXPORT void SystemName(TCollection_AsciiString& theFullName,
                                  const OSD_SysType theType = OSD_Default) const;

  //! True when theDependentName can be a path of theSysType: not empty, no
  //! control character, and (Windows) none of < > " | ? * outside the prefix.
  Standard_EXPORT static Standard_Boolean IsValid(const TCollection_AsciiString& theDependentName,
                                                  const OSD_SysType theSysType = OSD_Default);

  //! Goes one folder up: drops the last trek item, or adds "^" when there is
  //! nothing left to drop in a relative path. The root stays the root.
  Standard_EXPORT void UpTrek();
  //! Appends theName to the trek.
  Standard_EXPORT void DownTrek(const TCollection_AsciiString& theName);
  //! Number of trek items (folders), the root not counted.
  Standard_EXPORT Standard_Integer TrekLength() const;
  //! Removes the trek item at theWhere (1..TrekLength()); raises Standard_OutOfRange otherwise.
  Standard_EXPORT void RemoveATrek(const Standard_Integer theWhere);
  //! Removes every trek item equal to theName.
  Standard_EXPORT void RemoveATrek(const TCollection_AsciiString& theName);
  //! The trek item at theWhere (1..TrekLength()); raises Standard_OutOfRange otherwise.
  Standard_EXPORT TCollection_AsciiString TrekValue(const Standard_Integer theWhere) const;
  //! Inserts theName so that it becomes item theWhere (1..TrekLength()+1).
  Standard_EXPORT void InsertATrek(const TCollection_AsciiString& theName, const Standard_Integer theWhere);

  const TCollection_AsciiString& Node() const { return myNode; }
  const TCollection_AsciiString& UserName() const { return myUserName; }
  const TCollection_AsciiString& Password() const { return myPassword; }
  const TCollection_AsciiString& Disk() const { return myDisk; }
  const TCollection_AsciiString& Trek() const { return myTrek; }
  const TCollection_AsciiString& Name() const { return myName; }
  const TCollection_AsciiString& Extension() const { return myExtension; }

  void SetNode(const TCollection_AsciiString& theName) { myNode = theName; }
  void SetUserName(const TCollection_AsciiString& theName) { myUserName = theName; }
  void SetPassword(const TCollection_AsciiString& thePassword) { myPassword = thePassword; }
  void SetDisk(const TCollection_AsciiString& theName) { myDisk = theName; }
  void SetTrek(const TCollection_AsciiString& theName) { myTrek = theName; }
  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  //! theName is the extension with its dot (".step").
  void SetExtension(const TCollection_AsciiString& theName) { myExtension = theName; }

  //! Whether the trek starts at the root (or at a disk or node).
  Standard_Boolean IsAbsolute() const { return myTrek.Length() > 0 && myTrek.Value(1) == '|'; }

  //! Resolves this relative path against theBasePath (a folder path, or a
  //! file path whose folder is taken): the base's disk and node, then the
  //! base's trek followed by this trek, "^" items cancelling folders.
  //! Nothing changes when this path is absolute or theBasePath is relative.
  Standard_EXPORT void Absolute(const OSD_Path& theBasePath);

public:
  //! @name path tests on plain text, whatever the running system

  //! "\\?\" followed by a DOS path or "UNC\".
  Standard_EXPORT static Standard_Boolean IsNtExtendedPath(const char* thePath);
  //! "\\server\..." (UNC) or "\\?\UNC\...".
  Standard_EXPORT static Standard_Boolean IsUncPath(const char* thePath);
  Standard_EXPORT static Standard_Boolean IsUncExtendedPath(const char* thePath);
  //! A drive letter followed by a colon: "C:...".
  Standard_EXPORT static Standard_Boolean IsDosPath(const char* thePath);
  //! One slash not followed by another: "/home".
  Standard_EXPORT static Standard_Boolean IsUnixPath(const char* thePath);
  //! "content://..." (Android content provider).
  Standard_EXPORT static Standard_Boolean IsContentProtocolPath(const char* thePath);
  //! A colon that is not the first character, followed by "//": "http://...".
  Standard_EXPORT static Standard_Boolean IsRemoteProtocolPath(const char* thePath);

  //! Absolute when it begins with two backslashes, or its second character is
  //! a colon, or it begins with one slash not followed by another, or a colon
  //! that is not its first character is followed by two slashes.
  static Standard_Boolean IsAbsolutePath(const char* thePath)
  {
    return IsUncPath(thePath) || IsDosPath(thePath) || IsUnixPath(thePath) || IsRemoteProtocolPath(thePath);
  }
  static Standard_Boolean IsRelativePath(const char* thePath) { return !IsAbsolutePath(thePath); }

  //! Splits at the last "/" or "\": theFolder keeps the separator
  //! ("/a/b/c.txt" gives "/a/b/" and "c.txt"); no separator gives an empty folder.
  Standard_EXPORT static void FolderAndFileFromPath(const TCollection_AsciiString& theFilePath,
                                                    TCollection_AsciiString& theFolder,
                                                    TCollection_AsciiString& theFileName);

  //! Splits a file name at its last dot: theExtension without the dot
  //! ("model.step" gives "model" and "step"; "README" gives "README" and "").
  Standard_EXPORT static void FileNameAndExtension(const TCollection_AsciiString& theFilePath,
                                                   TCollection_AsciiString& theName,
                                                   TCollection_AsciiString& theExtension);

private:
  TCollection_AsciiString myNode;
  TCollection_AsciiString myUserName;
  TCollection_AsciiString myPassword;
  TCollection_AsciiString myDisk;
  TCollection_AsciiString myTrek;
  TCollection_AsciiString myName;
  TCollection_AsciiString myExtension;
};

#endif
