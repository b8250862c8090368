// Mesh modification of the parts selected in the tree: each distinct face
// once, in parallel, the parts shown anew from their new meshes, the counts
// reported; nothing changed means result 1. Run on files read by the
// import road, with the real merge and decimation and with a probe
// operation that records where and on what it ran.

#include "CmdAppFixture.h"

#include "../ImportExport/MeshFormatTestTools.h"
#include "../viewer/VelkViewer_TestTools.h"

#include <CmdMergeMeshNodes.h>
#include <CmdMeshDecimation.h>
#include <CmdMeshModification.h>
#include <ExportTool.h>
#include <MeshSensitive.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Standard_ProgramError.hxx>
#include <TDF_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace
{
  //! Copies each face's mesh into a new mesh container (same nodes and
  //! triangles), noting the faces it saw and the threads it ran on; with
  //! FailAt set, the call of that number throws instead.
  class ProbeModification : public CmdMeshModification
  {
    QRV_DEFINE_RTTI(ProbeModification, CmdMeshModification)
  public:
    explicit ProbeModification(CmdAppItem* theApp, int theFailAt = 0)
      : CmdMeshModification(theApp), myFailAt(theFailAt)
    {
    }

    mutable std::mutex Mutex;
    mutable std::multiset<const void*> Faces;          //!< TShape of each face given
    mutable std::set<std::thread::id> Threads;
    mutable std::map<const void*, const MeshData_Data*> Made; //!< TShape -> the mesh returned

  protected:
    quorvane::handle<MeshData_Data> performFace(const TopoDS_Shape& theFace) const override
    {
      int aCall = 0;
      {
        std::lock_guard<std::mutex> aLock(Mutex);
        Faces.insert(theFace.TShape().get());
        Threads.insert(std::this_thread::get_id());
        aCall = int(Faces.size());
      }
      if (aCall == myFailAt)
        throw Standard_ProgramError("probe failure");
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(TopoDS::Face(theFace), aLoc);
      quorvane::handle<MeshData_Data> aCopy = new MeshData_Data();
      if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
      {
        for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
          aCopy->myPositions.Append(aPos);
        for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
          aCopy->myElements.Append(anElem);
      }
      else
      {
        for (int aNode = 1; aNode <= aTris->NbNodes(); ++aNode)
        {
          const gp_Pnt aPnt = aTris->Node(aNode);
          aCopy->myPositions.Append(NCollection_Vec3<float>(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z())));
        }
        for (int aTri = 1; aTri <= aTris->NbTriangles(); ++aTri)
        {
          int aN1 = 0, aN2 = 0, aN3 = 0;
          aTris->Triangle(aTri).Get(aN1, aN2, aN3);
          aCopy->myElements.Append(NCollection_Vec4<int>(aN1 - 1, aN2 - 1, aN3 - 1, -1));
        }
      }
      std::lock_guard<std::mutex> aLock(Mutex);
      Made[theFace.TShape().get()] = aCopy.get();
      return aCopy;
    }

    TCollection_AsciiString modificationName() const override { return "probe"; }

  private:
    int myFailAt;
  };

  //! Which rows a case selects.
  enum Pick
  {
    Pick_Nothing,
    Pick_AllRows,
    Pick_TwoInstancesOfOneProduct,
    Pick_OtherModelsRow,
    Pick_RowsOfThePreviousDocument
  };

  //! Which command a case runs.
  enum Op
  {
    Op_Probe,
    Op_ProbeFailingAtSecondFace,
    Op_MergeAnyAngle,
    Op_Decimation,
    Op_DecimationBadRatio
  };

  class CmdMeshModificationTest : public CmdAppFixture
  {
  public:
    TDF_Label label(const QModelIndex& theRow)
    {
      TDF_Label aLabel;
      const QString anEntry = Tree().data(theRow, TreeModel::Role_Entry).toString();
      TDF_Tool::Label(Document()->Document()->GetData(), TCollection_AsciiString(anEntry.toUtf8().constData()),
                      aLabel, false);
      return aLabel;
    }

    TDF_Label product(const QModelIndex& theRow)
    {
      TDF_Label aLabel = label(theRow), aRef;
      return XCAFDoc_ShapeTool::GetReferredShape(aLabel, aRef) ? aRef : aLabel;
    }

    //! The rows of the first product that more than one row shows.
    QModelIndexList rowsOfASharedProduct()
    {
      const QModelIndexList anAll = Rows();
      for (const QModelIndex& aRow : anAll)
      {
        QModelIndexList aSame;
        for (const QModelIndex& anOther : anAll)
        {
          if (!product(aRow).IsNull() && product(anOther) == product(aRow))
            aSame.append(anOther);
        }
        if (aSame.size() > 1)
          return aSame;
      }
      return QModelIndexList();
    }

    //! The faces (by TShape) of the products of theRows, each once, with their meshes now.
    std::map<const void*, quorvane::handle<Poly_Triangulation>> faceMeshes(const QModelIndexList& theRows)
    {
      std::map<const void*, quorvane::handle<Poly_Triangulation>> aMeshes;
      for (const QModelIndex& aRow : theRows)
      {
        for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(product(aRow)), TopAbs_FACE); anExp.More(); anExp.Next())
        {
          TopLoc_Location aLoc;
          aMeshes[anExp.Current().TShape().get()] = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
        }
      }
      return aMeshes;
    }

    //! The owners showing theProduct.
    std::vector<quorvane::handle<CafShapeOwner>> ownersOf(const TDF_Label& theProduct)
    {
      std::vector<quorvane::handle<CafShapeOwner>> anOwners;
      for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
      {
        if (anOwner->Label()->RefLabel == theProduct)
          anOwners.push_back(anOwner);
      }
      return anOwners;
    }

    //! The meshes the selection sets of theOwner's presentation hold for it.
    static std::set<const MeshData_Data*> selectedMeshes(const quorvane::handle<CafShapeOwner>& theOwner)
    {
      std::set<const MeshData_Data*> aMeshes;
      const quorvane::handle<SelectMgr_SelectableObject> anObj = theOwner->Selectable();
      if (anObj.IsNull())
        return aMeshes;
      for (const quorvane::handle<SelectMgr_Selection>& aSel : anObj->Selections())
      {
        for (const quorvane::handle<SelectMgr_SensitiveEntity>& anEntity : aSel->Entities())
        {
          const MeshSensitive* aSet = dynamic_cast<const MeshSensitive*>(anEntity->BaseSensitive().get());
          if (aSet != nullptr && aSet->OwnerId() == theOwner)
            aMeshes.insert(aSet->Mesh().get());
        }
      }
      return aMeshes;
    }

    //! A binary STL read without merging, as the "read.stl.smoothangle2" option 0 reads it.
    bool importUnmergedStl(const char* theRelative)
    {
      const int anOld = Interface_Static::IVal("read.stl.smoothangle2");
      Interface_Static::SetIVal("read.stl.smoothangle2", 0);
      const bool isRead = ImportSample(theRelative);
      Interface_Static::SetIVal("read.stl.smoothangle2", anOld);
      return isRead;
    }
  };

  const char* const THE_NOTHING_SELECTED = "Mesh modification: nothing is selected";
  const char* const THE_NOT_POSSIBLE = "Mesh modification is not possible.";
}

// The cases of the command on files read by the import road.
TEST_F(CmdMeshModificationTest, Cases)
{
  struct Case
  {
    const char* Name;
    const char* File; //!< below the samples; "../" reaches the other test data
    Pick Rows;
    Op Command;
    int Result;
    const char* Toast;       //!< the toast expected, or its first line
    bool IsChanged;          //!< whether every face of the selection carries a new mesh afterwards
    const char* FailMessage; //!< the one fail message expected, or null for none
  };
  const Case aCases[] = {
    {"two instances of one meshed product: its faces once, every owner shown anew", "gltf/CesiumMilkTruck.glb",
     Pick_TwoInstancesOfOneProduct, Op_Probe, 0, "Mesh modification [probe] has been applied to %1 sub-meshes.",
     true, nullptr},
    {"a single face runs on the calling thread", "stl/3DSMaxExport.STL", Pick_AllRows, Op_Probe, 0,
     "Mesh modification [probe] has been applied to 1 sub-meshes.", true, nullptr},
    {"B-Rep part: its owners move into mesh presentations", "../brep/box_with_hole.brep", Pick_AllRows, Op_Probe, 0,
     "Mesh modification [probe] has been applied to %1 sub-meshes.", true, nullptr},
    {"decimation tool of this build: nothing changes", "gltf/CesiumMilkTruck.glb", Pick_AllRows, Op_Decimation, 1,
     THE_NOT_POSSIBLE, false, nullptr},
    {"ratio outside its range: one message for all faces", "gltf/CesiumMilkTruck.glb", Pick_AllRows,
     Op_DecimationBadRatio, 1, nullptr, false,
     "Exception raised within CmdMeshDecimation\n[MeshData_MeshDecimation::SetTargetSizeRatio() - invalid ratio]"},
    {"a failure on one face: faces done before keep their meshes", "gltf/CesiumMilkTruck.glb", Pick_AllRows,
     Op_ProbeFailingAtSecondFace, 1, nullptr, false, "Exception raised within ProbeModification\n[probe failure]"},
    {"empty selection", "gltf/CesiumMilkTruck.glb", Pick_Nothing, Op_Probe, 1, THE_NOTHING_SELECTED, false, nullptr},
    {"a row of another tree model", "gltf/CesiumMilkTruck.glb", Pick_OtherModelsRow, Op_Probe, 1,
     THE_NOTHING_SELECTED, false, nullptr},
    {"rows selected before another document was opened", "gltf/CesiumMilkTruck.glb", Pick_RowsOfThePreviousDocument,
     Op_Probe, 1, THE_NOTHING_SELECTED, false, nullptr},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    if (std::string(aCase.File).rfind("stl/", 0) == 0)
      ASSERT_TRUE(importUnmergedStl(aCase.File));
    else
      ASSERT_TRUE(ImportSample(aCase.File));

    QModelIndexList aRows;
    TreeModel anOtherModel;
    switch (aCase.Rows)
    {
      case Pick_Nothing: break;
      case Pick_AllRows: aRows = LeafRows(); break;
      case Pick_TwoInstancesOfOneProduct:
        aRows = rowsOfASharedProduct();
        ASSERT_EQ(aRows.size(), 2) << "no product shown twice";
        break;
      case Pick_OtherModelsRow: {
        TreeItem* aRoot = TreeItem::createEmptyRoot();
        new TreeItem("part", "part", Tree().data(LeafRows().first(), TreeModel::Role_Entry).toString(),
                     new TCollection_HAsciiString("0:1:1:1"), aRoot);
        anOtherModel.changeRootItem(aRoot);
        SelectRows({anOtherModel.index(0, 0)});
        break;
      }
      case Pick_RowsOfThePreviousDocument: SelectRows(LeafRows()); break;
    }
    if (aCase.Rows == Pick_RowsOfThePreviousDocument)
      ASSERT_TRUE(ImportSample(aCase.File)); // the same file again, as a new document
    else if (aCase.Rows != Pick_OtherModelsRow)
      SelectRows(aRows);
    const QModelIndexList aLooked = aRows.isEmpty() ? LeafRows() : aRows;
    const std::map<const void*, quorvane::handle<Poly_Triangulation>> aBefore = faceMeshes(aLooked);
    ASSERT_FALSE(aBefore.empty());
    TDF_LabelIndexedMap aProducts;
    for (const QModelIndex& aRow : aLooked)
      ZelDocument::addChildrenLabels(aProducts, label(aRow));

    Toasts.clear();
    VelkViewer_TestTools::ScopedCollector aMessages;
    quorvane::handle<ProbeModification> aProbe;
    int aResult = -1;
    switch (aCase.Command)
    {
      case Op_Probe:
      case Op_ProbeFailingAtSecondFace:
        aProbe = new ProbeModification(&AppItem(), aCase.Command == Op_ProbeFailingAtSecondFace ? 2 : 0);
        aResult = aProbe->Perform();
        break;
      case Op_MergeAnyAngle: aResult = RunOnce<CmdMergeMeshNodes>(MeshData_MergeSmoothAngle_Any); break;
      case Op_Decimation: aResult = Run(Zelvora::CmdId_CmdMeshDecimation) ? 0 : 1; break;
      case Op_DecimationBadRatio: aResult = RunOnce<CmdMeshDecimation>(1.5); break;
    }
    EXPECT_EQ(aResult, aCase.Result);

    // the toast, with the count of faces where it has one
    if (aCase.Toast != nullptr)
    {
      ASSERT_FALSE(Toasts.empty());
      const QString anExpected = QString(aCase.Toast).contains("%1") ? QString(aCase.Toast).arg(aBefore.size())
                                                                      : QString(aCase.Toast);
      EXPECT_EQ(Toasts.front().split('\n').first(), anExpected);
    }
    else
    {
      EXPECT_TRUE(Toasts.empty() || aCase.Command == Op_ProbeFailingAtSecondFace);
    }
    int aNbFails = 0;
    for (const auto& anEntry : aMessages->Entries())
    {
      if (anEntry.Gravity != Message_Fail)
        continue;
      ++aNbFails;
      if (aCase.FailMessage != nullptr)
      {
        EXPECT_STREQ(anEntry.Text.ToCString(), aCase.FailMessage);
      }
      else if (aCase.Command == Op_Decimation)
      {
        EXPECT_STREQ(anEntry.Text.ToCString(), "Decimation tool is unavailable!");
      }
    }
    if (aCase.FailMessage != nullptr)
    {
      EXPECT_EQ(aNbFails, 1);
    }
    else if (aCase.Command == Op_Decimation)
    {
      EXPECT_EQ(aNbFails, int(aBefore.size())) << "one report per face of the tool";
    }
    else
    {
      EXPECT_EQ(aNbFails, 0);
    }

    // each face once; the faces done before a failure keep their new meshes
    const std::map<const void*, quorvane::handle<Poly_Triangulation>> anAfter = faceMeshes(aLooked);
    if (!aProbe.IsNull())
    {
      for (const auto& aFace : aBefore)
        EXPECT_LE(aProbe->Faces.count(aFace.first), 1u);
      if (aCase.Result == 0)
      {
        EXPECT_EQ(aProbe->Faces.size(), aBefore.size());
      }
      for (const auto& aFace : anAfter)
      {
        const auto aMade = aProbe->Made.find(aFace.first);
        if (aMade != aProbe->Made.end())
        {
          EXPECT_EQ(aFace.second.get(), aMade->second);
        }
        else
        {
          EXPECT_EQ(aFace.second, aBefore.at(aFace.first));
        }
      }
      if (aCase.Command == Op_ProbeFailingAtSecondFace)
      {
        EXPECT_FALSE(aProbe->Made.empty()) << "a face done before the failure";
      }
    }
    if (!aCase.IsChanged)
    {
      if (aCase.Command != Op_ProbeFailingAtSecondFace)
      {
        EXPECT_EQ(anAfter, aBefore);
      }
      continue;
    }
    for (const auto& aFace : anAfter)
      EXPECT_NE(aFace.second, aBefore.at(aFace.first));
    if (aBefore.size() == 1)
    {
      ASSERT_EQ(aProbe->Threads.size(), 1u);
      EXPECT_EQ(*aProbe->Threads.begin(), std::this_thread::get_id());
    }

    // every owner of the products is shown from mesh containers, its
    // selection built from the new meshes only
    std::set<const MeshData_Data*> aNewMeshes, anOldMeshes;
    for (const auto& aMade : aProbe->Made)
      aNewMeshes.insert(aMade.second);
    for (const auto& anOld : aBefore)
      anOldMeshes.insert(dynamic_cast<const MeshData_Data*>(anOld.second.get()));
    for (int anIndex = 1; anIndex <= aProducts.Extent(); ++anIndex)
    {
      const std::vector<quorvane::handle<CafShapeOwner>> anOwners = ownersOf(aProducts.FindKey(anIndex));
      ASSERT_FALSE(anOwners.empty());
      for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
      {
        EXPECT_EQ(anOwner->Label()->DataSource, VelkPrsDataSource_Mesh);
        const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(
          quorvane::handle<AIS_InteractiveObject>::DownCast(anOwner->Selectable()));
        ASSERT_FALSE(aPrs.IsNull());
        EXPECT_EQ(aPrs->DataSource(), VelkPrsDataSource_Mesh);
        const std::set<const MeshData_Data*> aSelected = selectedMeshes(anOwner);
        // a part picked by its box has no mesh in its selection
        bool isPickedByMesh = false;
        for (const quorvane::handle<SelectMgr_Selection>& aSel : anOwner->Selectable()->Selections())
          isPickedByMesh = isPickedByMesh || aSel->Mode() == CafShapePrs::CafSelMode_Precise;
        EXPECT_EQ(!aSelected.empty(), isPickedByMesh);
        for (const MeshData_Data* aMesh : aSelected)
        {
          EXPECT_EQ(aNewMeshes.count(aMesh), 1u);
          EXPECT_EQ(anOldMeshes.count(aMesh), 0u);
        }
      }
    }
  }
}

// A merge command made without an angle takes it from the STL import
// option at its first run and keeps it; a value the option refuses (it
// knows 0 to 4 only) never reaches the command. The table's command does the same.
TEST_F(CmdMeshModificationTest, MergeTakesTheStlAngleAtItsFirstRun)
{
  const int anOld = Interface_Static::IVal("read.stl.smoothangle2");
  const struct
  {
    const char* Name;
    int Option;    //!< set before the first run
    int Refused;   //!< tried after it, -1 none
    int Later;     //!< set before the second run
    int Expected;  //!< the angle of both runs
  } aCases[] = {
    {"an option of the list", 3, -1, 1, 3},
    {"no merging", 0, -1, 4, 0},
    {"7 is refused by the option", 1, 7, 2, 1},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    for (const bool isTable : {false, true})
    {
      quorvane::handle<CmdMergeMeshNodes> aCmd =
        isTable ? quorvane::handle<CmdMergeMeshNodes>::DownCast(Zel().Command(Zelvora::CmdId_CmdMergeMeshNodes))
                : new CmdMergeMeshNodes(&AppItem());
      ASSERT_FALSE(aCmd.IsNull());
      if (isTable && aCmd->SmoothAngle() != -1)
        continue; // the table's command had its first run in an earlier row
      ASSERT_TRUE(Interface_Static::SetIVal("read.stl.smoothangle2", aCase.Option));
      if (aCase.Refused >= 0)
        EXPECT_FALSE(Interface_Static::SetIVal("read.stl.smoothangle2", aCase.Refused));
      EXPECT_EQ(aCmd->Perform(), 1) << "nothing is selected";
      EXPECT_EQ(aCmd->SmoothAngle(), aCase.Expected);
      Interface_Static::SetIVal("read.stl.smoothangle2", aCase.Later);
      aCmd->Perform();
      EXPECT_EQ(aCmd->SmoothAngle(), aCase.Expected);
    }
  }
  // an angle given to the constructor is the command's own
  const quorvane::handle<CmdMergeMeshNodes> aGiven = new CmdMergeMeshNodes(&AppItem(), MeshData_MergeSmoothAngle_60);
  aGiven->Perform();
  EXPECT_EQ(aGiven->SmoothAngle(), 3);
  Interface_Static::SetIVal("read.stl.smoothangle2", anOld);
}

// The counts of the selection: parts with a shape, each distinct face with
// a triangulation once, its nodes and elements, added to what the caller holds.
TEST_F(CmdMeshModificationTest, FetchStatsCountsEachFaceOnce)
{
  CmdMeshModification::MeshStats aStats;
  aStats.NbParts = 5;
  aStats.NbFaces = 6;
  aStats.NbNodes = 7;
  aStats.NbElements = 8;
  CmdMeshModification::FetchStats(aStats, &AppItem());
  EXPECT_EQ(aStats.NbParts + aStats.NbFaces + aStats.NbNodes + aStats.NbElements, 26) << "empty document";

  // the two wheels of the truck show the same faces
  ASSERT_TRUE(ImportSample("gltf/CesiumMilkTruck.glb"));
  const QModelIndexList aWheels = rowsOfASharedProduct();
  ASSERT_EQ(aWheels.size(), 2);
  SelectRows(aWheels);
  int aNbNodes = 0, aNbElements = 0;
  const std::map<const void*, quorvane::handle<Poly_Triangulation>> aFaces = faceMeshes({aWheels.first()});
  for (const auto& aFace : aFaces)
  {
    const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aFace.second.get());
    ASSERT_NE(aMesh, nullptr);
    aNbNodes += aMesh->myPositions.Length();
    aNbElements += aMesh->myElements.Length();
  }
  ASSERT_GT(aNbElements, 0);
  CmdMeshModification::FetchStats(aStats, &AppItem());
  EXPECT_EQ(aStats.NbParts, 5 + 2);
  EXPECT_EQ(aStats.NbFaces, 6 + int(aFaces.size()));
  EXPECT_EQ(aStats.NbNodes, 7 + aNbNodes);
  EXPECT_EQ(aStats.NbElements, 8 + aNbElements);

  // a part whose faces lost their triangulations is a part without faces
  ASSERT_TRUE(Import(CmdApp::Sample("../brep/box_with_hole.brep")));
  SelectRows(LeafRows());
  ASSERT_EQ(LeafRows().size(), 1);
  int aNbFaces = 0;
  for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(product(LeafRows().first())), TopAbs_FACE); anExp.More();
       anExp.Next(), ++aNbFaces)
    BRep_Builder().UpdateFace(TopoDS::Face(anExp.Current()), quorvane::handle<Poly_Triangulation>());
  ASSERT_GT(aNbFaces, 0);
  CmdMeshModification::MeshStats aBare;
  CmdMeshModification::FetchStats(aBare, &AppItem());
  EXPECT_EQ(aBare.NbParts, 1);
  EXPECT_EQ(aBare.NbFaces + aBare.NbNodes + aBare.NbElements, 0);
  Toasts.clear();
  EXPECT_EQ(RunOnce<CmdMergeMeshNodes>(MeshData_MergeSmoothAngle_Any), 1);
  EXPECT_EQ(Toasts, std::vector<QString>({THE_NOT_POSSIBLE}));
}

// A binary STL read without merging, merged at any angle: as many nodes as
// distinct positions in the file's bytes (counted by a script of its own),
// and a PLY written afterwards has as many vertices for Assimp. Decimation
// changes nothing in this build.
TEST_F(CmdMeshModificationTest, MergedStlHasItsDistinctPositions)
{
  const char* const aFile = "stl/3DSMaxExport.STL";
  const std::string aScript =
    (std::filesystem::path(ZELVORA_TEST_DATA).parent_path() / "commands" / "count_stl_positions.py").string();
  const std::string aCounted =
    MeshFormatTest::RunCommand("python3 '" + aScript + "' '" + CmdApp::Sample(aFile).toStdString() + "'");
  ASSERT_FALSE(aCounted.empty()) << "the counting script failed";
  const int aNbPositions = std::stoi(aCounted);

  ASSERT_TRUE(importUnmergedStl(aFile));
  SelectRows(LeafRows());
  CmdMeshModification::MeshStats aBefore;
  CmdMeshModification::FetchStats(aBefore, &AppItem());
  ASSERT_EQ(aBefore.NbFaces, 1);
  ASSERT_EQ(aBefore.NbNodes, 3 * aBefore.NbElements) << "read without merging";

  Toasts.clear();
  EXPECT_EQ(RunOnce<CmdMergeMeshNodes>(MeshData_MergeSmoothAngle_Any), 0);
  CmdMeshModification::MeshStats anAfter;
  CmdMeshModification::FetchStats(anAfter, &AppItem());
  EXPECT_EQ(anAfter.NbNodes, aNbPositions);
  EXPECT_EQ(anAfter.NbElements, aBefore.NbElements);
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_EQ(Toasts[0], QString("Mesh modification [merging nodes] has been applied to 1 sub-meshes.\n"
                               "Number of elements has been changed from %1 to %1\n"
                               "Number of nodes has been changed from %2 to %3")
                         .arg(aBefore.NbElements)
                         .arg(aBefore.NbNodes)
                         .arg(aNbPositions));

  // merged already: the second run has nothing to do
  Toasts.clear();
  EXPECT_EQ(RunOnce<CmdMergeMeshNodes>(MeshData_MergeSmoothAngle_Any), 1);
  EXPECT_EQ(Toasts, std::vector<QString>({THE_NOT_POSSIBLE}));

  const std::map<const void*, quorvane::handle<Poly_Triangulation>> aMerged = faceMeshes(LeafRows());
  Toasts.clear();
  EXPECT_FALSE(Run(Zelvora::CmdId_CmdMeshDecimation));
  EXPECT_EQ(Toasts, std::vector<QString>({THE_NOT_POSSIBLE}));
  EXPECT_EQ(faceMeshes(LeafRows()), aMerged);

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aPly = aDir.filePath("merged.ply");
  ExportTool anExport(Document(), Context(), aPly, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                      new ProgressIndicator(-1));
  ASSERT_EQ(anExport.Perform(), TaskStatus_Completed);
  if (!MeshFormatTest::HasAssimp())
  {
    std::cout << "assimp is not installed: the written PLY is not checked by it\n";
    return;
  }
  const std::string anInfo = MeshFormatTest::RunCommand("assimp info '" + aPly.toStdString() + "' -r");
  EXPECT_EQ(MeshFormatTest::AssimpCount(anInfo, "Vertices"), aNbPositions) << anInfo;
}
