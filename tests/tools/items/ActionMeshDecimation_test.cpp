// The mesh decimation tool: its choices and readiness, and its counts on a
// file read by the import road as the selection changes and runs go.

#include <CmdAppFixture.h>

#include <ActionMeshDecimation.h>
#include <CmdMeshModification.h>

#include <Interface_Static.hxx>

#include <QSignalSpy>

namespace
{
  struct Counts
  {
    int Parts, Faces, Nodes, Elems;
  };

  Counts current(const ActionMeshDecimation& theTool)
  {
    return Counts{theTool.nbParts(), theTool.nbFaces(), theTool.nbNodes(), theTool.nbElems()};
  }

  Counts old(const ActionMeshDecimation& theTool)
  {
    return Counts{theTool.nbPartsOld(), theTool.nbFacesOld(), theTool.nbNodesOld(), theTool.nbElemsOld()};
  }

  Counts fetched(CmdAppItem& theApp)
  {
    CmdMeshModification::MeshStats aStats;
    CmdMeshModification::FetchStats(aStats, &theApp);
    return Counts{aStats.NbParts, aStats.NbFaces, aStats.NbNodes, aStats.NbElements};
  }

  bool operator==(const Counts& theA, const Counts& theB)
  {
    return theA.Parts == theB.Parts && theA.Faces == theB.Faces && theA.Nodes == theB.Nodes && theA.Elems == theB.Elems;
  }

  std::ostream& operator<<(std::ostream& theStream, const Counts& theCounts)
  {
    return theStream << theCounts.Parts << " parts, " << theCounts.Faces << " faces, " << theCounts.Nodes << " nodes, "
                     << theCounts.Elems << " elements";
  }

  class ActionMeshDecimationTest : public CmdAppFixture
  {
  protected:
    //! A binary STL read with one node per triangle corner, all of it selected.
    void importUnmergedSpider()
    {
      const int anOld = Interface_Static::IVal("read.stl.smoothangle2");
      Interface_Static::SetIVal("read.stl.smoothangle2", 0);
      const bool isRead = ImportSample("stl/Spider_binary.stl");
      Interface_Static::SetIVal("read.stl.smoothangle2", anOld);
      ASSERT_TRUE(isRead);
      SelectRows(LeafRows());
    }

    //! Selects theRows in the tree, and the item tells it as a pick in the view does.
    void Select(const QModelIndexList& theRows)
    {
      SelectRows(theRows);
      QMetaObject::invokeMethod(&Zel(), "objectsSelected", Qt::DirectConnection, Q_ARG(QModelIndexList, theRows));
    }
  };
} // namespace

TEST(ActionMeshDecimation, ChoicesMakeItReady)
{
  struct Case
  {
    int SmoothAngle, Decimator;
    bool IsReady;
  };
  const Case THE_CASES[] = {{0, 0, false}, {2, 0, true}, {0, 1, true}, {0, 3, true}, {4, 2, true}};
  ActionMeshDecimation aFresh;
  // a new tool merges at 45 degrees and does not decimate
  EXPECT_EQ(aFresh.getSmoothAngle(), 2);
  EXPECT_EQ(aFresh.getSmoothAngles().at(2), QString::fromUtf8("45°"));
  EXPECT_EQ(aFresh.getDecimator(), 0);
  EXPECT_TRUE(aFresh.isReadyToCreate());
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(testing::Message() << "angle " << aCase.SmoothAngle << ", decimator " << aCase.Decimator);
    ActionMeshDecimation aTool;
    aTool.setSmoothAngle(aCase.SmoothAngle);
    aTool.setDecimator(aCase.Decimator);
    EXPECT_EQ(aTool.property("ready").toBool(), aCase.IsReady);
    EXPECT_EQ(aTool.property("decimator").toInt(), aCase.Decimator);
  }
}

TEST(ActionMeshDecimation, SignalsAndRefusals)
{
  ActionMeshDecimation aTool;
  QSignalSpy aDecimator(&aTool, &ActionMeshDecimation::decimatorChanged);
  QSignalSpy aStats(&aTool, &ActionMeshDecimation::statsChanged);

  // the decimator is told on every write, also of the same value or a refused one
  aTool.setProperty("decimator", 0);
  aTool.setProperty("decimator", 0);
  aTool.setProperty("decimator", 7);
  EXPECT_EQ(aDecimator.count(), 3);
  EXPECT_EQ(aTool.getDecimator(), 0);

  // a count is told only when it changes
  aTool.setProperty("nbNodes", 0);
  EXPECT_EQ(aStats.count(), 0);
  aTool.setProperty("nbNodesOld", 12);
  aTool.setProperty("nbNodesOld", 12);
  EXPECT_EQ(aStats.count(), 1);

  // no factor below 2 (the ratio must stay below 1), no angle the merge does not know
  aTool.setDecimationFactor(5);
  for (const int aFactor : {1, 0, -3})
    aTool.setDecimationFactor(aFactor);
  EXPECT_EQ(aTool.getDecimationFactor(), 5);
  for (const int anAngle : {-1, 5})
    aTool.setSmoothAngle(anAngle);
  EXPECT_EQ(aTool.getSmoothAngle(), 2);
  EXPECT_EQ(aTool.getSmoothAngles().size(), 5);
  EXPECT_EQ(aTool.getDecimators().size(), 4);
}

TEST_F(ActionMeshDecimationTest, CountsFollowTheSelectionWhileActiveAndTheRuns)
{
  ActionMeshDecimation aTool;
  aTool.setZelvora(&Zel());
  importUnmergedSpider();
  const Counts aRead = fetched(AppItem());
  ASSERT_EQ(aRead.Parts, 1);
  ASSERT_EQ(aRead.Faces, 1);
  ASSERT_EQ(aRead.Nodes, 3 * aRead.Elems) << "read without merging";

  // not active: a selection change leaves the counts alone
  Select(QModelIndexList());
  Select(LeafRows());
  EXPECT_EQ(current(aTool), (Counts{0, 0, 0, 0}));

  aTool.setStatus(ActionInfo::Activated);
  aTool.initData();
  EXPECT_EQ(current(aTool), aRead);
  EXPECT_EQ(old(aTool), aRead);

  // nothing chosen: no command runs, the counts are only taken again
  aTool.setSmoothAngle(0);
  aTool.setDecimator(0);
  Toasts.clear();
  aTool.perform();
  EXPECT_TRUE(Toasts.empty());
  EXPECT_EQ(current(aTool), aRead);

  // merging at any angle, then a decimation that cannot run here: the
  // current counts are the merged ones, the old ones those before the first run
  aTool.setSmoothAngle(4);
  aTool.setDecimator(1);
  aTool.setDecimationFactor(4);
  aTool.perform();
  const Counts aMerged = fetched(AppItem());
  EXPECT_LT(aMerged.Nodes, aRead.Nodes);
  EXPECT_EQ(aMerged.Elems, aRead.Elems);
  EXPECT_EQ(current(aTool), aMerged);
  EXPECT_EQ(old(aTool), aRead);
  ASSERT_EQ(Toasts.size(), 2u);
  EXPECT_TRUE(Toasts[0].startsWith("Mesh modification [merging nodes]")) << Toasts[0].toStdString();
  EXPECT_EQ(Toasts[1], QString("Mesh modification is not possible."));

  // a new selection while active: both sets are its counts
  Select(QModelIndexList());
  EXPECT_EQ(current(aTool), (Counts{0, 0, 0, 0}));
  EXPECT_EQ(old(aTool), (Counts{0, 0, 0, 0}));
  Select(LeafRows());
  EXPECT_EQ(old(aTool), aMerged);

  // closing the panel ends the tool in the application item
  Zel().setActiveAction(Zelvora::ActiveAction_MeshDecimation);
  aTool.cancel();
  EXPECT_EQ(Zel().activeAction(), Zelvora::ActiveAction_INACTIVE);
  EXPECT_TRUE(aTool.lastError().isEmpty());
  aTool.setZelvora(nullptr);
}
