#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TopoDS.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

namespace
{
  //! The segment [0, theLength] of the X axis.
  quorvane::handle<Geom_Curve> segment(const double theLength)
  {
    return new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, theLength);
  }

  //! The unit square of the plane z = 0.
  quorvane::handle<Geom_Surface> unitSquare()
  {
    return new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0);
  }

  //! The parameter line v = theV of the unit square.
  quorvane::handle<Geom2d_Curve> uLine(const double theV)
  {
    return new Geom2d_Line(gp_Pnt2d(0.0, theV), gp_Dir2d(1.0, 0.0));
  }

  TopLoc_Location translation(const double theX, const double theY, const double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTrsf);
  }
}

TEST(Geom, BaseOperationsGoThroughTheVirtuals)
{
  quorvane::handle<Geom_Curve> aLine = segment(2.0);
  quorvane::handle<Geom_Curve> aReversed = aLine->Reversed();
  EXPECT_NEAR(2.0, aReversed->Value(aReversed->FirstParameter()).X(), 1e-12);
  EXPECT_NEAR(0.0, aLine->Value(0.0).X(), 1e-12) << "Reversed() leaves the original";
  quorvane::handle<Geom_Curve> aMoved =
    quorvane::handle<Geom_Curve>::DownCast(aLine->Translated(gp_Vec(0, 0, 3)));
  EXPECT_NEAR(3.0, aMoved->Value(1.0).Z(), 1e-12);
  EXPECT_THROW(aLine->Period(), Standard_NoSuchObject);
  quorvane::handle<Geom_Surface> aPatch = unitSquare();
  EXPECT_THROW(aPatch->UPeriod(), Standard_NoSuchObject);
  EXPECT_TRUE(aLine->IsKind(QRV_TYPE(Geom_Geometry)));
}

TEST(BRepTool, CurvesSurfacesAndSeams)
{
  BRep_Builder aB;
  quorvane::handle<Geom_Surface> aPatch = unitSquare();
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aPatch, translation(0, 0, 1), 1e-6);
  aFace.Move(translation(10, 0, 0));

  TopLoc_Location aLoc;
  EXPECT_EQ(aPatch, BRep_Tool::Surface(aFace, aLoc));
  EXPECT_NEAR(0.0, (aLoc.Transformation().TranslationPart() - gp_XYZ(10, 0, 1)).Modulus(), 1e-12);
  const quorvane::handle<Geom_Surface> aPlaced = BRep_Tool::Surface(aFace);
  EXPECT_NE(aPatch, aPlaced);
  EXPECT_NEAR(0.0, aPlaced->Value(1, 1).Distance(gp_Pnt(11, 1, 1)), 1e-12);
  EXPECT_NEAR(0.0, aPatch->Value(1, 1).Distance(gp_Pnt(1, 1, 0)), 1e-12);

  quorvane::handle<Geom_Curve> aLine = segment(1.0);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge, aLine, 1e-7);
  Standard_Real aFirst = -1, aLast = -1;
  EXPECT_EQ(aLine, BRep_Tool::Curve(anEdge, aFirst, aLast));
  EXPECT_EQ(0.0, aFirst);
  EXPECT_EQ(1.0, aLast);
  aB.Range(anEdge, 0.25, 0.75);

  // A seam: two parameter curves, the second for the reversed use.
  quorvane::handle<Geom2d_Curve> aC1 = uLine(0.0), aC2 = uLine(1.0);
  aB.UpdateEdge(anEdge, aC1, aC2, aFace, 1e-7);
  EXPECT_TRUE(BRep_Tool::IsClosed(anEdge, aFace));
  EXPECT_EQ(aC1, BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast));
  EXPECT_EQ(0.25, aFirst);
  EXPECT_EQ(0.75, aLast);
  EXPECT_EQ(aC2, BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), aFace, aFirst, aLast));
  gp_Pnt2d aUV1, aUV2;
  BRep_Tool::UVPoints(anEdge, aFace, aUV1, aUV2);
  EXPECT_NEAR(0.25, aUV1.X(), 1e-12);
  EXPECT_NEAR(0.75, aUV2.X(), 1e-12);

  // Another face on the same surface at another place sees no curve.
  TopoDS_Face aMovedFace = TopoDS::Face(aFace.Moved(translation(0, 1, 0)));
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(anEdge, aMovedFace, aFirst, aLast).IsNull());
  EXPECT_FALSE(BRep_Tool::IsClosed(anEdge, aMovedFace));

  aB.UpdateEdge(anEdge, quorvane::handle<Geom2d_Curve>(), aFace, 1e-7);
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast).IsNull());

  // A face bounded by its surface alone is boxed by its surface over its bounds.
  Bnd_Box aBox;
  BRepBndLib::Add(aFace, aBox, Standard_False);
  Standard_Real x0, y0, z0, x1, y1, z1;
  aBox.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(10.0 - 1e-6, x0, 1e-12);
  EXPECT_NEAR(11.0 + 1e-6, x1, 1e-12);
  EXPECT_NEAR(1.0 + 1e-6, z1, 1e-12);
}

TEST(BRepTools, TriangulatedAndClean)
{
  BRep_Builder aB;
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTri->Deflection(0.1);
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aTri);
  TopoDS_Edge aFreeEdge;
  aB.MakeEdge(aFreeEdge);
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, aFace);
  aB.Add(aComp, aFreeEdge);

  struct Case
  {
    double Deflection;
    bool CheckFreeEdges;
    bool Expected;
  };
  const Case aCases[] = {{0.1, false, true}, {0.05, false, false}, {1.0, true, false}};
  for (const Case& aCase : aCases)
  {
    EXPECT_EQ(aCase.Expected, BRepTools::Triangulation(aComp, aCase.Deflection, aCase.CheckFreeEdges))
      << aCase.Deflection << " " << aCase.CheckFreeEdges;
  }
  NCollection_Array1<gp_Pnt> aPnts(1, 2);
  aB.UpdateEdge(aFreeEdge, new Poly_Polygon3D(aPnts));
  EXPECT_TRUE(BRepTools::Triangulation(aComp, 1.0, Standard_True));

  // A mesh-only face and a curve-less edge have nothing else: they keep
  // what they carry.
  BRepTools::Clean(aComp);
  TopLoc_Location aLoc;
  EXPECT_EQ(aTri, BRep_Tool::Triangulation(aFace, aLoc));
  EXPECT_FALSE(BRep_Tool::Polygon3D(aFreeEdge, aLoc).IsNull());
  EXPECT_TRUE(BRepTools::Triangulation(aComp, 1.0, Standard_True));

  BRepTools_ShapeSet aSet;
  aSet.Add(aComp);
  EXPECT_EQ(3, aSet.NbShapes());
  EXPECT_TRUE(aSet.IsWithTriangles());
}

TEST(BRepTools, CleanKeepsMeshOnlyFaces)
{
  // A plane face and a mesh-only face sharing edge aShared; each carries a
  // triangulation and the edges' polygons on it.
  BRep_Builder aB;
  const auto aMakeTri = []() {
    quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
    aTri->SetNode(2, gp_Pnt(1.0, 0.0, 0.0));
    aTri->SetNode(3, gp_Pnt(0.0, 1.0, 0.0));
    aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
    return aTri;
  };
  const quorvane::handle<Poly_Triangulation> aPlaneTri = aMakeTri(), aMeshTri = aMakeTri(), anOutsideTri = aMakeTri();
  TopoDS_Face aPlaneFace, aMeshFace;
  aB.MakeFace(aPlaneFace, new Geom_Plane(gp::XOY()), 1e-7);
  aB.UpdateFace(aPlaneFace, aPlaneTri);
  aB.MakeFace(aMeshFace, aMeshTri);
  TopoDS_Edge aShared, aMeshEdge;
  aB.MakeEdge(aShared, new Geom_Line(gp::OX()), 1e-7);
  aB.Range(aShared, 0.0, 1.0);
  aB.MakeEdge(aMeshEdge);
  NCollection_Array1<Standard_Integer> aNodes(1, 2);
  aNodes(1) = 1;
  aNodes(2) = 2;
  NCollection_Array1<gp_Pnt> aPnts(1, 2);
  aPnts(2) = gp_Pnt(1.0, 0.0, 0.0);
  aB.UpdateEdge(aShared, new Poly_Polygon3D(aPnts));
  aB.UpdateEdge(aShared, new Poly_PolygonOnTriangulation(aNodes), aPlaneTri, TopLoc_Location());
  aB.UpdateEdge(aShared, new Poly_PolygonOnTriangulation(aNodes), aMeshTri, TopLoc_Location());
  aB.UpdateEdge(aMeshEdge, new Poly_PolygonOnTriangulation(aNodes), aMeshTri, TopLoc_Location());
  // A face outside the cleaned shape, meshed, sharing aShared.
  TopoDS_Face anOutsideFace;
  aB.MakeFace(anOutsideFace, new Geom_Plane(gp::XOY()), 1e-7);
  aB.UpdateFace(anOutsideFace, anOutsideTri);
  aB.UpdateEdge(aShared, new Poly_PolygonOnTriangulation(aNodes), anOutsideTri, TopLoc_Location());
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, aPlaneFace);
  aB.Add(aComp, aMeshFace);
  aB.Add(aComp, aShared);
  aB.Add(aComp, aMeshEdge);

  BRepTools::Clean(aComp);
  TopLoc_Location aLoc;
  EXPECT_TRUE(BRep_Tool::Triangulation(aPlaneFace, aLoc).IsNull());
  EXPECT_EQ(aMeshTri, BRep_Tool::Triangulation(aMeshFace, aLoc));
  EXPECT_TRUE(BRep_Tool::Polygon3D(aShared, aLoc).IsNull());
  EXPECT_TRUE(BRep_Tool::PolygonOnTriangulation(aShared, aPlaneTri, TopLoc_Location()).IsNull());
  EXPECT_FALSE(BRep_Tool::PolygonOnTriangulation(aShared, aMeshTri, TopLoc_Location()).IsNull());
  EXPECT_FALSE(BRep_Tool::PolygonOnTriangulation(aMeshEdge, aMeshTri, TopLoc_Location()).IsNull());
  EXPECT_EQ(anOutsideTri, BRep_Tool::Triangulation(anOutsideFace, aLoc));
  EXPECT_FALSE(BRep_Tool::PolygonOnTriangulation(aShared, anOutsideTri, TopLoc_Location()).IsNull());
  // The shape comes out of Clean as it would out of a mesh-file reader.
  EXPECT_TRUE(BRepTools::Triangulation(aMeshFace, 1.0));
}
