#include "ZelDocTestTools.h"

#include <ZelExportFaceIterator.h>

#include <Geom_CylindricalSurface.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ZelDocTest;

namespace
{
  int countFaces(ZelExportFaceIterator& theIt)
  {
    int aCount = 0;
    for (; theIt.More(); theIt.Next())
      ++aCount;
    return aCount;
  }
}

TEST(ZelExportFaceIteratorTest, WhichFacesAreVisited)
{
  TopoDS_Face anUnmeshed;
  BRep_Builder().MakeFace(anUnmeshed);
  TopoDS_Face anEmptyTri;
  BRep_Builder().MakeFace(anEmptyTri, new Poly_Triangulation(3, 0, false));
  const TopoDS_Face aQuadsOnly = MeshData_Data::MakeFace(
    DocumentTest::MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {DocumentTest::Quad(0, 1, 2, 3)}));
  const TopoDS_Face aPointsOnly = MeshData_Data::MakeFace(DocumentTest::MakeMesh({{0, 0, 0}, {1, 0, 0}}, {}));
  const TopoDS_Face anEmptyMesh = MeshData_Data::MakeFace(DocumentTest::MakeMesh({}, {}));

  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    int NbFaces;
  };
  const Case aCases[] = {
    {"no meshed face", Compound({anUnmeshed, anEmptyTri}), 0},
    {"quadrangles only are accepted", Compound({anEmptyTri, aQuadsOnly}), 1},
    {"a node-only container still shows its box proxy", aPointsOnly, 1},
    {"an empty container is skipped", Compound({anEmptyMesh, PlainFace()}), 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<ZelDocument> aDoc = NewDoc();
    ZelExportFaceIterator anIt(AddShape(aDoc, aCase.Shape), TopLoc_Location(), false);
    if (aCase.NbFaces == 0)
    {
      EXPECT_FALSE(anIt.More());
      EXPECT_EQ(anIt.NbNodes(), 0);
      EXPECT_EQ(anIt.NbElements(), 0);
      EXPECT_TRUE(anIt.Triangulation().IsNull());
    }
    EXPECT_EQ(countFaces(anIt), aCase.NbFaces);
  }
  // A label without shape gives an empty iterator.
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  EXPECT_FALSE(ZelExportFaceIterator(aDoc->Document()->Main(), TopLoc_Location(), true).More());
}

TEST(ZelExportFaceIteratorTest, MeshContainerOnALocatedFace)
{
  quorvane::handle<MeshData_Data> aMesh = DocumentTest::MakeMesh(
    {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 2, 2}},
    {DocumentTest::Tri(0, 1, 2), DocumentTest::Quad(0, 2, 3, 4)});
  for (const NCollection_Vec3<float>& aNorm : {NCollection_Vec3<float>(0, 0, 2), NCollection_Vec3<float>(0, 3, 0),
                                               NCollection_Vec3<float>(0, 0, 0), NCollection_Vec3<float>(1, 1, 0),
                                               NCollection_Vec3<float>(-1, 0, 0)})
    aMesh->myNormals.Append(aNorm);
  for (int aNode = 0; aNode < 5; ++aNode)
  {
    aMesh->myUVs.Append(NCollection_Vec2<float>(0.25f * aNode, 1.0f - 0.25f * aNode));
    aMesh->myColors.Append(NCollection_Vec4<unsigned char>(10, 20, 30, 255));
  }
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  const TDF_Label aLabel = AddShape(aDoc, MeshData_Data::MakeFace(aMesh));

  ZelExportFaceIterator anIt(aLabel, Translation(5, 6, 7), false);
  ASSERT_TRUE(anIt.More());
  ASSERT_EQ(anIt.MeshData(), aMesh);
  EXPECT_EQ(anIt.NbNodes(), 5);
  EXPECT_EQ(anIt.NbElements(), 2);
  int aNbTris = 0, aNbQuads = 0;
  anIt.NbElements(aNbTris, aNbQuads);
  EXPECT_EQ(aNbTris, 1);
  EXPECT_EQ(aNbQuads, 1);
  EXPECT_EQ(anIt.NodeLower(), 0);
  EXPECT_EQ(anIt.NodeUpper(), 4);
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(5, 6, 7), anIt.Transformation().TranslationPart()));
  EXPECT_FALSE(anIt.IsMirrored());

  // Positions stay in the face's own frame; the writer applies the transformation.
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(2, 2, 2), anIt.node(4).XYZ()));
  NCollection_Vec4<int> anElem;
  anIt.element(1, anElem);
  EXPECT_EQ(anElem, NCollection_Vec4<int>(0, 2, 3, 4));
  anIt.element(0, anElem);
  EXPECT_EQ(anElem[3], -1);
  gp_Pnt2d aUV;
  EXPECT_TRUE(anIt.NodeTexCoord(aUV, 3));
  EXPECT_NEAR(aUV.X(), 0.75, 1e-7);
  EXPECT_NEAR(aUV.Y(), 0.25, 1e-7);

  const gp_XYZ anExpected[] = {gp_XYZ(0, 0, 1), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), gp_XYZ(M_SQRT1_2, M_SQRT1_2, 0),
                               gp_XYZ(-1, 0, 0)};
  for (int aNode = 0; aNode < 5; ++aNode)
    EXPECT_TRUE(DocumentTest::SameXYZ(anExpected[aNode], anIt.normal(aNode).XYZ(), 1e-7)) << "node " << aNode;

  EXPECT_THROW(anIt.node(5), Standard_OutOfRange);
  anIt.Next();
  EXPECT_FALSE(anIt.More());
  EXPECT_TRUE(anIt.MeshData().IsNull());
  EXPECT_FALSE(anIt.HasFaceColor());
}

TEST(ZelExportFaceIteratorTest, NormalsOfAContainerWithTooFewNormalsAreUp)
{
  quorvane::handle<MeshData_Data> aMesh =
    DocumentTest::MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {DocumentTest::Tri(0, 1, 2)});
  aMesh->myNormals.Append(NCollection_Vec3<float>(1, 0, 0));
  aMesh->myNormals.Append(NCollection_Vec3<float>(1, 0, 0));
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  ZelExportFaceIterator anIt(AddShape(aDoc, MeshData_Data::MakeFace(aMesh)), TopLoc_Location(), false);
  ASSERT_TRUE(anIt.More());
  for (int aNode = 0; aNode < 3; ++aNode)
    EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 1), anIt.normal(aNode).XYZ()));
  gp_Pnt2d aUV(5, 5);
  EXPECT_FALSE(anIt.NodeTexCoord(aUV, 0));
  EXPECT_EQ(aUV.X(), 0.0);
}

TEST(ZelExportFaceIteratorTest, PlainTriangulationNormals)
{
  // Stored normals, 1-based nodes.
  quorvane::handle<Poly_Triangulation> aStored = new Poly_Triangulation(3, 1, false, true);
  for (int aNode = 1; aNode <= 3; ++aNode)
    aStored->SetNode(aNode, gp_Pnt(aNode, 0, 0));
  aStored->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aStored->SetNormal(1, NCollection_Vec3<float>(0, 0, 5));
  aStored->SetNormal(2, NCollection_Vec3<float>(0, 0, 0));
  aStored->SetNormal(3, NCollection_Vec3<float>(3, 4, 0));
  TopoDS_Face aStoredFace;
  BRep_Builder().MakeFace(aStoredFace, aStored);

  // UV nodes and a surface: normals from the surface.
  quorvane::handle<Poly_Triangulation> aWithUV = new Poly_Triangulation(3, 1, true);
  const double aUs[] = {0.0, M_PI / 2.0, M_PI};
  for (int aNode = 1; aNode <= 3; ++aNode)
  {
    aWithUV->SetNode(aNode, gp_Pnt(2.0 * std::cos(aUs[aNode - 1]), 2.0 * std::sin(aUs[aNode - 1]), 0.5));
    aWithUV->SetUVNode(aNode, gp_Pnt2d(aUs[aNode - 1], aNode == 3 ? 1.0 : 0.5));
  }
  aWithUV->SetTriangle(1, Poly_Triangle(1, 2, 3));
  TopoDS_Face aSurfFace;
  BRep_Builder aBuilder;
  aBuilder.MakeFace(aSurfFace, new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0), 1e-7);
  aBuilder.UpdateFace(aSurfFace, aWithUV);
  // A reversed face gives the same normals: they follow the surface.
  aSurfFace.Reverse();

  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  ZelExportFaceIterator anIt(AddShape(aDoc, Compound({aStoredFace, aSurfFace, PlainFace()})), TopLoc_Location(), false);
  ASSERT_TRUE(anIt.More());
  EXPECT_EQ(anIt.NodeLower(), 1);
  EXPECT_EQ(anIt.NodeUpper(), 3);
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 1), anIt.normal(1).XYZ()));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 1), anIt.normal(2).XYZ()));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0.6, 0.8, 0), anIt.normal(3).XYZ(), 1e-7));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(3, 0, 0), anIt.node(3).XYZ()));
  NCollection_Vec4<int> anElem;
  anIt.element(1, anElem);
  EXPECT_EQ(anElem, NCollection_Vec4<int>(1, 2, 3, -1));
  try
  {
    anIt.node(4);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_OutOfRange& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "NCollection_Array1::Value");
  }

  anIt.Next();
  ASSERT_TRUE(anIt.More());
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(1, 0, 0), anIt.normal(1).XYZ(), 1e-6));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 1, 0), anIt.normal(2).XYZ(), 1e-6));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(-1, 0, 0), anIt.normal(3).XYZ(), 1e-6));
  gp_Pnt2d aUV;
  EXPECT_TRUE(anIt.NodeTexCoord(aUV, 2));
  EXPECT_NEAR(aUV.X(), M_PI / 2.0, 1e-12);

  anIt.Next();
  ASSERT_TRUE(anIt.More());
  // Neither normals nor UV: up.
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 1), anIt.normal(2).XYZ()));
}

TEST(ZelExportFaceIteratorTest, MirroredLocation)
{
  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  gp_Trsf aRotation;
  aRotation.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  const TDF_Label aLabel = AddShape(aDoc, MeshFace());
  EXPECT_TRUE(ZelExportFaceIterator(aLabel, TopLoc_Location(aMirror), false).IsMirrored());
  EXPECT_FALSE(ZelExportFaceIterator(aLabel, TopLoc_Location(aRotation), false).IsMirrored());
}

TEST(ZelExportFaceIteratorTest, DispatchedStyles)
{
  // Solid (red) > shell A (uncoloured) > face 1 (green), face 2 (uncoloured)
  //             > shell B (blue)     > face 3
  // Loose face 4 (no style) beside the solid in a compound.
  BRep_Builder aBuilder;
  const TopoDS_Face aFace1 = MeshFace(0), aFace2 = MeshFace(1), aFace3 = MeshFace(2), aFace4 = MeshFace(3);
  TopoDS_Shell aShellA, aShellB;
  aBuilder.MakeShell(aShellA);
  aBuilder.Add(aShellA, aFace1);
  aBuilder.Add(aShellA, aFace2);
  aBuilder.MakeShell(aShellB);
  aBuilder.Add(aShellB, aFace3);
  TopoDS_Solid aSolid;
  aBuilder.MakeSolid(aSolid);
  aBuilder.Add(aSolid, aShellA);
  aBuilder.Add(aSolid, aShellB);
  const TopoDS_Shape aRoot = Compound({aSolid, aFace4});

  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  const TDF_Label aLabel = AddShape(aDoc, aRoot);
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main());
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDoc->Document()->Main());
  const Quantity_Color aRed(Quantity_NOC_RED), aGreen(Quantity_NOC_GREEN), aBlue(Quantity_NOC_BLUE1);
  aColors->SetColor(aTool->AddSubShape(aLabel, aSolid), aRed, XCAFDoc_ColorSurf);
  aColors->SetColor(aTool->AddSubShape(aLabel, aFace1), aGreen, XCAFDoc_ColorSurf);
  aColors->SetColor(aTool->AddSubShape(aLabel, aShellB), aBlue, XCAFDoc_ColorSurf);

  struct Case
  {
    const char* Name;
    bool WithDefaultColor, WithDefaultMaterial;
    Quantity_Color Face4Color;
    bool Face4HasColor;
  };
  quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
  XCAFDoc_VisMaterialPBR aPbr;
  aPbr.BaseColor = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_ORANGE), 0.5f);
  aMaterial->SetPbrMaterial(aPbr);
  const Case aCases[] = {
    {"default style colour", true, false, Quantity_Color(Quantity_NOC_GRAY80), true},
    {"default style material", false, true, Quantity_Color(Quantity_NOC_ORANGE), true},
    {"no default colour", false, false, Quantity_Color(Quantity_NOC_YELLOW), false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    CafShapeStyle aDefault;
    if (aCase.WithDefaultColor)
      aDefault.SetColorSurf(Quantity_Color(Quantity_NOC_GRAY80));
    if (aCase.WithDefaultMaterial)
      aDefault.SetMaterial(aMaterial);
    aDefault.MeshId = 42;

    std::vector<Quantity_Color> aColorsSeen;
    std::vector<bool> aHasColor;
    for (ZelExportFaceIterator anIt(aLabel, Translation(0, 0, 9), true, aDefault); anIt.More(); anIt.Next())
    {
      aColorsSeen.push_back(anIt.FaceColor().GetRGB());
      aHasColor.push_back(anIt.HasFaceColor());
      EXPECT_EQ(anIt.FaceStyle().MeshId, 42);
    }
    ASSERT_EQ(aColorsSeen.size(), 4u);
    EXPECT_EQ(aColorsSeen[0], aGreen) << "a face coloured itself keeps its colour";
    EXPECT_EQ(aColorsSeen[1], aRed) << "a face of an uncoloured shell takes the solid's";
    EXPECT_EQ(aColorsSeen[2], aBlue) << "the shell is more specific than the solid";
    EXPECT_EQ(aHasColor[3], aCase.Face4HasColor);
    EXPECT_EQ(aColorsSeen[3], aCase.Face4Color);
  }

  // Without dispatch nothing is coloured and the face style is the default-constructed one.
  CafShapeStyle aDefault;
  aDefault.MeshId = 42;
  aDefault.SetColorSurf(Quantity_Color(Quantity_NOC_GRAY80));
  for (ZelExportFaceIterator anIt(aLabel, TopLoc_Location(), false, aDefault); anIt.More(); anIt.Next())
  {
    EXPECT_FALSE(anIt.HasFaceColor());
    EXPECT_TRUE(CafShapeStyle::IsEqual(anIt.FaceStyle(), CafShapeStyle()));
  }
}
