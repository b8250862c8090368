#include "ZelDocTestTools.h"

#include <ImportTool.h>
#include <MeshData_VolumeData.h>

#include <XCAFDoc_ColorTool.hxx>

#include <gtest/gtest.h>

using namespace ZelDocTest;

TEST(ImportToolTest, DisplayedNodesOfAFilledDocument)
{
  TwoLevelAssembly a;
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = a.Tool();

  // A volume mesh and a mesh with quantities as free parts beside the assembly.
  quorvane::handle<MeshData_VolumeData> aVolume = new MeshData_VolumeData();
  aVolume->myPositions.Append(NCollection_Vec3<float>(0, 0, 0));
  aVolume->myPositions.Append(NCollection_Vec3<float>(1, 0, 0));
  aVolume->myPositions.Append(NCollection_Vec3<float>(0, 1, 0));
  aVolume->AddSurfaceElement(DocumentTest::Tri(0, 1, 2));
  const TDF_Label aVolumePart = aTool->AddShape(MeshData_Data::MakeFace(aVolume), false);
  quorvane::handle<MeshData_Data> aWithIds =
    DocumentTest::MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {DocumentTest::Tri(0, 1, 2)}, true);
  const TDF_Label anIdPart = aTool->AddShape(MeshData_Data::MakeFace(aWithIds).Located(Translation(0, 0, -5)), false);
  XCAFDoc_DocumentTool::ColorTool(a.Doc->Document()->Main())
    ->SetColor(a.PartB, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf);

  const NCollection_Sequence<quorvane::handle<CafLabel>> aLabels = ImportTool::createCafLabels(a.Doc);
  struct Expected
  {
    TCollection_AsciiString Id;
    TDF_Label Label, RefLabel;
    VelkPrsDataSource DataSource;
    int MeshId;
    gp_XYZ Offset;
    Quantity_Color Surface;
  };
  ASSERT_NE(aVolume->myId, 0);
  ASSERT_NE(aWithIds->myId, 0);
  const Quantity_Color aGray(Quantity_NOC_GRAY80), aRed(Quantity_NOC_RED);
  TDF_Label aVolumeRef = aVolumePart, anIdRef = anIdPart;
  XCAFDoc_ShapeTool::GetReferredShape(anIdPart, anIdRef);
  const Expected anExpected[] = {
    {TwoLevelAssembly::PathId({a.Top, a.TopSub1, a.SubA}), a.SubA, a.PartA, VelkPrsDataSource_Mesh, 0, gp_XYZ(11, 0, 0), aGray},
    {TwoLevelAssembly::PathId({a.Top, a.TopSub1, a.SubB}), a.SubB, a.PartB, VelkPrsDataSource_BRep, 0, gp_XYZ(10, 0, 0), aRed},
    {TwoLevelAssembly::PathId({a.Top, a.TopSub2, a.SubA}), a.SubA, a.PartA, VelkPrsDataSource_Mesh, 0, gp_XYZ(1, 20, 0), aGray},
    {TwoLevelAssembly::PathId({a.Top, a.TopSub2, a.SubB}), a.SubB, a.PartB, VelkPrsDataSource_BRep, 0, gp_XYZ(0, 20, 0), aRed},
    {TwoLevelAssembly::PathId({a.Top, a.TopPart}), a.TopPart, a.PartA, VelkPrsDataSource_Mesh, 0, gp_XYZ(0, 0, 30), aGray},
    {TwoLevelAssembly::PathId({aVolumePart}), aVolumePart, aVolumeRef, VelkPrsDataSource_VolumeMesh, aVolume->myId, gp_XYZ(), aGray},
    {TwoLevelAssembly::PathId({anIdPart}), anIdPart, anIdRef, VelkPrsDataSource_Mesh, aWithIds->myId, gp_XYZ(0, 0, -5), aGray},
  };
  ASSERT_EQ(aLabels.Length(), 7);
  for (int anIndex = 0; anIndex < 7; ++anIndex)
  {
    const quorvane::handle<CafLabel>& aLabel = aLabels.Value(anIndex + 1);
    const Expected& anExp = anExpected[anIndex];
    SCOPED_TRACE(anExp.Id.ToCString());
    EXPECT_EQ(aLabel->Id->String(), anExp.Id);
    EXPECT_EQ(aLabel->Label, anExp.Label);
    EXPECT_EQ(aLabel->RefLabel, anExp.RefLabel);
    EXPECT_EQ(aLabel->DataSource, anExp.DataSource);
    EXPECT_EQ(aLabel->Style.MeshId, anExp.MeshId);
    EXPECT_TRUE(DocumentTest::SameXYZ(anExp.Offset, Offset(aLabel->Location), 1e-12));
    EXPECT_EQ(aLabel->Style.GetColorSurf(), anExp.Surface);
    EXPECT_TRUE(aLabel->Style.HasCollision);
  }
  EXPECT_TRUE(ImportTool::createCafLabels(new ZelDocument(a.Doc->Application())).IsEmpty());
}
