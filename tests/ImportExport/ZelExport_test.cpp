#include "ImportExportTestTools.h"
#include "ZelDocTestTools.h"

#include <CafShapePrs.h>
#include <VelkContext.h>
#include <ZelExportMesh.h>

#include <Graphic3d_NullDriver.hxx>
#include <Interface_Static.hxx>
#include <TDF_Tool.hxx>
#include <V3d_Viewer.hxx>

#include <QMutex>

#include <atomic>
#include <chrono>
#include <future>
#include <regex>
#include <set>
#include <thread>

namespace
{
  //! An exporter that writes nothing and answers a given status.
  class ProbeExport : public ZelExport
  {
  public:
    ProbeExport(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theCtx,
                FileFormat theFormat, PartsFilter theFilter)
    : ZelExport(theDoc, theCtx, theFormat, theFilter)
    {
    }
    using ZelExport::exportedLabels;
    using ZelExport::toExportChildren;
    bool myResult = true;
    int myNbCalls = 0;

  protected:
    bool perform(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&) override
    {
      ++myNbCalls;
      return myResult;
    }
  };

  class ProbeMeshExport : public ZelExportMesh
  {
  public:
    using ZelExportMesh::ZelExportMesh;

  protected:
    bool perform(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&) override
    {
      return true;
    }
  };

  using IdSet = std::set<std::string>;

  IdSet toSet(const NCollection_Map<TCollection_AsciiString>& theIds)
  {
    IdSet aSet;
    for (NCollection_Map<TCollection_AsciiString>::Iterator anIter(theIds); anIter.More(); anIter.Next())
      aSet.insert(anIter.Value().ToCString());
    return aSet;
  }

  std::vector<std::string> toEntries(const NCollection_Sequence<TDF_Label>& theLabels)
  {
    std::vector<std::string> anEntries;
    for (NCollection_Sequence<TDF_Label>::Iterator anIter(theLabels); anIter.More(); anIter.Next())
      anEntries.push_back(ZelDocTest::Entry(anIter.Value()));
    return anEntries;
  }

  //! The two-level assembly with a second free part, a context, and one
  //! displayed owner per leaf.
  struct ExportFixture : public ::testing::Test
  {
    using Asm = ZelDocTest::TwoLevelAssembly;
    Asm myAsm;
    TDF_Label myLoose;
    std::string myIdSub1A, myIdSub1B, myIdSub2A, myIdSub2B, myIdTopPart, myIdLoose;
    std::string myIdTop, myIdTopSub1, myIdTopSub2;
    quorvane::handle<V3d_Viewer> myViewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<VelkContext> myCtx = new VelkContext(myViewer);
    std::map<std::string, quorvane::handle<CafShapeOwner>> myOwners;

    ExportFixture()
    {
      myLoose = myAsm.Tool()->AddShape(ZelDocTest::MeshFace(5.0f), false);
      myIdSub1A = Asm::PathId({ myAsm.Top, myAsm.TopSub1, myAsm.SubA }).ToCString();
      myIdSub1B = Asm::PathId({ myAsm.Top, myAsm.TopSub1, myAsm.SubB }).ToCString();
      myIdSub2A = Asm::PathId({ myAsm.Top, myAsm.TopSub2, myAsm.SubA }).ToCString();
      myIdSub2B = Asm::PathId({ myAsm.Top, myAsm.TopSub2, myAsm.SubB }).ToCString();
      myIdTopPart = Asm::PathId({ myAsm.Top, myAsm.TopPart }).ToCString();
      myIdLoose = Asm::PathId({ myLoose }).ToCString();
      myIdTop = Asm::PathId({ myAsm.Top }).ToCString();
      myIdTopSub1 = Asm::PathId({ myAsm.Top, myAsm.TopSub1 }).ToCString();
      myIdTopSub2 = Asm::PathId({ myAsm.Top, myAsm.TopSub2 }).ToCString();
    }

    IdSet Leaves() const { return { myIdSub1A, myIdSub1B, myIdSub2A, myIdSub2B, myIdTopPart, myIdLoose }; }

    //! One owner per leaf, shown through the context; theHidden ones invisible.
    void DisplayLeaves(const IdSet& theHidden = IdSet())
    {
      float anX = 0.0f;
      for (const std::string& anId : Leaves())
      {
        quorvane::handle<CafLabel> aLabel = new CafLabel();
        aLabel->Id = new TCollection_HAsciiString(anId.c_str());
        aLabel->DataSource = VelkPrsDataSource_Mesh;
        aLabel->Style.SetVisibility(theHidden.count(anId) == 0);
        quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(aLabel, ZelDocTest::MeshFace(anX), 5);
        anX += 2.0f;
        myOwners[anId] = anOwner;
        myCtx->EntityDisplay(anOwner);
      }
      myCtx->PendingUpdatePerform();
    }

    void Select(std::initializer_list<std::string> theIds)
    {
      for (const std::string& anId : theIds)
        myCtx->AddOrRemoveSelected(quorvane::handle<SelectMgr_EntityOwner>(myOwners.at(anId)), false);
    }

    quorvane::handle<ProbeExport> Export(ZelExport::PartsFilter theFilter, bool theWithContext = true)
    {
      return new ProbeExport(myAsm.Doc, theWithContext ? quorvane::handle<AIS_InteractiveContext>(myCtx) : quorvane::handle<AIS_InteractiveContext>(), FileFormat_OBJ,
                             theFilter);
    }

    IdSet Ids(ZelExport::PartsFilter theFilter, bool theWithAssemblies, bool theWithContext = true)
    {
      NCollection_Map<TCollection_AsciiString> anIds;
      Export(theFilter, theWithContext)->exportedLabels(anIds, theWithAssemblies);
      return toSet(anIds);
    }

    std::vector<std::string> Roots(ZelExport::PartsFilter theFilter)
    {
      NCollection_Sequence<TDF_Label> aRoots;
      Export(theFilter)->exportedLabels(aRoots);
      return toEntries(aRoots);
    }
  };

  IdSet joined(IdSet theFirst, const IdSet& theSecond)
  {
    theFirst.insert(theSecond.begin(), theSecond.end());
    return theFirst;
  }
}

TEST_F(ExportFixture, BatchExportsEveryLeafAndTheAssembliesAboveThem)
{
  EXPECT_EQ(Leaves(), Ids(ZelExport::PartsFilter_All, false, false));
  EXPECT_EQ(joined(Leaves(), { myIdTop, myIdTopSub1, myIdTopSub2 }), Ids(ZelExport::PartsFilter_All, true, false));
  // without a context the filter has nothing to read
  EXPECT_EQ(Leaves(), Ids(ZelExport::PartsFilter_Selected, false, false));
}

TEST_F(ExportFixture, AssembliesAboveChosenLeaves)
{
  quorvane::handle<ProbeExport> anExport = Export(ZelExport::PartsFilter_All, false);
  const struct
  {
    const char* Name;
    IdSet Chosen;
    IdSet Added;
  } aCases[] = {
    { "one_deep_leaf", { myIdSub2B }, { myIdTopSub2, myIdTop } },
    { "direct_part", { myIdTopPart }, { myIdTop } },
    { "free_part_only", { myIdLoose }, {} },
    { "nothing", {}, {} },
  };
  for (const auto& aCase : aCases)
  {
    NCollection_Map<TCollection_AsciiString> anIds;
    for (const std::string& anId : aCase.Chosen)
      anIds.Add(anId.c_str());
    const bool isTopChosen = anExport->toExportChildren(anIds, myAsm.Top, TCollection_AsciiString());
    EXPECT_EQ(!aCase.Added.empty(), isTopChosen) << aCase.Name;
    EXPECT_EQ(joined(aCase.Chosen, aCase.Added), toSet(anIds)) << aCase.Name;
  }
}

TEST_F(ExportFixture, VisibleFilterTakesShownVisibleOwners)
{
  DisplayLeaves({ myIdSub1B, myIdLoose });
  EXPECT_EQ((IdSet{ myIdSub1A, myIdSub2A, myIdSub2B, myIdTopPart }), Ids(ZelExport::PartsFilter_Visible, false));

  // an erased presentation counts as hidden
  const quorvane::handle<AIS_InteractiveObject> aPrs =
      quorvane::handle<AIS_InteractiveObject>::DownCast(myOwners.at(myIdTopPart)->Selectable());
  ASSERT_FALSE(aPrs.IsNull());
  myCtx->Erase(aPrs, false);
  const IdSet aShown = Ids(ZelExport::PartsFilter_Visible, false);
  EXPECT_EQ(0u, aShown.count(myIdTopPart));
  for (const auto& anOwner : myOwners)
  {
    if (anOwner.second->Selectable() == aPrs)
    {
      EXPECT_EQ(0u, aShown.count(anOwner.first)) << anOwner.first;
    }
  }
}

TEST_F(ExportFixture, VisibleFilterWithEverythingHiddenFallsBackToAllOwners)
{
  DisplayLeaves(Leaves());
  EXPECT_EQ(Leaves(), Ids(ZelExport::PartsFilter_Visible, false));
  EXPECT_EQ(Leaves(), Ids(ZelExport::PartsFilter_All, false));
}

TEST_F(ExportFixture, SelectedFilterIds)
{
  DisplayLeaves();
  Select({ myIdSub1B, myIdTopPart });
  EXPECT_EQ((IdSet{ myIdSub1B, myIdTopPart }), Ids(ZelExport::PartsFilter_Selected, false));
  EXPECT_EQ((IdSet{ myIdSub1B, myIdTopPart, myIdTopSub1, myIdTop }), Ids(ZelExport::PartsFilter_Selected, true));
}

TEST_F(ExportFixture, SelectedRootIsTheDeepestSharedNode)
{
  DisplayLeaves();
  const struct
  {
    const char* Name;
    std::initializer_list<std::string> Selected;
    TDF_Label Root;
  } aCases[] = {
    { "one_deep_part", { myIdSub1B }, myAsm.SubB },
    { "two_parts_of_one_sub_assembly", { myIdSub1A, myIdSub1B }, myAsm.TopSub1 },
    { "parts_of_two_sub_assemblies", { myIdSub1A, myIdSub2B }, myAsm.Top },
    { "parts_under_different_free_shapes", { myIdTopPart, myIdLoose }, myAsm.TopPart },
  };
  for (const auto& aCase : aCases)
  {
    myCtx->ClearSelected(false);
    Select(aCase.Selected);
    EXPECT_EQ(std::vector<std::string>{ ZelDocTest::Entry(aCase.Root) }, Roots(ZelExport::PartsFilter_Selected))
        << aCase.Name;
  }
}

TEST_F(ExportFixture, RootsWithoutSelection)
{
  DisplayLeaves();
  // nothing selected: no root, while the ids fall back to every part
  EXPECT_TRUE(Roots(ZelExport::PartsFilter_Selected).empty());
  EXPECT_EQ(Leaves(), Ids(ZelExport::PartsFilter_Selected, false));
  const std::vector<std::string> aFree{ ZelDocTest::Entry(myAsm.Top), ZelDocTest::Entry(myLoose) };
  EXPECT_EQ(aFree, Roots(ZelExport::PartsFilter_All));
  EXPECT_EQ(aFree, Roots(ZelExport::PartsFilter_Visible));
}

// The user-interface thread may change the selection while a writer reads it.
TEST_F(ExportFixture, ReadingTheSelectionTakesTheContextLock)
{
  DisplayLeaves();
  Select({ myIdSub1A });
  QMutex aMutex(QMutex::Recursive);
  quorvane::handle<ProbeExport> anExport = Export(ZelExport::PartsFilter_Selected);
  anExport->SetContextMutex(&aMutex);
  EXPECT_EQ(&aMutex, anExport->ContextMutex());

  for (const bool isIds : { true, false })
  {
    aMutex.lock();
    std::atomic<bool> isDone(false);
    std::thread aWorker([&]() {
      if (isIds)
      {
        NCollection_Map<TCollection_AsciiString> anIds;
        anExport->exportedLabels(anIds, true);
      }
      else
      {
        NCollection_Sequence<TDF_Label> aRoots;
        anExport->exportedLabels(aRoots);
      }
      isDone = true;
    });
    // a worker that ignored the lock would be done long before this
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(isDone.load()) << (isIds ? "ids" : "roots");
    aMutex.unlock();
    aWorker.join();
    EXPECT_TRUE(isDone.load());
  }
}

TEST_F(ExportFixture, PerformReportsTheSavedModel)
{
  IETest::MessageRecorder aMessages;
  quorvane::handle<ProbeExport> anExport = Export(ZelExport::PartsFilter_All);
  ASSERT_TRUE(anExport->Perform("/out/model.obj", nullptr));
  ASSERT_EQ(1u, aMessages.Texts().size());
  EXPECT_EQ(Message_Info, aMessages.Gravities()[0]);
  EXPECT_TRUE(std::regex_match(aMessages.Texts()[0],
                               std::regex("Model saved in OBJ format to file '/out/model\\.obj' in [0-9.e+-]+ s")))
      << aMessages.Texts()[0];

  anExport->myResult = false;
  EXPECT_FALSE(anExport->Perform("/out/model.obj", nullptr));
  EXPECT_EQ(1u, aMessages.Texts().size());

  quorvane::handle<ProbeExport> anOdd = new ProbeExport(myAsm.Doc, nullptr, FileFormat(62), ZelExport::PartsFilter_All);
  ASSERT_TRUE(anOdd->Perform("/out/x", nullptr));
  ASSERT_EQ(2u, aMessages.Texts().size());
  EXPECT_EQ(0u, aMessages.Texts()[1].find("Model saved in UNKNOWN format")) << aMessages.Texts()[1];
}

TEST_F(ExportFixture, ConverterAndDefaultStyle)
{
  quorvane::handle<ProbeExport> anExport;
  {
    IETest::WorkingUnitGuard aGuard;
    Interface_Static::SetCVal("xstep.quorvane.unit", "CM");
    anExport = Export(ZelExport::PartsFilter_All);
  }
  EXPECT_DOUBLE_EQ(0.01, anExport->CoordSysConverter().InputLengthUnit());
  EXPECT_TRUE(anExport->CoordSysConverter().HasInputCoordinateSystem());
  EXPECT_EQ(myCtx->DefaultDrawer(), anExport->DefaultStyle());
  EXPECT_EQ(myCtx, anExport->Context());
  EXPECT_EQ(FileFormat_OBJ, anExport->Format());
  EXPECT_TRUE(Export(ZelExport::PartsFilter_All, false)->DefaultStyle().IsNull());
  EXPECT_STREQ("ZelExport", QRV_TYPE(ZelExport)->Name());
}

TEST_F(ExportFixture, MeshExporterFixesItsPartsAtConstruction)
{
  DisplayLeaves();
  Select({ myIdSub2A });
  quorvane::handle<ProbeMeshExport> anExport =
      new ProbeMeshExport(myAsm.Doc, myCtx, FileFormat_STL, ZelExport::PartsFilter_Selected);
  myCtx->ClearSelected(false);
  Select({ myIdLoose });
  EXPECT_EQ((IdSet{ myIdSub2A, myIdTopSub2, myIdTop }), toSet(anExport->ExportedIds()));
  EXPECT_EQ((std::vector<std::string>{ ZelDocTest::Entry(myAsm.Top), ZelDocTest::Entry(myLoose) }),
            toEntries(anExport->Roots()));
  EXPECT_EQ(1.0, anExport->UnitScale());
  EXPECT_TRUE(anExport->IsKind(QRV_TYPE(ZelExport)));
  EXPECT_STREQ("ZelExportMesh", QRV_TYPE(ZelExportMesh)->Name());

  // batch: every leaf and every assembly above one
  quorvane::handle<ProbeMeshExport> aBatch =
      new ProbeMeshExport(myAsm.Doc, nullptr, FileFormat_STL, ZelExport::PartsFilter_All);
  EXPECT_EQ(joined(Leaves(), { myIdTop, myIdTopSub1, myIdTopSub2 }), toSet(aBatch->ExportedIds()));
}

TEST_F(ExportFixture, NoDocumentGivesNothingToExport)
{
  DisplayLeaves();
  Select({ myIdSub1A });
  for (const bool hasContext : { true, false })
  {
    quorvane::handle<ProbeExport> anExport =
        new ProbeExport(nullptr, hasContext ? myCtx : nullptr, FileFormat_STEP, ZelExport::PartsFilter_Selected);
    NCollection_Sequence<TDF_Label> aRoots;
    anExport->exportedLabels(aRoots);
    EXPECT_TRUE(aRoots.IsEmpty());
    NCollection_Map<TCollection_AsciiString> anIds;
    anExport->exportedLabels(anIds, true);
    // the context still names the selected part
    EXPECT_EQ(hasContext ? IdSet{ myIdSub1A } : IdSet(), toSet(anIds));
  }
}
