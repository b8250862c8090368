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
