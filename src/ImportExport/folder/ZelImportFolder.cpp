#include <folder/ZelImportFolder.h>

#include <FileTools.h>
#include <Tools.h>
#include <ZelDocument.h>
#include <ZelImportExport.h>

#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_DirectoryIterator.hxx>
#include <OSD_File.hxx>
#include <OSD_FileIterator.hxx>
#include <OSD_Path.hxx>
#include <TDataStd_Name.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <climits>
#include <cstdlib>

namespace
{
  bool isUserBreak(const quorvane::handle<Message_ProgressIndicator>& theProgress)
  {
    return !theProgress.IsNull() && theProgress->UserBreak();
  }

  //! The folder with links resolved, so that two ways to one folder compare equal.
  TCollection_AsciiString realFolderPath(const TCollection_AsciiString& thePath)
  {
    char aBuffer[PATH_MAX];
    return ::realpath(thePath.ToCString(), aBuffer) != nullptr ? TCollection_AsciiString(aBuffer) : thePath;
  }

  TCollection_AsciiString entryName(const OSD_Path& thePath)
  {
    return thePath.Name() + thePath.Extension();
  }

  int nbChildren(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      ++aNb;
    return aNb;
  }
}

bool ZelImportFolder::perform(const TCollection_AsciiString& thePath,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress,
                              const Standard_Boolean theOnlyHeader)
{
  if (theOnlyHeader)
    return false;
  checkCreateDocument();
  if (myDocument.IsNull() || myDocument->Document().IsNull())
    return false;
  myNoLengthUnit = false;
  myAncestors.Add(realFolderPath(thePath));
  findFilesRecursively(thePath);

  // A trailing separator would leave the folder without a name.
  TCollection_AsciiString aFolderPath = thePath;
  while (aFolderPath.Length() > 1 && aFolderPath.Value(aFolderPath.Length()) == '/')
    aFolderPath.Trunc(aFolderPath.Length() - 1);
  TCollection_AsciiString aParentFolder, aFolderName;
  FileTools::GetFolderAndFile(aFolderPath, aParentFolder, aFolderName);

  const int aFirstNewRoot = myDocument->FreeShapes().Length() + 1;

  Message_ProgressSentry aScope(theProgress, "File", 0, myFolders.Extent() + myFiles.Extent(), 1);
  NCollection_List<FileInfo> aNestedFiles;
  for (NCollection_List<FileInfo>::Iterator aFolderIter(myFolders); aFolderIter.More(); aFolderIter.Next())
  {
    if (isUserBreak(theProgress))
      break;
    FileInfo& anEntry = aFolderIter.ChangeValue();
    const TCollection_AsciiString aRealPath = realFolderPath(anEntry.Path);
    if (myAncestors.Contains(aRealPath))
    {
      Message::DefaultMessenger()->Send("Import skipped - folder '" + anEntry.Path + "' links back to a folder being imported",
                                        Message_Warning);
    }
    else if (myDepth + 1 >= THE_MAX_DEPTH)
    {
      Message::DefaultMessenger()->Send("Import skipped - folder '" + anEntry.Path + "' is nested more than "
                                          + TCollection_AsciiString(THE_MAX_DEPTH) + " folders deep",
                                        Message_Warning);
    }
    else
    {
      const quorvane::handle<ZelImportFolder> aNested = new ZelImportFolder();
      aNested->SetDocument(myDocument);
      aNested->SetFormat(FileFormat_FOLDER);
      aNested->SetNoLengthUnit(Tools::HasFlags(FileFormat_FOLDER, FileFormatFlags_NoLengthUnit));
      aNested->SetMemoryLimitMiB(MemoryLimitMiB());
      aNested->myDrawer = myDrawer;
      aNested->myIsTopLevel = false;
      aNested->myAncestors = myAncestors;
      aNested->myDepth = myDepth + 1;
      anEntry.IsLoaded = aNested->Perform(anEntry.Path, theProgress);
      myExtraStatus |= aNested->ExtraStatus() & RWMesh_CafReaderStatusEx_Partial;
      anEntry.NoLengthUnit = aNested->myNoLengthUnit;
      myNoLengthUnit = myNoLengthUnit || aNested->myNoLengthUnit;
      aNestedFiles.Append(aNested->myFiles);
    }
    aScope.Next();
  }

  // With a single file, a problem with it is the import's failure.
  const bool isSingleFile = aNestedFiles.Extent() + myFiles.Extent() == 1;
  const Message_Gravity aGravity = isSingleFile ? Message_Fail : Message_Warning;
  for (NCollection_List<FileInfo>::Iterator aFileIter(myFiles); aFileIter.More(); aFileIter.Next())
  {
    if (isUserBreak(theProgress))
      break;
    FileInfo& anEntry = aFileIter.ChangeValue();
    TCollection_AsciiString aProblem;
    if (!OSD_File(OSD_Path(anEntry.Path)).Exists())
    {
      aProblem = "Import failed - file '" + anEntry.Path + "' does not exist!";
    }
    else
    {
      const quorvane::handle<ZelImport> anImporter =
        ZelImportExport::NewImportTool(anEntry.Format, myDocument, myDrawer, MemoryLimitMiB());
      if (anImporter.IsNull())
      {
        aProblem = "File " + anEntry.Name + " has unknown format";
      }
      else
      {
        anImporter->SetRootPrefix("");
        anEntry.IsLoaded = anImporter->Perform(anEntry.Path, theProgress);
        // A file read only in part makes the folder read only in part.
        myExtraStatus |= anImporter->ExtraStatus() & RWMesh_CafReaderStatusEx_Partial;
        anEntry.NoLengthUnit = anImporter->IsNoLengthUnit();
        myNoLengthUnit = myNoLengthUnit || anEntry.NoLengthUnit;
        if (!anEntry.IsLoaded)
          aProblem = "File " + anEntry.Name + " cannot be loaded";
      }
    }
    if (!aProblem.IsEmpty())
    {
      Message::DefaultMessenger()->Send(aProblem, aGravity);
      if (isSingleFile)
        return false;
    }
    aScope.Next();
  }
  myFiles.Append(aNestedFiles);

  if (isUserBreak(theProgress))
    return false;
  if (myFiles.IsEmpty())
  {
    if (!myIsTopLevel)
      return true;
    Message::DefaultMessenger()->Send("Import failed - folder '" + thePath + "' does not contain supported files!",
                                      Message_Fail);
    return false;
  }

  createSingleRoot(RootPrefix() + aFolderName, aFirstNewRoot);
  for (const FileInfo& anEntry : myFiles)
  {
    if (anEntry.IsLoaded)
      return true;
  }
  Message::DefaultMessenger()->Send("Files have unknown format", Message_Fail);
  return false;
}

void ZelImportFolder::findFilesRecursively(const TCollection_AsciiString& thePath)
{
  myFolders.Clear();
  myFiles.Clear();
  // The listing refuses a path that ends in a link: list the folder it leads to.
  const OSD_Path aFolder(realFolderPath(thePath));
  for (OSD_DirectoryIterator aDirIter(aFolder, "*"); aDirIter.More(); aDirIter.Next())
  {
    const TCollection_AsciiString aName = entryName(aDirIter.Values().Path());
    if (aName == "." || aName == "..")
      continue;
    FileInfo anEntry;
    anEntry.Path = thePath + "/" + aName;
    anEntry.Name = aName;
    anEntry.Format = FileFormat_FOLDER;
    myFolders.Append(anEntry);
  }
  for (OSD_FileIterator aFileIter(aFolder, "*"); aFileIter.More(); aFileIter.Next())
  {
    FileInfo anEntry;
    anEntry.Name = entryName(aFileIter.Values().Path());
    anEntry.Path = thePath + "/" + anEntry.Name;
    anEntry.Format = Tools::FormatFromFileContent(anEntry.Path);
    if (anEntry.Format == FileFormat_UNKNOWN)
      anEntry.Format = Tools::FormatFromFileExtension(anEntry.Name);
    if (anEntry.Format == FileFormat_UNKNOWN)
      continue;
    // The file listing shows links to folders: they are walked as folders,
    // which keeps them under the loop guard.
    if (anEntry.Format == FileFormat_FOLDER)
      myFolders.Append(anEntry);
    else
      myFiles.Append(anEntry);
  }
}

void ZelImportFolder::createSingleRoot(const TCollection_AsciiString& theRootName, const int theFirstNewRoot)
{
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(myDocument->Document()->Main());
  const TDF_LabelSequence aRoots = myDocument->FreeShapes();
  TopoDS_Compound aCompound;
  const BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);

  TDF_Label anExisting;
  int aNbExisting = 0;
  for (int aRootIter = 1; aRootIter <= aRoots.Length(); ++aRootIter)
  {
    const TDF_Label& aRoot = aRoots.Value(aRootIter);
    TopoDS_Shape aShape;
    if (aRootIter >= theFirstNewRoot)
    {
      if (XCAFDoc_ShapeTool::GetShape(aRoot, aShape))
        aBuilder.Add(aCompound, aShape);
      continue;
    }
    if (!anExisting.IsNull())
      continue;
    TDF_Label aReferred = aRoot;
    XCAFDoc_ShapeTool::GetReferredShape(aRoot, aReferred);
    if (ZelDocument::ReadNameAttribute(aReferred) == theRootName && XCAFDoc_ShapeTool::GetShape(aReferred, aShape)
        && aShape.ShapeType() == TopAbs_COMPOUND)
    {
      anExisting = aReferred;
      for (TopoDS_Iterator aChildIter(aShape, true, true); aChildIter.More(); aChildIter.Next())
      {
        aBuilder.Add(aCompound, aChildIter.Value());
        ++aNbExisting;
      }
    }
  }

  if (nbChildren(aCompound) == aNbExisting)
    return;
  if (!anExisting.IsNull())
  {
    aShapeTool->SetShape(anExisting, aCompound);
  }
  else
  {
    const TDF_Label aLabel = aShapeTool->AddShape(aCompound, true, true);
    TDataStd_Name::Set(aLabel, TCollection_ExtendedString(theRootName.ToCString(), true));
  }
  aShapeTool->UpdateAssemblies();
}
