#include <FileTools.h>

#include <Message.hxx>
#include <NCollection_Sequence.hxx>
#include <OSD_Directory.hxx>
#include <OSD_DirectoryIterator.hxx>
#include <OSD_File.hxx>
#include <OSD_FileIterator.hxx>
#include <OSD_Path.hxx>
#include <Standard_Failure.hxx>
#include <Standard_Integer.hxx>

namespace
{
  //! Longest extension seen (the dot not counted): a longer one is taken for
  //! part of the name.
  const int THE_MAX_EXTENSION_LENGTH = 19;

  TCollection_AsciiString systemName(const OSD_Path& thePath)
  {
    TCollection_AsciiString aName;
    thePath.SystemName(aName);
    return aName;
  }
}

void FileTools::GetFileNameAndExtension(const TCollection_AsciiString& thePath, TCollection_AsciiString& theName,
                                        TCollection_AsciiString& theExtension)
{
  const int aLen = thePath.Length();
  // The last character never starts an extension, nor does the first.
  const int aLower = Max(2, aLen - THE_MAX_EXTENSION_LENGTH);
  for (int aPos = aLen - 1; aPos >= aLower; --aPos)
  {
    if (thePath.Value(aPos) == '.')
    {
      theName = thePath.SubString(1, aPos - 1);
      theExtension = thePath.SubString(aPos + 1, aLen);
      theExtension.LowerCase();
      return;
    }
  }
  theName = thePath;
  theExtension.Clear();
}

void FileTools::GetFolderAndFile(const TCollection_AsciiString& thePath, TCollection_AsciiString& theFolder,
                                 TCollection_AsciiString& theFile)
{
  OSD_Path aPath(thePath);
  if (!aPath.Name().IsEmpty())
  {
    theFile = aPath.Name() + aPath.Extension();
    aPath.SetName("");
    aPath.SetExtension("");
    theFolder = systemName(aPath);
    return;
  }

  if (aPath.TrekLength() < 2)
  {
    theFolder.Clear();
    theFile = thePath;
    return;
  }
  theFile = aPath.TrekValue(aPath.TrekLength());
  aPath.UpTrek();
  theFolder = systemName(aPath);
}

bool FileTools::FindRelativePath(const TCollection_AsciiString& thePath, const TCollection_AsciiString& theFolder,
                                 TCollection_AsciiString& theRelative)
{
  TCollection_AsciiString aBase = theFolder;
  if (!aBase.EndsWith("/") && !aBase.EndsWith("\\"))
  {
    aBase += "/";
  }

  TCollection_AsciiString aRelative, aCurrent = thePath;
  for (;;)
  {
    TCollection_AsciiString aFolder, aFile;
    GetFolderAndFile(aCurrent, aFolder, aFile);
    if (aFolder.IsEmpty() || aFile.IsEmpty())
    {
      return false;
    }
    aRelative = aRelative.IsEmpty() ? aFile : aFile + "/" + aRelative;
    OSD_File aCandidate{ OSD_Path(aBase + aRelative) };
    if (aCandidate.Exists())
    {
      theRelative = aRelative;
      return true;
    }
    // A folder part that does not shrink would never end the walk.
    if (aFolder.Length() >= aCurrent.Length())
    {
      return false;
    }
    aCurrent = aFolder;
  }
}

bool FileTools::CopyFileTo(const TCollection_AsciiString& theSource, const TCollection_AsciiString& theDestination)
{
  if (theSource.IsEmpty() || theDestination.IsEmpty())
  {
    return false;
  }
  if (theSource == theDestination)
  {
    return true;
  }

  try
  {
    OSD_File aSource{ OSD_Path(theSource) };
    if (!aSource.Exists())
    {
      Message::DefaultMessenger()->Send(
          TCollection_AsciiString("Failed to copy file - source file '") + theSource + "' does not exist\n",
          Message_Fail);
      return false;
    }
    aSource.Copy(OSD_Path(theDestination));
    return !aSource.Failed();
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Failed to copy file\n") + theFailure.GetMessageString(),
                                      Message_Fail);
    return false;
  }
}

bool FileTools::DeleteFolderRecursively(const TCollection_AsciiString& thePath)
{
  const OSD_Path aPath(thePath);
  NCollection_Sequence<TCollection_AsciiString> aNames;
  for (OSD_DirectoryIterator aDirIter(aPath, "*"); aDirIter.More(); aDirIter.Next())
  {
    OSD_Path aSubPath;
    aDirIter.Values().Path(aSubPath);
    const TCollection_AsciiString aName = aSubPath.Name() + aSubPath.Extension();
    if (aName != "." && aName != "..")
    {
      aNames.Append(aName);
    }
  }
  for (OSD_FileIterator aFileIter(aPath, "*"); aFileIter.More(); aFileIter.Next())
  {
    OSD_Path aSubPath;
    aFileIter.Values().Path(aSubPath);
    aNames.Append(aSubPath.Name() + aSubPath.Extension());
  }

  for (NCollection_Sequence<TCollection_AsciiString>::Iterator aNameIter(aNames); aNameIter.More(); aNameIter.Next())
  {
    if (!DeleteFolderRecursively(thePath + "/" + aNameIter.Value()))
    {
      return false;
    }
  }

  OSD_File aNode(aPath);
  aNode.Remove();
  return !aNode.Failed();
}
