#include "Exchange_TestTools.hxx"

#include <BRep_Builder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <RWMesh_FaceIterator.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Exchange_TestTools;

namespace
{
  //! A document with a box part (its solid blue, its top face red) placed
  //! twice in an assembly, the second placement coloured green.
  struct StyledAssembly
  {
    quorvane::handle<TDocStd_Document> Document = NewDocument();
    TopoDS_Solid Box = MakeBox();
    TDF_Label Part, First, Second;
    TopoDS_Face Top;

    StyledAssembly()
    {
      const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(Document->Main());
      const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(Document->Main());
      Part = aShapes->AddShape(Box, Standard_False);
      TopExp_Explorer aFaces(Box, TopAbs_FACE);
      aFaces.Next();
      Top = TopoDS::Face(aFaces.Current());
      aColors->SetColor(Part, Quantity_Color(Quantity_NOC_BLUE1), XCAFDoc_ColorSurf);
      aColors->SetColor(aShapes->AddSubShape(Part, Top), Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf);
      const TDF_Label anAssembly = aShapes->NewShape();
      First = aShapes->AddComponent(anAssembly, Part, Translation(10, 0, 0));
      Second = aShapes->AddComponent(anAssembly, Part, Translation(0, 20, 0));
      aColors->SetColor(Second, Quantity_Color(Quantity_NOC_GREEN), XCAFDoc_ColorSurf);
      aShapes->UpdateAssemblies();
    }
  };

  std::map<std::string, int> colourCounts(RWMesh_FaceIterator& theFaces)
  {
    std::map<std::string, int> aCounts;
    for (; theFaces.More(); theFaces.Next())
    {
      if (!theFaces.HasFaceColor())
      {
        ++aCounts["none"];
        continue;
      }
      ++aCounts[Quantity_Color::StringName(theFaces.FaceColor().GetRGB().Name())];
    }
    return aCounts;
  }
}

TEST(RWMesh_FaceIterator, DispatchesStylesFromFacesUpAndPlacesNodes)
{
  StyledAssembly aDoc;
  struct Row
  {
    const char* Name;
    TDF_Label Label;
    TopLoc_Location Location;
    bool ToMapColors;
    std::map<std::string, int> Colours;
    gp_XYZ Offset;
  };
  const Row aRows[] = {
    { "part placed by the first component", aDoc.Part, Translation(10, 0, 0), true,
      { { "RED", 1 }, { "BLUE1", 5 } }, gp_XYZ(10, 0, 0) },
    { "through the green placement: the face keeps its own colour", aDoc.Second,
      Translation(0, 20, 0), true, { { "RED", 1 }, { "GREEN", 5 } }, gp_XYZ(0, 20, 0) },
    { "without style dispatch", aDoc.Part, TopLoc_Location(), false, { { "none", 6 } }, gp_XYZ(0, 0, 0) },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    RWMesh_FaceIterator aFaces(aRow.Label, aRow.Location, aRow.ToMapColors);
    ASSERT_TRUE(aFaces.More());
    EXPECT_EQ(aFaces.NbNodes(), 4);
    EXPECT_EQ(aFaces.NbTriangles(), 2);
    EXPECT_TRUE(aFaces.NodeTransformed(1).IsEqual(aRow.Offset, 1.0e-12));
    EXPECT_EQ(colourCounts(aFaces), aRow.Colours);
    EXPECT_FALSE(aFaces.More());
  }

  // The style given for faces without own style, and a material colour.
  XCAFPrs_Style aYellow;
  aYellow.SetColorSurf(Quantity_Color(Quantity_NOC_YELLOW));
  const TopoDS_Solid aPlain = MakeBox();
  RWMesh_FaceIterator aDefault(aPlain, aYellow);
  EXPECT_EQ(colourCounts(aDefault), (std::map<std::string, int>{ { "YELLOW", 6 } }));
  quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.DiffuseColor = Quantity_Color(Quantity_NOC_ORANGE);
  aMaterial->SetCommonMaterial(aCommon);
  XCAFPrs_Style aMaterialStyle;
  aMaterialStyle.SetMaterial(aMaterial);
  RWMesh_FaceIterator aMaterialFaces(aPlain, aMaterialStyle);
  EXPECT_EQ(colourCounts(aMaterialFaces), (std::map<std::string, int>{ { "ORANGE", 6 } }));
}

TEST(RWMesh_FaceIterator, OrientsTrianglesAndNormalsOutwards)
{
  const TopoDS_Solid aBox = MakeBox();
  TopExp_Explorer aTopIter(aBox, TopAbs_FACE);
  aTopIter.Next();
  const TopoDS_Face aTop = TopoDS::Face(aTopIter.Current());
  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));

  struct Row
  {
    const char* Name;
    TopoDS_Shape Face;
    bool Swapped;
    double NormalZ;
  };
  const Row aRows[] = {
    { "as it is", aTop, false, 1.0 },
    { "reversed", aTop.Reversed(), true, -1.0 },
    { "mirrored through z = 0", aTop.Moved(TopLoc_Location(aMirror)), true, -1.0 },
    { "mirrored and reversed", aTop.Reversed().Moved(TopLoc_Location(aMirror)), false, 1.0 },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    RWMesh_FaceIterator aFaces(aRow.Face);
    ASSERT_TRUE(aFaces.More());
    const Poly_Triangle& aRaw = aFaces.triangle(1);
    const Poly_Triangle anOriented = aFaces.TriangleOriented(1);
    EXPECT_EQ(anOriented.Value(1), aRaw.Value(1));
    EXPECT_EQ(anOriented.Value(2), aRow.Swapped ? aRaw.Value(3) : aRaw.Value(2));
    EXPECT_TRUE(aFaces.HasNormals());
    EXPECT_NEAR(aFaces.NormalTransformed(1).Z(), aRow.NormalZ, 1.0e-12);
    // The geometric normal of the oriented triangle agrees with the normal.
    const gp_XYZ p1 = aFaces.NodeTransformed(anOriented.Value(1));
    const gp_XYZ p2 = aFaces.NodeTransformed(anOriented.Value(2));
    const gp_XYZ p3 = aFaces.NodeTransformed(anOriented.Value(3));
    EXPECT_GT((p2 - p1).Crossed(p3 - p1).Z() * aRow.NormalZ, 0.0);
  }
}

TEST(RWMesh_FaceIterator, SkipsFacesWithoutTrianglesAndComputesSurfaceNormals)
{
  BRep_Builder aBuilder;
  TopoDS_Face aBare;
  aBuilder.MakeFace(aBare);
  TopoDS_Face anEmptyMesh;
  aBuilder.MakeFace(anEmptyMesh, new Poly_Triangulation(3, 0, Standard_False));

  // A strip on a cylinder, with UV nodes and no stored normals.
  quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(4, 2, Standard_True);
  const double aU[4] = { 0.0, 0.5, 0.5, 0.0 };
  const double aV[4] = { 0.0, 0.0, 1.0, 1.0 };
  for (int i = 0; i < 4; ++i)
  {
    aMesh->SetNode(i + 1, gp_Pnt(std::cos(aU[i]), std::sin(aU[i]), aV[i]));
    aMesh->SetUVNode(i + 1, gp_Pnt2d(aU[i], aV[i]));
  }
  aMesh->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aMesh->SetTriangle(2, Poly_Triangle(1, 3, 4));
  TopoDS_Face aCurved;
  aBuilder.MakeFace(aCurved, new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0), 1.0e-7);
  aBuilder.UpdateFace(aCurved, aMesh);

  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, aBare);
  aBuilder.Add(aCompound, anEmptyMesh);
  aBuilder.Add(aCompound, aCurved);

  RWMesh_FaceIterator aFaces(aCompound);
  ASSERT_TRUE(aFaces.More());
  EXPECT_TRUE(aFaces.Face().IsSame(aCurved));
  ASSERT_TRUE(aFaces.HasNormals());
  EXPECT_TRUE(aFaces.HasTexCoords());
  for (int i = 1; i <= 4; ++i)
  {
    const gp_Dir aNormal = aFaces.NormalTransformed(i);
    EXPECT_NEAR(aNormal.X(), std::cos(aU[i - 1]), 1.0e-6);
    EXPECT_NEAR(aNormal.Y(), std::sin(aU[i - 1]), 1.0e-6);
    EXPECT_NEAR(aNormal.Z(), 0.0, 1.0e-6);
    EXPECT_DOUBLE_EQ(aFaces.NodeTexCoord(i).X(), aU[i - 1]);
  }
  aFaces.Next();
  EXPECT_FALSE(aFaces.More());

  // Without normals, UV nor surface: no normals, +Z when asked.
  TopoDS_Face aPlain = MakeQuad({ gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0) }, gp_Dir(0, 0, 1), false);
  RWMesh_FaceIterator aPlainFaces(aPlain);
  ASSERT_TRUE(aPlainFaces.More());
  EXPECT_FALSE(aPlainFaces.HasNormals());
  EXPECT_NEAR(aPlainFaces.normal(1).Z(), 1.0, 1.0e-12);

  // A label without shape gives no face.
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  RWMesh_FaceIterator aNone(aDocument->Main(), TopLoc_Location(), Standard_True);
  EXPECT_FALSE(aNone.More());
}
