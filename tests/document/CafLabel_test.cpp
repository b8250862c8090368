// The displayed node made of an explorer node: its labels, placement and
// style come from the node, and its mesh, when it has one, tells the kind of
// data it shows.
#include "ZelDocTestTools.h"

#include <CafLabel.h>
#include <MeshData_VolumeData.h>
#include <ZelDocumentExplorer.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>

#include <gtest/gtest.h>

using namespace ZelDocTest;

// One free part of each kind of data, each met by the explorer as a leaf.
TEST(CafLabel, MadeFromAnExplorerNode)
{
  const quorvane::handle<MeshData_VolumeData> aVolume = new MeshData_VolumeData();
  aVolume->myPositions.Append(NCollection_Vec3<float>(0.0f, 0.0f, 0.0f));
  aVolume->myPositions.Append(NCollection_Vec3<float>(1.0f, 0.0f, 0.0f));
  aVolume->myPositions.Append(NCollection_Vec3<float>(0.0f, 1.0f, 0.0f));
  aVolume->myElements.Append(DocumentTest::Tri(0, 1, 2));
  const TopoDS_Face aMeshFace = MeshFace();
  TopLoc_Location aLoc;
  const quorvane::handle<MeshData_Data> aMesh =
    quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(aMeshFace, aLoc));
  ASSERT_FALSE(aMesh.IsNull());

  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
    VelkPrsDataSource Source;
    int MeshId; //!< 0: the node's style keeps its own
  } THE_CASES[] = {
    {"B-Rep", BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape(), VelkPrsDataSource_BRep, 0},
    {"mesh", aMeshFace, VelkPrsDataSource_Mesh, aMesh->myId},
    {"volume mesh", MeshData_Data::MakeFace(aVolume), VelkPrsDataSource_VolumeMesh, aVolume->myId},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<ZelDocument> aDoc = NewDoc();
    AddShape(aDoc, aCase.Shape.Located(Translation(5.0, 0.0, 0.0)));
    const TDF_LabelSequence aRoots = aDoc->FreeShapes();
    ZelDocumentExplorer anExp(aDoc->Document(), aRoots, ZelDocumentExplorer::OnlyLeafNodes, CafShapeStyle());
    ASSERT_TRUE(anExp.More());
    const ZelDocumentNode& aNode = anExp.Current();
    const quorvane::handle<TCollection_HAsciiString> anId = new TCollection_HAsciiString(aNode.Id);

    const quorvane::handle<CafLabel> aLabel = makeCafLabel(aNode, anId);
    EXPECT_EQ(aLabel->Id, anId) << "the id is shared, not copied";
    EXPECT_EQ(aLabel->Label, aNode.Label);
    EXPECT_EQ(aLabel->RefLabel, aNode.RefLabel);
    EXPECT_NE(aLabel->Label, aLabel->RefLabel) << "a located part is shown through its reference";
    EXPECT_TRUE(aLabel->Location.IsEqual(aNode.Location));
    EXPECT_NEAR(Offset(aLabel->Location).X(), 5.0, 1.0e-12);
    EXPECT_EQ(aLabel->DataSource, aCase.Source);
    EXPECT_EQ(aLabel->Style.MeshId, aCase.MeshId != 0 ? aCase.MeshId : aNode.Style.MeshId);
  }
}
