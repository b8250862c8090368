#include "../ExchangeTestTools.h"

#include <folder/ZelImportFolder.h>

#include <BRepTools.hxx>

using namespace ExchangeTest;
using namespace ZelDocTest;
namespace fs = std::filesystem;

namespace
{
  void writeBrep(const fs::path& thePath)
  {
    fs::create_directories(thePath.parent_path());
    ASSERT_TRUE(BRepTools::Write(PlainFace(), TCollection_AsciiString(thePath.string().c_str())));
  }

  //! Imports theFolder through the factory; the importer is kept for its entries.
  quorvane::handle<ZelImportFolder> importFolder(const quorvane::handle<ZelDocument>& theDoc, const fs::path& theFolder,
                                                 bool& theResult)
  {
    const quorvane::handle<ZelImportFolder> anImporter = quorvane::handle<ZelImportFolder>::DownCast(
      ZelImportExport::NewImportTool(FileFormat_FOLDER, theDoc, quorvane::handle<Prs3d_Drawer>(), -1));
    theResult = !anImporter.IsNull() && anImporter->Perform(TCollection_AsciiString(theFolder.string().c_str()));
    return anImporter;
  }

  //! Names of the components of an assembly label, in order.
  std::vector<std::string> componentNames(const TDF_Label& theAssembly)
  {
    std::vector<std::string> aNames;
    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(theAssembly, aComponents);
    for (const TDF_Label& aComponent : aComponents)
    {
      TDF_Label aReferred;
      XCAFDoc_ShapeTool::GetReferredShape(aComponent, aReferred);
      aNames.push_back(Name(aReferred));
    }
    return aNames;
  }

  TDF_Label referred(const TDF_Label& theAssembly, const int theIndex)
  {
    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(theAssembly, aComponents);
    TDF_Label aReferred;
    XCAFDoc_ShapeTool::GetReferredShape(aComponents.Value(theIndex), aReferred);
    return aReferred;
  }
}

TEST(ZelImportFolder, TreeBecomesAssemblies)
{
  InitStaticOnce();
  const TempDir aDir;
  const fs::path aTop = aDir.Path() / "A";
  writeBrep(aTop / "x.brep");
  writeBrep(aTop / "B" / "y.brep");
  writeBrep(aTop / "B" / "shape.dat"); // no known extension, recognised by content
  fs::create_directories(aTop / "Empty");
  WriteText(TCollection_AsciiString((aTop / "readme.txt").string().c_str()), "not a model\n");

  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  bool isDone = false;
  const MessageRecorder aRecorder;
  const quorvane::handle<ZelImportFolder> anImporter = importFolder(aDoc, aTop, isDone);
  ASSERT_TRUE(isDone);
  EXPECT_EQ(0, aRecorder.NbOf(Message_Fail));

  const TDF_LabelSequence aRoots = FreeShapes(aDoc);
  ASSERT_EQ(1, aRoots.Length());
  EXPECT_EQ("A", Name(aRoots.First()));
  // Sub-folders are read first, so B's root comes before x.brep's.
  EXPECT_EQ((std::vector<std::string>{ "B", "x.brep" }), componentNames(aRoots.First()));
  std::vector<std::string> aInB = componentNames(referred(aRoots.First(), 1));
  std::sort(aInB.begin(), aInB.end());
  EXPECT_EQ((std::vector<std::string>{ "shape.dat", "y.brep" }), aInB);
  // Neither a part nor the sub-folder's group is left free.
  EXPECT_EQ(1, FreeShapes(aDoc).Length());

  // The folder's own files first, then those of the sub-folders; all loaded.
  std::vector<std::string> anEntries;
  for (const ZelImportFolder::FileInfo& anEntry : anImporter->FileEntries())
  {
    anEntries.push_back(anEntry.Name.ToCString());
    EXPECT_TRUE(anEntry.IsLoaded);
    EXPECT_TRUE(anEntry.NoLengthUnit);
  }
  ASSERT_EQ(3u, anEntries.size());
  EXPECT_EQ("x.brep", anEntries[0]);
  EXPECT_TRUE(anImporter->IsNoLengthUnit());
}

TEST(ZelImportFolder, ImportingAgainExtendsTheExistingRoot)
{
  InitStaticOnce();
  const TempDir aDir;
  const fs::path aTop = aDir.Path() / "A";
  writeBrep(aTop / "x.brep");
  writeBrep(aTop / "y.brep");
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  bool isDone = false;
  importFolder(aDoc, aTop, isDone);
  ASSERT_TRUE(isDone);
  importFolder(aDoc, aTop, isDone);
  ASSERT_TRUE(isDone);
  const TDF_LabelSequence aRoots = FreeShapes(aDoc);
  ASSERT_EQ(1, aRoots.Length());
  EXPECT_EQ("A", Name(aRoots.First()));
  EXPECT_EQ(4u, componentNames(aRoots.First()).size());
}

TEST(ZelImportFolder, ProblemsWithFiles)
{
  InitStaticOnce();
  const TempDir aDir;
  // A single unreadable file fails the import; next to a good one it is a warning.
  const fs::path aSingle = aDir.Path() / "Single";
  fs::create_directories(aSingle);
  WriteText(TCollection_AsciiString((aSingle / "bad.brep").string().c_str()), "DBRep_DrawableShape\ngarbage\n");
  const fs::path aTwo = aDir.Path() / "Two";
  writeBrep(aTwo / "good.brep");
  fs::copy_file(aSingle / "bad.brep", aTwo / "bad.brep");
  // A format with a reader that cannot read it (no translator in this build).
  const fs::path aStep = aDir.Path() / "Step";
  fs::create_directories(aStep);
  WriteText(TCollection_AsciiString((aStep / "part.step").string().c_str()), "ISO-10303-21;\n");

  const struct
  {
    const char* Name;
    fs::path Folder;
    bool Result;
    const char* Message;
    Message_Gravity Gravity;
  } THE_ROWS[] = {
    { "single bad file", aSingle, false, "File bad.brep cannot be loaded", Message_Fail },
    { "bad file beside a good one", aTwo, true, "File bad.brep cannot be loaded", Message_Warning },
    { "single file of an unsupported format", aStep, false, "File part.step cannot be loaded", Message_Fail },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    const MessageRecorder aRecorder;
    bool isDone = !aRow.Result;
    importFolder(aDoc, aRow.Folder, isDone);
    EXPECT_EQ(aRow.Result, isDone);
    EXPECT_TRUE(aRecorder.Has(aRow.Message, aRow.Gravity));
  }
}

TEST(ZelImportFolder, FolderWithoutSupportedFiles)
{
  InitStaticOnce();
  const TempDir aDir;
  const fs::path aTop = aDir.Path() / "Nothing";
  fs::create_directories(aTop / "Sub");
  WriteText(TCollection_AsciiString((aTop / "notes.txt").string().c_str()), "text\n");
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const MessageRecorder aRecorder;
  bool isDone = true;
  importFolder(aDoc, aTop, isDone);
  EXPECT_FALSE(isDone);
  EXPECT_TRUE(aRecorder.Has("Import failed - folder '" + aTop.string() + "' does not contain supported files!", Message_Fail));
  EXPECT_EQ(0, FreeShapes(aDoc).Length());
}

TEST(ZelImportFolder, LinkLoopsAreNotFollowed)
{
  InitStaticOnce();
  const TempDir aDir;
  const fs::path aTop = aDir.Path() / "A";
  writeBrep(aTop / "x.brep");
  writeBrep(aTop / "B" / "y.brep");
  fs::create_directory_symlink(aTop, aTop / "B" / "back");    // B/back -> A
  fs::create_directory_symlink(aTop / "B", aTop / "self");    // self -> B, a second way into B
  writeBrep(aDir.Path() / "Elsewhere" / "z.brep");
  fs::create_directory_symlink(aDir.Path() / "Elsewhere", aTop / "linked");

  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const MessageRecorder aRecorder;
  bool isDone = false;
  const quorvane::handle<ZelImportFolder> anImporter = importFolder(aDoc, aTop, isDone);
  ASSERT_TRUE(isDone);
  EXPECT_TRUE(aRecorder.Has("Import skipped - folder '", Message_Warning));
  std::vector<std::string> aFiles;
  for (const ZelImportFolder::FileInfo& anEntry : anImporter->FileEntries())
    aFiles.push_back(anEntry.Name.ToCString());
  std::sort(aFiles.begin(), aFiles.end());
  // B is met twice (as itself and through "self"), A never again; the link out is followed.
  EXPECT_EQ((std::vector<std::string>{ "x.brep", "y.brep", "y.brep", "z.brep" }), aFiles);
}

TEST(ZelImportFolder, DepthIsLimited)
{
  InitStaticOnce();
  const TempDir aDir;
  const fs::path aTop = aDir.Path() / "Deep";
  writeBrep(aTop / "top.brep");
  fs::path aFolder = aTop;
  for (int aLevel = 1; aLevel <= ZelImportFolder::THE_MAX_DEPTH + 5; ++aLevel)
    aFolder /= "d";
  writeBrep(aFolder / "bottom.brep");

  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const MessageRecorder aRecorder;
  bool isDone = false;
  const quorvane::handle<ZelImportFolder> anImporter = importFolder(aDoc, aTop, isDone);
  ASSERT_TRUE(isDone);
  EXPECT_TRUE(aRecorder.Has("Import skipped - folder '", Message_Warning));
  ASSERT_EQ(1, anImporter->FileEntries().Extent());
  EXPECT_STREQ("top.brep", anImporter->FileEntries().First().Name.ToCString());
}

namespace
{
  //! A progress indicator whose user asked to stop.
  class StoppedProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override { return Standard_True; }
  };
}

TEST(ZelImportFolder, UserAbortIsAFailureWithoutMessage)
{
  InitStaticOnce();
  const TempDir aDir;
  const fs::path aTop = aDir.Path() / "A";
  writeBrep(aTop / "x.brep");
  writeBrep(aTop / "B" / "y.brep");
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const quorvane::handle<ZelImportFolder> anImporter = quorvane::handle<ZelImportFolder>::DownCast(
    ZelImportExport::NewImportTool(FileFormat_FOLDER, aDoc, quorvane::handle<Prs3d_Drawer>(), -1));
  const MessageRecorder aRecorder;
  EXPECT_FALSE(anImporter->Perform(TCollection_AsciiString(aTop.string().c_str()), new StoppedProgress()));
  EXPECT_EQ(0, aRecorder.NbOf(Message_Fail));
  EXPECT_EQ(0, FreeShapes(aDoc).Length());
  for (const ZelImportFolder::FileInfo& anEntry : anImporter->FileEntries())
    EXPECT_FALSE(anEntry.IsLoaded);
}
