#include "StepRead_TestModel.hxx"

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <StepRead_Tessellation.hxx>
#include <StepRead_Topology.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

namespace
{
  // Five points of a square pyramid's base and apex.
  const std::string THE_POINTS =
      "#1=COORDINATES_LIST('',5,((0.,0.,0.),(1.,0.,0.),(1.,1.,0.),(0.,1.,0.),(0.5,0.5,1.)));\n";

  quorvane::handle<Poly_Triangulation> meshOf(const TopoDS_Shape& theFace)
  {
    TopLoc_Location aLoc;
    return BRep_Tool::Triangulation(TopoDS::Face(theFace), aLoc);
  }

  // The normal of triangle theIndex, from its nodes in their order.
  gp_Vec normalOf(const quorvane::handle<Poly_Triangulation>& theMesh, const int theIndex)
  {
    int a, b, c;
    theMesh->Triangle(theIndex).Get(a, b, c);
    const gp_Pnt pa = theMesh->Node(a), pb = theMesh->Node(b), pc = theMesh->Node(c);
    return gp_Vec(pa, pb).Crossed(gp_Vec(pa, pc));
  }
} // namespace

// A triangulated face indexing the shared coordinates, with one normal for
// the face: nodes taken through the index, in working units.
TEST(StepRead_Tessellation, TriangulatedFaceThroughItsIndex)
{
  StepRead_TestModel aModel(THE_POINTS + "#2=TRIANGULATED_FACE('',#1,3,((0.,0.,1.)),$,(5,2,3),((1,2,3)));\n");
  const TopoDS_Shape aFace = StepRead_Tessellation::Shape(aModel.Entity(2), aModel.Context);
  ASSERT_FALSE(aFace.IsNull()) << aModel.Fails(2);
  const quorvane::handle<Poly_Triangulation> aMesh = meshOf(aFace);
  ASSERT_FALSE(aMesh.IsNull());
  ASSERT_EQ(aMesh->NbNodes(), 3);
  ASSERT_EQ(aMesh->NbTriangles(), 1);
  EXPECT_NEAR(aMesh->Node(1).Distance(gp_Pnt(0.5, 0.5, 1.0)), 0.0, 1e-12);
  EXPECT_NEAR(aMesh->Node(3).Distance(gp_Pnt(1.0, 1.0, 0.0)), 0.0, 1e-12);
  ASSERT_TRUE(aMesh->HasNormals());
  EXPECT_TRUE(aMesh->Normal(2).IsEqual(gp_Dir(0.0, 0.0, 1.0), 1e-6));
  // No surface: the face carries its triangulation only.
  EXPECT_TRUE(BRep_Tool::Surface(TopoDS::Face(aFace)).IsNull());
}

// Strips turn every other triangle, fans share their first point: all
// triangles of the pyramid's base face the same way.
TEST(StepRead_Tessellation, StripsAndFansKeepTheirWinding)
{
  StepRead_TestModel aModel(THE_POINTS
                            + "#2=COMPLEX_TRIANGULATED_FACE('',#1,4,(),$,(),((1,2,4,3)),());\n"
                              "#3=COMPLEX_TRIANGULATED_FACE('',#1,4,(),$,(),(),((1,2,3,4)));\n"
                              // a strip repeating a point makes a degenerate triangle, left out
                              "#4=COMPLEX_TRIANGULATED_FACE('',#1,4,(),$,(),((1,2,3,3,4)),());\n");
  for (const int aNumber : {2, 3})
  {
    SCOPED_TRACE(aNumber);
    const TopoDS_Shape aFace = StepRead_Tessellation::Shape(aModel.Entity(aNumber), aModel.Context);
    ASSERT_FALSE(aFace.IsNull()) << aModel.Fails(aNumber);
    const quorvane::handle<Poly_Triangulation> aMesh = meshOf(aFace);
    ASSERT_EQ(aMesh->NbTriangles(), 2);
    for (int i = 1; i <= 2; ++i)
      EXPECT_GT(normalOf(aMesh, i).Z(), 0.0) << i;
    EXPECT_FALSE(aMesh->HasNormals());
  }
  const TopoDS_Shape aStrip = StepRead_Tessellation::Shape(aModel.Entity(4), aModel.Context);
  ASSERT_FALSE(aStrip.IsNull());
  EXPECT_EQ(meshOf(aStrip)->NbTriangles(), 1);
}

// A tessellated solid: a closed shell of triangulation-only faces, reached
// through the topology reader as any other item.
TEST(StepRead_Tessellation, SolidOfFaces)
{
  StepRead_TestModel aModel(THE_POINTS
                            + "#2=TRIANGULATED_FACE('',#1,0,(),$,(),((1,4,3),(1,3,2)));\n"
                              "#3=TRIANGULATED_FACE('',#1,0,(),$,(),((1,2,5),(2,3,5),(3,4,5),(4,1,5)));\n"
                              "#4=TESSELLATED_SOLID('',(#2,#3),$);\n");
  // A point count of 0 without index is refused: the faces need their points.
  EXPECT_TRUE(StepRead_Topology::Shape(aModel.Entity(4), aModel.Context).IsNull());

  StepRead_TestModel aGood(THE_POINTS
                           + "#2=TRIANGULATED_FACE('',#1,5,(),$,(),((1,4,3),(1,3,2)));\n"
                             "#3=TRIANGULATED_FACE('',#1,5,(),$,(),((1,2,5),(2,3,5),(3,4,5),(4,1,5)));\n"
                             "#4=TESSELLATED_SOLID('',(#2,#3),$);\n");
  const TopoDS_Shape aSolid = StepRead_Topology::Shape(aGood.Entity(4), aGood.Context);
  ASSERT_FALSE(aSolid.IsNull()) << aGood.Fails(4);
  EXPECT_EQ(aSolid.ShapeType(), TopAbs_SOLID);
  int aNbFaces = 0, aNbTriangles = 0;
  for (TopExp_Explorer aFace(aSolid, TopAbs_FACE); aFace.More(); aFace.Next())
  {
    ++aNbFaces;
    aNbTriangles += meshOf(aFace.Current())->NbTriangles();
  }
  EXPECT_EQ(aNbFaces, 2);
  EXPECT_EQ(aNbTriangles, 6);
  EXPECT_EQ(aGood.NbFails(), 0);
}

// Every index is checked against what it indexes: a fail on the face and
// no shape.
TEST(StepRead_Tessellation, BadIndicesFail)
{
  struct Case
  {
    const char* Name;
    const char* Face; // numbered #2
  };
  const Case THE_CASES[] = {
      {"triangle beyond the point count", "#2=TRIANGULATED_FACE('',#1,3,(),$,(1,2,3),((1,2,4)));\n"},
      {"index beyond the coordinates", "#2=TRIANGULATED_FACE('',#1,3,(),$,(1,2,6),((1,2,3)));\n"},
      {"index of zero", "#2=TRIANGULATED_FACE('',#1,3,(),$,(0,2,3),((1,2,3)));\n"},
      {"index shorter than the point count", "#2=TRIANGULATED_FACE('',#1,3,(),$,(1,2),((1,2,3)));\n"},
      {"point count beyond the coordinates", "#2=TRIANGULATED_FACE('',#1,9,(),$,(),((1,2,3)));\n"},
      {"triangle of four points", "#2=TRIANGULATED_FACE('',#1,4,(),$,(),((1,2,3,4)));\n"},
      {"normals of another count", "#2=TRIANGULATED_FACE('',#1,3,((0.,0.,1.),(0.,0.,1.)),$,(),((1,2,3)));\n"},
      {"zero normal", "#2=TRIANGULATED_FACE('',#1,3,((0.,0.,0.)),$,(),((1,2,3)));\n"},
      {"negative strip index", "#2=COMPLEX_TRIANGULATED_FACE('',#1,4,(),$,(),((1,2,-3)),());\n"},
      {"fan beyond the point count", "#2=COMPLEX_TRIANGULATED_FACE('',#1,4,(),$,(),(),((1,2,3,5)));\n"},
      {"no coordinates list", "#2=TRIANGULATED_FACE('',$,3,(),$,(),((1,2,3)));\n"},
      {"only degenerate triangles", "#2=TRIANGULATED_FACE('',#1,3,(),$,(),((1,1,3)));\n"},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    StepRead_TestModel aModel(THE_POINTS + aCase.Face);
    ASSERT_EQ(aModel.Status, 0);
    EXPECT_TRUE(StepRead_Tessellation::Shape(aModel.Entity(2), aModel.Context).IsNull());
    EXPECT_FALSE(aModel.Fails(2).empty());
  }
  // A coordinates list whose count is not its length.
  StepRead_TestModel aModel("#1=COORDINATES_LIST('',4,((0.,0.,0.),(1.,0.,0.),(1.,1.,0.)));\n"
                            "#2=TRIANGULATED_FACE('',#1,3,(),$,(),((1,2,3)));\n");
  EXPECT_TRUE(StepRead_Tessellation::Shape(aModel.Entity(2), aModel.Context).IsNull());
  EXPECT_FALSE(aModel.Fails(1).empty());
}
