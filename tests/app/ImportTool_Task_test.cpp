#include "TaskTestTools.h"
#include "ZelDocTestTools.h"
#include "ZelvoraTestTools.h"
#include "../measure/PmiTestPresentations.h"

#include <CafShapeOwner.h>
#include <ImportTool.h>
#include <PmiController.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <TaskManager.h>
#include <TreeItem.h>
#include <VelkDefaultStyle.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <gp_Quaternion.hxx>
#include <Standard_Failure.hxx>
#include <TDataStd_Name.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <BRep_Builder.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QDir>
#include <QUrl>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>
#include <thread>

using namespace TaskTestTools;
using namespace ZelDocTest;

namespace
{
  QString sample(const char* theRelative)
  {
    return QString(ZELVORA_SAMPLES) + "/" + theRelative;
  }

  //! The bytes of a 3DM file with another version in its header.
  QByteArray withVersion(const QString& thePath, const char theVersion[9])
  {
    QFile aFile(thePath);
    EXPECT_TRUE(aFile.open(QIODevice::ReadOnly));
    return aFile.readAll().replace(24, 8, QByteArray(theVersion, 8));
  }

  //! A progress indicator that the user breaks off at the theBreakAt-th look
  //! the task's own thread takes once it is armed (the display sentry's looks
  //! from its thread do not count).
  class BreakingProgress : public ProgressIndicator
  {
  public:
    explicit BreakingProgress(int theBreakAt) : ProgressIndicator(-1), myBreakAt(theBreakAt) {}

    void Arm()
    {
      myThread = std::this_thread::get_id();
      myIsArmed = true;
    }

    bool UserBreak() override
    {
      if (myIsArmed && std::this_thread::get_id() == myThread && ++myNbLooks == myBreakAt)
        AbortProcess();
      return ProgressIndicator::UserBreak();
    }

    int NbLooks() const { return myNbLooks; }

  private:
    const int myBreakAt;
    std::atomic<bool> myIsArmed{false};
    std::thread::id myThread;
    int myNbLooks = 0;
  };

  //! The import task with a test standing in for the application item: the
  //! target document, a context of a viewer without pixels, and the swap.
  class HeadlessImport : public ImportTool
  {
  public:
    HeadlessImport(const QStringList& theFiles, const quorvane::handle<ZelDocument>& theTarget,
                   const quorvane::handle<VelkContext>& theContext, bool theToAdd = false,
                   const quorvane::handle<ProgressIndicator>& theProgress = new ProgressIndicator(-1),
                   FileFormat theFormat = FileFormat_UNKNOWN)
    : ImportTool(nullptr, theFiles, theFormat, theProgress, theToAdd),
      myTarget(theTarget),
      myCtx(theContext),
      myStyle(new VelkDefaultStyle())
    {
    }

    bool ToComputeCollision = false;
    //! The item's option cannot be read: a kernel failure once the
    //! presentations are computed, before the physics bodies.
    bool ToFailOnCollisionOption = false;
    int NbAdoptions = 0;
    //! The PMI controller the document's PMI goes to; none by default.
    quorvane::handle<PmiController> Pmi;

  protected:
    quorvane::handle<ZelDocument> appDocument() const override { return myTarget; }
    quorvane::handle<PmiController> appPmi() const override { return Pmi; }
    quorvane::handle<VelkContext> appContext() const override { return myCtx; }
    quorvane::handle<VelkDefaultStyle> appStyle() const override { return myStyle; }
    bool appToComputeCollision() const override
    {
      if (ToFailOnCollisionOption)
        throw Standard_Failure("the collision option is unreadable");
      return ToComputeCollision;
    }

    void appBeginPresentation() override
    {
      myCtx->BeginReplacement();
      if (BreakingProgress* aBreaking = dynamic_cast<BreakingProgress*>(Progress().get()))
        aBreaking->Arm();
    }

    bool appEndPresentation(const quorvane::handle<ZelDocument>& thePresented) override
    {
      if (thePresented.IsNull() || Progress()->UserBreak())
      {
        myCtx->EndReplacement(false);
        return false;
      }
      ++NbAdoptions;
      myCtx->EndReplacement(true);
      myTarget->TakeContent(*thePresented);
      return true;
    }

  private:
    quorvane::handle<ZelDocument> myTarget;
    quorvane::handle<VelkContext> myCtx;
    quorvane::handle<VelkDefaultStyle> myStyle;
  };

  int nbLeaves(const TreeItem* theItem)
  {
    if (theItem == nullptr)
      return 0;
    int aNb = 0;
    for (const TreeItem* aChild : theItem->Children)
      aNb += aChild->Children.isEmpty() ? 1 : nbLeaves(aChild);
    return aNb;
  }

  //! What the user sees of the open document.
  struct Snapshot
  {
    std::vector<std::string> Leaves; //!< path ids of the displayed nodes
    std::vector<std::string> Props;
    int NbDisplayed = 0;
    int NbImported = 0;

    Snapshot(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkContext>& theContext)
    {
      for (const quorvane::handle<CafLabel>& aLabel : ImportTool::createCafLabels(theDoc))
        Leaves.push_back(aLabel->Id->ToCString());
      for (FileProperties::MapType::Iterator anIt(*theDoc->FileProps()); anIt.More(); anIt.Next())
        Props.push_back(std::string(anIt.Key().ToCString()) + "=" + anIt.Value()->ToCString());
      AIS_ListOfInteractive aList;
      theContext->DisplayedObjects(aList);
      NbDisplayed = aList.Extent();
      NbImported = theContext->NbImportedObjects();
    }

    bool operator==(const Snapshot& theOther) const
    {
      return Leaves == theOther.Leaves && Props == theOther.Props && NbDisplayed == theOther.NbDisplayed
          && NbImported == theOther.NbImported;
    }
  };

  std::ostream& operator<<(std::ostream& theStream, const Snapshot& theShot)
  {
    return theStream << theShot.Leaves.size() << " leaves, " << theShot.Props.size() << " facts, "
                     << theShot.NbDisplayed << " displayed, " << theShot.NbImported << " imported";
  }

  class ImportTaskTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      ASSERT_TRUE(myTempDir.isValid());
    }

    //! Runs the task as the worker does, giving its status.
    TaskStatus run(HeadlessImport& theTask)
    {
      const TaskStatus aStatus = theTask.Perform();
      theTask.ReleaseAfterReport();
      return aStatus;
    }

    QString tempFile(const char* theName, const QByteArray& theContent)
    {
      const QString aPath = myTempDir.filePath(theName);
      QFile aFile(aPath);
      EXPECT_TRUE(aFile.open(QIODevice::WriteOnly));
      aFile.write(theContent);
      return aPath;
    }

    quorvane::handle<V3d_Viewer> myViewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<VelkContext> myContext = new VelkContext(myViewer);
    quorvane::handle<ZelDocument> myDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    QTemporaryDir myTempDir;
  };
}

TEST_F(ImportTaskTest, OpensAFileIntoTheDocumentTreeAndView)
{
  MessageLog aLog;
  const QString aCube = sample("stl/20mm-xyz-cube.stl");
  HeadlessImport aTask({QUrl::fromLocalFile(aCube).toString()}, myDoc, myContext);
  EXPECT_EQ(std::string(aTask.Name().ToCString()), "Import from 20mm-xyz-cube.stl");
  ASSERT_EQ(aTask.Files().Length(), 1);
  EXPECT_EQ(aTask.Files().First().Format, FileFormat_STL);
  EXPECT_EQ(QString::fromUtf8(aTask.Files().First().Path.ToCString()), aCube);
  EXPECT_FALSE(aTask.Files().First().LastModified.isValid());

  ASSERT_EQ(run(aTask), TaskStatus_Completed);
  EXPECT_TRUE(aTask.IsDocumentChanged());
  EXPECT_TRUE(aTask.FailureText().isEmpty());
  EXPECT_EQ(aTask.NbAdoptions, 1);
  const ImportFileInfo& anInfo = aTask.Files().First();
  EXPECT_TRUE(anInfo.IsRead);
  EXPECT_TRUE(anInfo.IsUnitless);
  EXPECT_EQ(anInfo.LastModified, QFileInfo(aCube).lastModified());
  EXPECT_EQ(aLog.Count("[WARNING: 20mm-xyz-cube.stl imported with UNDEFINED length unit]", Message_Warning), 1);
  EXPECT_EQ(aLog.Count("[presentation computed in ", Message_Info), 1);
  EXPECT_EQ(aLog.Count(" files read in ", Message_Info), 0);
  EXPECT_EQ(aLog.Count("[collision bodies computed in ", Message_Info), 0);

  const Snapshot aShot(myDoc, myContext);
  ASSERT_EQ(aShot.Leaves.size(), 1u);
  EXPECT_GT(aShot.NbDisplayed, 0);
  EXPECT_EQ(aShot.NbImported, 1);
  // The tree, whole, once.
  std::unique_ptr<TreeItem> aTree(aTask.TakeObjectTree());
  ASSERT_NE(aTree, nullptr);
  EXPECT_EQ(nbLeaves(aTree.get()), 1);
  EXPECT_EQ(aTree->Children.first()->PathId->String(), TCollection_AsciiString(aShot.Leaves[0].c_str()));
  EXPECT_EQ(aTask.TakeObjectTree(), nullptr);
}

TEST_F(ImportTaskTest, BadInputLeavesTheOpenDocumentAsItWas)
{
  HeadlessImport aFirst({sample("stl/multibody.stl")}, myDoc, myContext);
  ASSERT_EQ(run(aFirst), TaskStatus_Completed);
  const Snapshot aBefore(myDoc, myContext);
  ASSERT_EQ(aBefore.Leaves.size(), 2u);

  QByteArray aSpider;
  {
    QFile aFile(sample("stl/Spider_binary.stl"));
    ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
    aSpider = aFile.readAll();
  }
  std::mt19937 aRandom(27);
  QByteArray aNoise(4096, '\0');
  for (char& aByte : aNoise)
    aByte = char(aRandom() & 0xFF);
  const QString anEmptyDir = myTempDir.filePath("empty folder");
  ASSERT_TRUE(QDir().mkpath(anEmptyDir));
  const QString aLocked = tempFile("locked.stl", aSpider);
  QFile::setPermissions(aLocked, QFileDevice::Permissions());
  const bool isLockedReadable = QFile(aLocked).open(QIODevice::ReadOnly); // root reads anything

  struct Case
  {
    const char* Name;
    QString Path;
    TaskStatus Status;
    bool IsSkipped;
  };
  const Case aCases[] = {
    {"binary STL without triangles", sample("stl/stl_empty_bin.stl"), TaskStatus_Failed, false},
    {"Draco-compressed glTF", sample("gltf/draco_2CylinderEngine/2CylinderEngine.gltf"), TaskStatus_Failed, false},
    {"Gmsh 4.1", sample("msh/t1_v41.msh"), TaskStatus_Failed, false},
    {"Parasolid text cut in its node stream", tempFile("nut_cut.x_t", [&] {
       QFile aFile(sample("parasolid/nut.x_t"));
       aFile.open(QIODevice::ReadOnly);
       return aFile.readAll().left(1200);
     }()), TaskStatus_Failed, false},
    {"3DM of an unknown version", tempFile("version9.3dm", withVersion(sample("3dm/v5_my_brep.3dm"), "       9")),
     TaskStatus_Failed, false},
    {"binary STL cut inside its first triangle", tempFile("truncated.stl", aSpider.left(84 + 30)), TaskStatus_Failed,
     false},
    {"random bytes named .obj", tempFile("noise.obj", aNoise), TaskStatus_Failed, false},
    {"missing path", myTempDir.filePath("nowhere.stl"), TaskStatus_Failed, false},
    {"unreadable file", aLocked, TaskStatus_Failed, isLockedReadable},
    {"empty folder", anEmptyDir, TaskStatus_Failed, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    if (aCase.IsSkipped)
      continue;
    HeadlessImport aTask({aCase.Path}, myDoc, myContext);
    MessageLog aLog;
    EXPECT_EQ(run(aTask), aCase.Status);
    EXPECT_FALSE(aTask.IsDocumentChanged());
    EXPECT_EQ(aTask.NbAdoptions, 0);
    EXPECT_EQ(Snapshot(myDoc, myContext), aBefore);
    EXPECT_EQ(myDoc->Application()->NbDocuments(), 1); // what was read is not kept
    // The reason for the message box: the first failure the reading sent.
    ASSERT_FALSE(aTask.FailureText().isEmpty());
    const std::vector<std::string> aFails = aLog.Texts(Message_Fail);
    ASSERT_FALSE(aFails.empty());
    EXPECT_EQ(aTask.FailureText().toStdString(), QString::fromStdString(aFails[0]).trimmed().toStdString());
    std::unique_ptr<TreeItem> aTree(aTask.TakeObjectTree());
    EXPECT_EQ(nbLeaves(aTree.get()), 0);
  }
}

TEST_F(ImportTaskTest, AbortBeforeTheSwapLeavesTheDocument)
{
  HeadlessImport aFirst({sample("stl/20mm-xyz-cube.stl")}, myDoc, myContext);
  ASSERT_EQ(run(aFirst), TaskStatus_Completed);
  const Snapshot aBefore(myDoc, myContext);

  const quorvane::handle<ProgressIndicator> aProgress = new ProgressIndicator(-1);
  aProgress->AbortProcess();
  HeadlessImport aTask({sample("stl/Spider_binary.stl")}, myDoc, myContext, false, aProgress);
  EXPECT_EQ(run(aTask), TaskStatus_Aborted);
  EXPECT_FALSE(aTask.IsDocumentChanged());
  EXPECT_EQ(Snapshot(myDoc, myContext), aBefore);

  // No context to present into: aborted, nothing swapped.
  HeadlessImport aNoContext({sample("stl/Spider_binary.stl")}, myDoc, quorvane::handle<VelkContext>());
  EXPECT_EQ(run(aNoContext), TaskStatus_Aborted);
  EXPECT_FALSE(aNoContext.IsDocumentChanged());
  EXPECT_EQ(Snapshot(myDoc, myContext), aBefore);
}

// The user cancels while the new content is being presented, at one look
// at the button after another (meshing, tree walk, presentations, physics
// bodies): the manager ends the task as aborted and the open model, its
// presentations and their grouping are those from before.
TEST_F(ImportTaskTest, AbortDuringPresentationKeepsTheOpenDocument)
{
  HeadlessImport aFirst({sample("stl/multibody.stl")}, myDoc, myContext);
  ASSERT_EQ(run(aFirst), TaskStatus_Completed);
  const Snapshot aBefore(myDoc, myContext);
  const int aNbGroups = myContext->NbGroupPresentations();
  AIS_ListOfInteractive aShownBefore;
  myContext->DisplayedObjects(aShownBefore);

  // how many looks a complete presentation of the engine takes
  int aNbLooks = 0;
  {
    const quorvane::handle<BreakingProgress> aCounting = new BreakingProgress(-1);
    const quorvane::handle<ZelDocument> aScratch = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<VelkContext> aContext = new VelkContext(myViewer);
    HeadlessImport aCount({sample("gltf/2CylinderEngine.glb")}, aScratch, aContext, false, aCounting);
    aCount.ToComputeCollision = true;
    ASSERT_EQ(run(aCount), TaskStatus_Completed);
    aNbLooks = aCounting->NbLooks();
    aContext->ClearDocument();
  }
  ASSERT_GT(aNbLooks, 10);

  struct Case
  {
    const char* Name;
    int BreakAt;
  };
  const Case aCases[] = {
    {"first look", 1},
    {"early", 2},
    {"a quarter in", aNbLooks / 4},
    {"half way", aNbLooks / 2},
    {"near the end", aNbLooks - 2},
    {"last look", aNbLooks},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TaskManager aManager;
    aManager.start();
    const quorvane::handle<BreakingProgress> aProgress = new BreakingProgress(aCase.BreakAt);
    QSharedPointer<HeadlessImport> aTask(
      new HeadlessImport({sample("gltf/2CylinderEngine.glb")}, myDoc, myContext, false, aProgress));
    aTask->ToComputeCollision = true;
    std::vector<TaskStatus> aStatus;
    QObject aReceiver;
    QObject::connect(aTask.data(), &BackgroundTask::finished, &aReceiver,
                     [&](BackgroundTaskPtr, TaskStatus theStatus) { aStatus.push_back(theStatus); });
    aManager.Enqueue(aTask);
    ASSERT_TRUE(waitFor([&] { return !aStatus.empty(); }));
    // the document read is closed on the worker after the report
    ASSERT_TRUE(waitFor([&] { return aManager.IsEmpty(); }));
    EXPECT_EQ(aStatus, std::vector<TaskStatus>{TaskStatus_Aborted});
    EXPECT_GE(aProgress->NbLooks(), aCase.BreakAt);
    EXPECT_FALSE(aTask->IsDocumentChanged());
    EXPECT_EQ(aTask->NbAdoptions, 0);
    EXPECT_EQ(Snapshot(myDoc, myContext), aBefore);
    EXPECT_EQ(myContext->NbGroupPresentations(), aNbGroups);
    EXPECT_FALSE(myContext->IsReplacing());
    EXPECT_EQ(myDoc->Application()->NbDocuments(), 1);
    AIS_ListOfInteractive aShown;
    myContext->DisplayedObjects(aShown);
    ASSERT_EQ(aShown.Extent(), aShownBefore.Extent());
    for (AIS_ListOfInteractive::Iterator anIt(aShownBefore); anIt.More(); anIt.Next())
      EXPECT_TRUE(myContext->IsDisplayed(anIt.Value()));
  }

  // and a later open goes through as usual, replacing the kept model
  HeadlessImport aLater({sample("gltf/2CylinderEngine.glb")}, myDoc, myContext);
  ASSERT_EQ(run(aLater), TaskStatus_Completed);
  AIS_ListOfInteractive aShown;
  myContext->DisplayedObjects(aShown);
  for (AIS_ListOfInteractive::Iterator anIt(aShownBefore); anIt.More(); anIt.Next())
    EXPECT_FALSE(myContext->IsDisplayed(anIt.Value()));
  EXPECT_GT(Snapshot(myDoc, myContext).Leaves.size(), aBefore.Leaves.size());
}

// A kernel failure in the middle of presenting: the manager reports it, and
// what had been presented leaves the view, the open model staying as it was.
TEST_F(ImportTaskTest, FailureDuringPresentationKeepsTheOpenDocument)
{
  HeadlessImport aFirst({sample("stl/multibody.stl")}, myDoc, myContext);
  ASSERT_EQ(run(aFirst), TaskStatus_Completed);
  const Snapshot aBefore(myDoc, myContext);

  TaskManager aManager;
  aManager.start();
  QSharedPointer<HeadlessImport> aTask(new HeadlessImport({sample("gltf/2CylinderEngine.glb")}, myDoc, myContext));
  aTask->ToFailOnCollisionOption = true;
  std::vector<TaskStatus> aStatus;
  QObject aReceiver;
  QObject::connect(aTask.data(), &BackgroundTask::finished, &aReceiver,
                   [&](BackgroundTaskPtr, TaskStatus theStatus) { aStatus.push_back(theStatus); });
  MessageLog aLog;
  aManager.Enqueue(aTask);
  ASSERT_TRUE(waitFor([&] { return !aStatus.empty(); }));
  ASSERT_TRUE(waitFor([&] { return aManager.IsEmpty(); }));
  EXPECT_EQ(aStatus, std::vector<TaskStatus>{TaskStatus_Failed});
  EXPECT_EQ(aLog.Count("Exception raised during Import from 2CylinderEngine.glb\n[the collision option is unreadable]",
                       Message_Fail),
            1);
  EXPECT_FALSE(aTask->IsDocumentChanged());
  EXPECT_EQ(aTask->NbAdoptions, 0);
  EXPECT_EQ(Snapshot(myDoc, myContext), aBefore);
  EXPECT_FALSE(myContext->IsReplacing());
  EXPECT_EQ(myDoc->Application()->NbDocuments(), 1);
}

TEST_F(ImportTaskTest, AddingMergesAfterTheOpenModel)
{
  HeadlessImport aFirst({sample("stl/20mm-xyz-cube.stl")}, myDoc, myContext);
  ASSERT_EQ(run(aFirst), TaskStatus_Completed);
  HeadlessImport anAdd({sample("stl/multibody.stl")}, myDoc, myContext, true);
  ASSERT_EQ(run(anAdd), TaskStatus_Completed);
  const Snapshot aShot(myDoc, myContext);
  EXPECT_EQ(aShot.Leaves.size(), 3u);
  EXPECT_EQ(myDoc->Application()->NbDocuments(), 1);
  EXPECT_EQ(aShot.NbImported, 3);
  std::unique_ptr<TreeItem> aTree(anAdd.TakeObjectTree());
  EXPECT_EQ(nbLeaves(aTree.get()), 3);

  // A failed addition leaves both models.
  HeadlessImport aBadAdd({myTempDir.filePath("nowhere.stl")}, myDoc, myContext, true);
  EXPECT_EQ(run(aBadAdd), TaskStatus_Failed);
  EXPECT_EQ(Snapshot(myDoc, myContext), aShot);
}

TEST_F(ImportTaskTest, FileLists)
{
  const QString aCube = sample("stl/20mm-xyz-cube.stl");
  const QString aPlyNamedStl = tempFile("cube.stl", [&] {
    QFile aFile(sample("ply/cube.ply"));
    aFile.open(QIODevice::ReadOnly);
    return aFile.readAll();
  }());
  const QString anUnknown = tempFile("notes.xyz", "nothing a reader knows\n");
  const QString anUnknown2 = tempFile("more.xyz", "nothing either\n");
  const QString aMissing = myTempDir.filePath("gone.stl");

  struct Case
  {
    const char* Name;
    QStringList Files;
    TaskStatus Status;
    std::vector<std::pair<std::string, Message_Gravity>> Messages; //!< the task's own
    int NbLeaves;                                                  //!< in the document after
  };
  const Case aCases[] = {
    {"nothing", {}, TaskStatus_Failed, {{"Nothing to import!", Message_Fail}}, 0},
    {"one file without reader", {anUnknown}, TaskStatus_Failed, {{"File notes.xyz has unknown format", Message_Fail}},
     0},
    {"a file without reader among others",
     {anUnknown, aCube},
     TaskStatus_Completed,
     {{"File notes.xyz has unknown format", Message_Warning}},
     1},
    {"no file with a reader",
     {anUnknown, anUnknown2},
     TaskStatus_Failed,
     {{"File notes.xyz has unknown format", Message_Warning},
      {"File more.xyz has unknown format", Message_Warning},
      {"Files have unknown format", Message_Fail}},
     0},
    {"missing second file",
     {aCube, aMissing},
     TaskStatus_Failed,
     {{"Import failed - file '" + aMissing.toStdString() + "' does not exist!", Message_Fail}},
     0},
    {"content before extension", {aPlyNamedStl}, TaskStatus_Completed, {}, 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ProgressIndicator> aProgress = new ProgressIndicator(-1);
    std::vector<int> aPercents;
    QObject::connect(aProgress->Connector(), &ProgressQtConnector::updated, aProgress->Connector(),
                     [&](int thePercent) { aPercents.push_back(thePercent); }, Qt::DirectConnection);
    MessageLog aLog;
    HeadlessImport aTask(aCase.Files, aDoc, myContext, false, aProgress);
    EXPECT_EQ(run(aTask), aCase.Status);
    for (const auto& aMessage : aCase.Messages)
      EXPECT_EQ(aLog.Count(aMessage.first, aMessage.second), 1) << aMessage.first;
    if (aCase.Status == TaskStatus_Failed)
    {
      ASSERT_FALSE(aCase.Messages.empty());
      EXPECT_EQ(aTask.FailureText().toStdString(), aCase.Messages.back().first);
    }
    EXPECT_EQ(int(ImportTool::createCafLabels(aDoc).Length()), aCase.NbLeaves);
    if (aCase.Files.isEmpty())
      EXPECT_TRUE(aPercents.empty()); // no scope was opened
  }
}

TEST_F(ImportTaskTest, FolderEntriesFollowTheFolder)
{
  MessageLog aLog;
  HeadlessImport aTask({sample("off")}, myDoc, myContext);
  ASSERT_EQ(run(aTask), TaskStatus_Completed);
  const QStringList anOffFiles = QDir(sample("off")).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(aTask.Files().Length(), 1 + anOffFiles.size());
  EXPECT_EQ(aTask.Files().First().Format, FileFormat_FOLDER);
  QStringList aNames;
  for (int anIndex = 1; anIndex < aTask.Files().Length(); ++anIndex)
  {
    const ImportFileInfo& anInfo = aTask.Files().Value(anIndex);
    aNames << QString::fromUtf8(anInfo.Name.ToCString());
    EXPECT_EQ(anInfo.Source, QString::fromUtf8(anInfo.Path.ToCString()));
    EXPECT_FALSE(anInfo.LastModified.isValid());
    EXPECT_EQ(anInfo.Format, FileFormat_OFF);
  }
  aNames.sort();
  EXPECT_EQ(aNames, anOffFiles);
  EXPECT_EQ(aLog.Count("[" + std::to_string(1 + anOffFiles.size()) + " files read in ", Message_Info), 1);
}

TEST_F(ImportTaskTest, CollisionBodiesOnlyWhenAsked)
{
  struct Case
  {
    const char* Name;
    bool IsDynamics;
    bool IsOnImport;
    int NbLines;
  };
  const Case aCases[] = {
    {"neither", false, false, 0}, {"option", false, true, 1}, {"dynamics on", true, false, 1}, {"both", true, true, 1}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<VelkContext> aContext = new VelkContext(myViewer);
    aContext->SetEnableDynamics(aCase.IsDynamics);
    MessageLog aLog;
    HeadlessImport aTask({sample("stl/20mm-xyz-cube.stl")}, new ZelDocument(ZelDocument::CreateXCAFApp()), aContext);
    aTask.ToComputeCollision = aCase.IsOnImport;
    ASSERT_EQ(run(aTask), TaskStatus_Completed);
    EXPECT_EQ(aLog.Count("[collision bodies computed in ", Message_Info), aCase.NbLines);
    EXPECT_EQ(aContext->IsDynamicsEnabled(), aCase.IsDynamics);
  }
}

TEST(ImportToolOwnersTest, PriorityAndMaterialOfTheDisplayedNodes)
{
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main());
  const TopoDS_Face aFace = PlainFace();
  TopoDS_Shell aShell;
  BRep_Builder().MakeShell(aShell);
  BRep_Builder().Add(aShell, PlainFace());
  TopoDS_Solid aSolid;
  BRep_Builder().MakeSolid(aSolid);
  BRep_Builder().Add(aSolid, aShell);
  const TDF_Label aFaceLabel = aTool->AddShape(aFace, false);
  const TDF_Label aShellLabel = aTool->AddShape(aShell, false);
  const TDF_Label aSolidLabel = aTool->AddShape(aSolid, false);
  const TDF_Label aCompoundLabel = aTool->AddShape(Compound({PlainFace(), PlainFace()}), false);
  // The solid has no colour of its own: the material of its first sub-shape shows.
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials =
    XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main());
  const TDF_Label aBrass = aMaterials->AddMaterial("brass");
  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.IsDefined = true;
  aMaterials->GetMaterial(aBrass)->SetCommonMaterial(aCommon);
  const TDF_Label aSub = aTool->AddSubShape(aSolidLabel, aShell);
  ASSERT_FALSE(aSub.IsNull());
  aMaterials->SetShapeMaterial(aSub, aBrass);
  TDF_LabelSequence aRoots;
  aTool->GetFreeShapes(aRoots);
  TreeItem* aRoot = TreeItem::createEmptyRoot();
  NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> anOwners;
  ImportTool::createPresentations(aRoot, anOwners, aDoc, aRoots, quorvane::handle<Message_ProgressIndicator>());
  ASSERT_EQ(anOwners.Length(), 4);
  std::map<std::string, std::pair<int, std::string>> aGot;
  for (const quorvane::handle<SelectMgr_EntityOwner>& anOwner : anOwners)
  {
    const quorvane::handle<CafShapeOwner> aCafOwner = quorvane::handle<CafShapeOwner>::DownCast(anOwner);
    ASSERT_FALSE(aCafOwner.IsNull());
    const quorvane::handle<XCAFDoc_VisMaterial>& aMaterial = aCafOwner->Label()->Style.Material();
    aGot[Entry(aCafOwner->Label()->RefLabel)] = {aCafOwner->Priority(), aMaterial.IsNull() ? "" : "material"};
  }
  EXPECT_EQ(aGot[Entry(aFaceLabel)].first, 6);
  EXPECT_EQ(aGot[Entry(aShellLabel)].first, 5);
  EXPECT_EQ(aGot[Entry(aSolidLabel)].first, 4);
  EXPECT_EQ(aGot[Entry(aCompoundLabel)].first, 4);
  EXPECT_FALSE(aGot[Entry(aSolidLabel)].second.empty());
  EXPECT_TRUE(aGot[Entry(aFaceLabel)].second.empty());
  EXPECT_EQ(nbLeaves(aRoot), 4);
  delete aRoot;
}

TEST_F(ImportTaskTest, SingleBRepCompoundShowsItsParts)
{
  const TopoDS_Shape aBox1 = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  const TopoDS_Shape aBox2 = BRepPrimAPI_MakeBox(gp_Pnt(3.0, 0.0, 0.0), 1.0, 2.0, 1.0).Shape();
  // Documents holding one free compound, as some B-Rep readers leave them.
  const auto writeXbf = [&](const char* theName, const TopoDS_Shape& theShape) {
    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->AddShape(theShape, false);
    const QString aPath = myTempDir.filePath(theName);
    EXPECT_EQ(aDoc->Application()->SaveAs(aDoc->Document(), TCollection_ExtendedString(aPath.toUtf8().constData(), true)),
              PCDM_SS_OK);
    return aPath;
  };
  const QString aBoxes = writeXbf("boxes.xbf", Compound({aBox1, aBox2}));
  const QString aVertexFirst =
    writeXbf("vertex_first.xbf", Compound({BRepBuilderAPI_MakeVertex(gp_Pnt(9.0, 9.0, 9.0)).Shape(), aBox1, aBox2}));
  const QString aSolid = writeXbf("solid.xbf", aBox1);

  struct Case
  {
    const char* Name;
    QStringList Files;
    int NbLeaves;
  };
  const Case aCases[] = {
    {"one compound of solids", {aBoxes}, 2},
    {"compound beginning with a vertex", {aVertexFirst}, 1},
    {"one solid", {aSolid}, 1},
    {"two B-Rep files", {aBoxes, aSolid}, 2},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    HeadlessImport aTask(aCase.Files, aDoc, myContext);
    ASSERT_EQ(run(aTask), TaskStatus_Completed);
    std::unique_ptr<TreeItem> aTree(aTask.TakeObjectTree());
    EXPECT_EQ(nbLeaves(aTree.get()), aCase.NbLeaves);
    EXPECT_EQ(int(ImportTool::createCafLabels(aDoc).Length()), aCase.NbLeaves);
    EXPECT_EQ(myContext->NbImportedObjects(), aCase.NbLeaves);
  }
}

TEST(ImportToolItemTest, ReadsWhatTheItemHoldsOnItsWorker)
{
  AppTestTools::ensureApp();
  ZelvoraTest::Item anItem;
  const quorvane::handle<ZelDocument> aDoc = anItem.Document();
  ASSERT_FALSE(aDoc.IsNull());
  ASSERT_TRUE(anItem.Context().IsNull()); // no view was made

  struct Case
  {
    const char* Name;
    QString Path;
    TaskStatus Status;
  };
  const Case aCases[] = {
    {"missing file", sample("stl/nowhere.stl"), TaskStatus_Failed},
    // Read, then nothing to present into: the document is not touched.
    {"no view to present into", sample("stl/20mm-xyz-cube.stl"), TaskStatus_Aborted},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QSharedPointer<ImportTool> aTask(
      new ImportTool(&anItem, {aCase.Path}, FileFormat_UNKNOWN, new ProgressIndicator(anItem.TaskMemoryLimitMiB())));
    std::vector<TaskStatus> aStatus;
    QObject aReceiver;
    QObject::connect(aTask.data(), &BackgroundTask::finished, &aReceiver,
                     [&](BackgroundTaskPtr, TaskStatus theStatus) { aStatus.push_back(theStatus); });
    anItem.Tasks().Enqueue(aTask);
    ASSERT_TRUE(waitFor([&] { return !aStatus.empty(); }));
    EXPECT_EQ(aStatus, std::vector<TaskStatus>{aCase.Status});
    EXPECT_FALSE(aTask->IsDocumentChanged());
    EXPECT_EQ(anItem.Document(), aDoc);
    EXPECT_FALSE(aDoc->HasShapes());
    ASSERT_TRUE(waitFor([&] { return anItem.Tasks().IsEmpty(); }));
  }
}

namespace
{
  //! Each displayed node of a document as the view places and colours it.
  std::vector<std::string> placedLeaves(const quorvane::handle<ZelDocument>& theDoc)
  {
    std::vector<std::string> aLeaves;
    for (const quorvane::handle<CafLabel>& aLabel : ImportTool::createCafLabels(theDoc))
    {
      const gp_Trsf& aTrsf = aLabel->Location.Transformation();
      char aText[256];
      std::snprintf(aText, sizeof(aText), "%s at %.6g %.6g %.6g rot %.6g %.6g colour %d %.4g %.4g %.4g material %d",
                    ZelDocument::ReadNameAttribute(aLabel->RefLabel).ToCString(), aTrsf.TranslationPart().X(),
                    aTrsf.TranslationPart().Y(), aTrsf.TranslationPart().Z(), aTrsf.GetRotation().X(),
                    aTrsf.GetRotation().W(), int(aLabel->Style.IsSetColorSurf()),
                    aLabel->Style.GetColorSurf().Red(), aLabel->Style.GetColorSurf().Green(),
                    aLabel->Style.GetColorSurf().Blue(), int(!aLabel->Style.Material().IsNull()));
      aLeaves.push_back(aText);
    }
    return aLeaves;
  }
}

TEST_F(ImportTaskTest, AddedFilesKeepTheirPlacesAndColours)
{
  const QString anAssembly = sample("gltf/2CylinderEngine.glb");
  const QString aMesh = sample("stl/20mm-xyz-cube.stl");
  const auto readAlone = [&](const QString& thePath) {
    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    HeadlessImport aTask({thePath}, aDoc, myContext);
    EXPECT_EQ(run(aTask), TaskStatus_Completed);
    return placedLeaves(aDoc);
  };
  const std::vector<std::string> anAssemblyLeaves = readAlone(anAssembly);
  const std::vector<std::string> aMeshLeaves = readAlone(aMesh);
  ASSERT_GT(anAssemblyLeaves.size(), 1u);

  struct Case
  {
    const char* Name;
    QString First, Second;
    const std::vector<std::string>*FirstLeaves, *SecondLeaves;
  };
  const Case aCases[] = {
    {"mesh added to an assembly", anAssembly, aMesh, &anAssemblyLeaves, &aMeshLeaves},
    {"assembly added to a mesh", aMesh, anAssembly, &aMeshLeaves, &anAssemblyLeaves},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    HeadlessImport anOpen({aCase.First}, aDoc, myContext);
    ASSERT_EQ(run(anOpen), TaskStatus_Completed);
    HeadlessImport anAdd({aCase.Second}, aDoc, myContext, true);
    ASSERT_EQ(run(anAdd), TaskStatus_Completed);
    std::vector<std::string> anExpected = *aCase.FirstLeaves;
    anExpected.insert(anExpected.end(), aCase.SecondLeaves->begin(), aCase.SecondLeaves->end());
    EXPECT_EQ(placedLeaves(aDoc), anExpected);
    EXPECT_EQ(myContext->NbImportedObjects(), int(anExpected.size()));
  }
}

// A break at the last look, once the new document's PMI went to the
// controller (its imports empty the maps first): the open document stays,
// and so does its PMI in the controller's maps, the same presentations
// under the same entries.
TEST_F(ImportTaskTest, AbortAfterThePmiImportKeepsThePmiOfTheOpenDocument)
{
  // the PMI of the open document in the controller
  const quorvane::handle<PmiController> aPmi = new PmiController();
  aPmi->myDimensions.Add("0:1:4:1", PmiTest::Dimension("0:1:4:1"));
  aPmi->myAnnotations.Add("0:1:4:2", PmiTest::Datum("0:1:4:2"));
  aPmi->myNotes.Add("0:1:9:1", PmiTest::Note("0:1:9:1", "kept"));
  const PmiController::DimensionMap aDimensions = aPmi->myDimensions;
  const PmiController::AnnotationMap anAnnotations = aPmi->myAnnotations;
  const PmiController::NoteMap aNotes = aPmi->myNotes;

  // how many looks the second file's presentation takes
  int aNbLooks = 0;
  {
    const quorvane::handle<BreakingProgress> aCounting = new BreakingProgress(-1);
    const quorvane::handle<ZelDocument> aScratch = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<VelkContext> aContext = new VelkContext(myViewer);
    HeadlessImport aCount({sample("step/nist_ctc_03_asme1_ap242-e2.stp")}, aScratch, aContext, false, aCounting);
    ASSERT_EQ(run(aCount), TaskStatus_Completed);
    aNbLooks = aCounting->NbLooks();
    aContext->ClearDocument();
  }
  ASSERT_GT(aNbLooks, 1);

  const quorvane::handle<BreakingProgress> aProgress = new BreakingProgress(aNbLooks);
  HeadlessImport aSecond({sample("step/nist_ctc_03_asme1_ap242-e2.stp")}, myDoc, myContext, false, aProgress);
  aSecond.Pmi = aPmi;
  EXPECT_EQ(run(aSecond), TaskStatus_Aborted);
  EXPECT_FALSE(aSecond.IsDocumentChanged());
  const auto sameMaps = [](const auto& theMap, const auto& theExpected) {
    if (theMap.Extent() != theExpected.Extent())
      return false;
    for (int anIndex = 1; anIndex <= theExpected.Extent(); ++anIndex)
    {
      if (!theMap.Contains(theExpected.FindKey(anIndex))
          || theMap.FindFromKey(theExpected.FindKey(anIndex)) != theExpected.FindFromIndex(anIndex))
        return false;
    }
    return true;
  };
  EXPECT_TRUE(sameMaps(aPmi->myDimensions, aDimensions));
  EXPECT_TRUE(sameMaps(aPmi->myAnnotations, anAnnotations));
  EXPECT_TRUE(sameMaps(aPmi->myNotes, aNotes));
}
