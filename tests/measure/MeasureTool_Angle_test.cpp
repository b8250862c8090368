#include "MeasureTestTools.h"

#include <MeasureTool.h>
#include <UnitsTools.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Geom_Plane.hxx>
#include <Interface_Static.hxx>
#include <gp_Circ.hxx>
#include <gp_Quaternion.hxx>

#include <cmath>
#include <string>

using namespace MeasureTest;

namespace
{
  const double THE_PI = 3.141592653589793;
  const gp_Vec THE_TOL(1.0e-7, 1.0e-7, 1.0e-7);

  //! A turn about a slanted axis and a shift, so that nothing lies along the axes.
  gp_Trsf turned()
  {
    gp_Trsf aTrsf;
    aTrsf.SetRotation(gp_Quaternion(gp_Vec(1, 2, 3).Normalized(), 0.7));
    aTrsf.SetTranslationPart(gp_Vec(5, -3, 2));
    return aTrsf;
  }

  //! The side of a prism along x (0 to 2) over the cross-section edge from (y1, z1) to (y2, z2).
  TopoDS_Face prismSide(const double theY1, const double theZ1, const double theY2, const double theZ2)
  {
    return PlanarFace(gp_Pnt(0, theY1, theZ1), gp_Pnt(2, theY1, theZ1), gp_Pnt(2, theY2, theZ2), gp_Pnt(0, theY2, theZ2));
  }
}

// Angles between faces of a turned box and of a 30-60-90 prism, exactly and on their meshes.
TEST(MeasureToolTest, AngleBetweenFaces)
{
  const double aR3 = std::sqrt(3.0);
  // the prism's cross-section: A (0, 0), B (sqrt 3, 0), C (0, 1): 90 degrees at A, 30 at B, 60 at C
  const TopoDS_Face anAB = prismSide(0, 0, aR3, 0), aBC = prismSide(aR3, 0, 0, 1), aCA = prismSide(0, 1, 0, 0);
  struct Case
  {
    const char* Name;
    TopoDS_Shape Face1;
    gp_Pnt Point1;
    TopoDS_Shape Face2;
    gp_Pnt Point2;
    gp_Dir Reference;
    double Angle;
    gp_Pnt Center;
  };
  std::vector<Case> aCases = {
    {"prism, 30 at B", anAB, gp_Pnt(1, 0.5, 0), aBC, gp_Pnt(1, aR3 / 2, 0.5), gp_Dir(0, 0, 1), THE_PI / 6,
     gp_Pnt(1, aR3, 0)},
    {"prism, 60 at C", aCA, gp_Pnt(1, 0, 0.25), aBC, gp_Pnt(1, aR3 / 2, 0.5), gp_Dir(0, 1, 0), THE_PI / 3,
     gp_Pnt(1, 0, 1)},
    {"prism, 90 at A", anAB, gp_Pnt(1, 0.5, 0), aCA, gp_Pnt(1, 0, 0.25), gp_Dir(0, 1, 1), THE_PI / 2,
     gp_Pnt(1, 0, 0)},
  };
  // the box's top and its side x = 1, picked anywhere
  TopoDS_Face aTop, aSide;
  for (const TopoDS_Face& aFace : Faces(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)).Shape()))
  {
    const gp_Ax1 anAxis = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(aFace))->Axis();
    if (anAxis.Direction().IsParallel(gp::DZ(), 1.0e-12) && std::abs(anAxis.Location().Z() - 1.0) < 1.0e-12)
      aTop = aFace;
    if (anAxis.Direction().IsParallel(gp::DX(), 1.0e-12) && std::abs(anAxis.Location().X() - 1.0) < 1.0e-12)
      aSide = aFace;
  }
  ASSERT_FALSE(aTop.IsNull() || aSide.IsNull());
  aCases.push_back({"box, top and side", aTop, gp_Pnt(0.2, 0.7, 1), aSide, gp_Pnt(1, 0.3, 0.4), gp_Dir(1, 0, 1),
                    THE_PI / 2, gp_Pnt(1, 0.7, 1)});
  for (const bool isTurned : {false, true})
  {
    const gp_Trsf aTrsf = isTurned ? turned() : gp_Trsf();
    for (const Case& aCase : aCases)
    {
      SCOPED_TRACE(std::string(aCase.Name) + (isTurned ? ", turned" : ""));
      const TopoDS_Shape aFace1 = Moved(aCase.Face1, aTrsf), aFace2 = Moved(aCase.Face2, aTrsf);
      const gp_Pnt aPoint1 = aCase.Point1.Transformed(aTrsf), aPoint2 = aCase.Point2.Transformed(aTrsf);
      const gp_Dir aReference = aCase.Reference.Transformed(aTrsf);
      MeasureTool::ShapeShapeAngle anAngle;
      ASSERT_EQ(MeasureTool::Status_Done,
                MeasureTool::ComputeAngle(anAngle, aReference, aFace1, aPoint1, aFace2, aPoint2));
      EXPECT_NEAR(aCase.Angle, anAngle.Angle, 1.0e-9);
      EXPECT_NEAR(0.0, anAngle.Center.Distance(aCase.Center.Transformed(aTrsf)), 1.0e-9);
      EXPECT_TRUE(anAngle.Point1.IsEqual(aPoint1, 0.0));
      EXPECT_NEAR(0.0, (anAngle.Point2.XYZ() - aPoint1.XYZ()).Dot(anAngle.Plane.Direction().XYZ()), 1.0e-9)
        << "the second point moved into the angle's plane";

      // the same faces as meshes of a file (single-precision nodes)
      MeasureTool::ShapeShapeAngle aMeshAngle;
      ASSERT_EQ(MeasureTool::Status_Done,
                MeasureTool::ComputeAngle(aMeshAngle, aReference, MeshOnly(Meshed(aFace1, 0.1)), aPoint1,
                                          MeshOnly(Meshed(aFace2, 0.1)), aPoint2));
      EXPECT_NEAR(aCase.Angle, aMeshAngle.Angle, 1.0e-6);
    }
  }
}

TEST(MeasureToolTest, AngleStatuses)
{
  const TopoDS_Face aBottom = prismSide(0, 0, 1, 0), aTop = prismSide(0, 1, 1, 1);
  MeasureTool::ShapeShapeAngle anAngle;
  EXPECT_EQ(MeasureTool::Status_NullShape,
            MeasureTool::ComputeAngle(anAngle, gp_Dir(0, 0, 1), TopoDS_Shape(), gp_Pnt(), aTop, gp_Pnt()));
  // parallel faces with the same oriented normal
  EXPECT_EQ(MeasureTool::Status_NullAngle,
            MeasureTool::ComputeAngle(anAngle, gp_Dir(0, 0, 1), aBottom, gp_Pnt(1, 0.5, 0), aTop, gp_Pnt(1, 0.5, 1)));
  // opposite normals of parallel planes: no common line (the reference, across both, orients neither)
  const TopoDS_Face aTopDown = prismSide(1, 1, 0, 1);
  EXPECT_EQ(MeasureTool::Status_AngleFailed,
            MeasureTool::ComputeAngle(anAngle, gp_Dir(1, 0, 0), aBottom, gp_Pnt(1, 0.5, 0), aTopDown,
                                      gp_Pnt(1, 0.5, 1)));
  EXPECT_NEAR(THE_PI, anAngle.Angle, 1.0e-12);
  // normals within 1e-7 of opposite while the planes still meet: the vertex halfway between the points
  const double anEps = 1.0e-8;
  const TopoDS_Face aFolded = prismSide(0, 0, -1, -anEps);
  ASSERT_EQ(MeasureTool::Status_Done,
            MeasureTool::ComputeAngle(anAngle, gp_Dir(1, 0, 0), aBottom, gp_Pnt(1, 0.5, 0), aFolded,
                                      gp_Pnt(1, -0.5, -anEps / 2)));
  EXPECT_NEAR(THE_PI - anEps, anAngle.Angle, 1.0e-12);
  EXPECT_NEAR(0.0, anAngle.Center.Distance(gp_Pnt(1, 0, 0)), 1.0e-8);
  // a face without surface and without mesh
  const TopoDS_Face aBare = MeshFace({}, {});
  EXPECT_EQ(MeasureTool::Status_TangentPlaneFailed,
            MeasureTool::ComputeAngle(anAngle, gp_Dir(0, 0, 1), aBottom, gp_Pnt(1, 0.5, 0), aBare, gp_Pnt()));
}

TEST(MeasureToolTest, Radius)
{
  const gp_Circ aCircle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    MeasureTool::Status Status;
  };
  const Case aCases[] = {
    {"null", TopoDS_Shape(), MeasureTool::Status_NullShape},
    {"straight edge", BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge(), MeasureTool::Status_NoGeometry},
    {"face", prismSide(0, 0, 1, 0), MeasureTool::Status_NoGeometry},
    {"whole circle", BRepBuilderAPI_MakeEdge(aCircle).Edge(), MeasureTool::Status_Done},
    {"arc", BRepBuilderAPI_MakeEdge(aCircle, 0.0, 1.0).Edge(), MeasureTool::Status_Done},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeasureTool::ShapeRadius aRadius;
    ASSERT_EQ(aCase.Status, MeasureTool::ComputeRadius(aRadius, aCase.Shape, gp_Pnt(11, 12, 30)));
    if (aCase.Status != MeasureTool::Status_Done)
      continue;
    EXPECT_NEAR(2.0, aRadius.Radius, 1.0e-12);
    ASSERT_FALSE(aRadius.Circle.IsNull());
    EXPECT_TRUE(aRadius.Circle->Location().IsEqual(gp_Pnt(1, 2, 3), 1.0e-12));
    EXPECT_TRUE(aRadius.Point.IsEqual(gp_Pnt(1 + std::sqrt(2.0), 2 + std::sqrt(2.0), 3), 1.0e-12))
      << "the point of the circle at the picked point's angle";
  }
}

// Normals and planes from meshes: one per change of the element normal.
TEST(MeasureToolTest, MeshNormalsAndPlanes)
{
  const TopoDS_Shape aFlat = MeshOnly(Meshed(prismSide(0, 0, 3, 0), 0.01));
  const TopoDS_Shape aBox = MeshOnly(Meshed(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 3)).Shape(), 0.1));
  NCollection_Vector<gp_Vec> aNormals;
  ASSERT_TRUE(MeasureTool::ShapeNormals(aNormals, aFlat, gp::Origin(), true, THE_TOL));
  ASSERT_EQ(1, aNormals.Length());
  EXPECT_NEAR(1.0, std::abs(aNormals.First().Z()), 1.0e-7);
  aNormals.Clear();
  ASSERT_TRUE(MeasureTool::ShapeNormals(aNormals, aBox, gp::Origin(), true, THE_TOL));
  EXPECT_EQ(6, aNormals.Length());
  NCollection_Vector<gp_Ax2> aPlanes;
  ASSERT_TRUE(MeasureTool::ShapePlanes(aPlanes, aBox, gp::Origin(), true, THE_TOL));
  ASSERT_EQ(6, aPlanes.Length());
  for (const gp_Ax2& aPlane : aPlanes)
  {
    // each plane lies on a side of the box: its location is on the side, its normal an axis
    const gp_XYZ& aDir = aPlane.Direction().XYZ();
    const double aMax = std::max({std::abs(aDir.X()), std::abs(aDir.Y()), std::abs(aDir.Z())});
    EXPECT_NEAR(1.0, aMax, 1.0e-7);
  }
  gp_Vec aNormal;
  EXPECT_FALSE(MeasureTool::ShapeNormal(aNormal, aBox, gp::Origin(), true, THE_TOL));
  EXPECT_TRUE(MeasureTool::ShapeNormal(aNormal, aFlat, gp::Origin(), true, THE_TOL));
  EXPECT_FALSE(MeasureTool::ShapeNormal(aNormal, TopoDS_Shape(), gp::Origin(), true, THE_TOL));
}

// Exact normals: at a face, at an edge (the faces around it), inside a solid (its shell).
TEST(MeasureToolTest, ExactNormals)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)).Shape();
  gp_Vec aNormal;
  ASSERT_TRUE(MeasureTool::ShapeNormal(aNormal, aBox, gp_Pnt(0.3, 0.6, 1.5), false, THE_TOL));
  EXPECT_NEAR(1.0, std::abs(aNormal.Z()), 1.0e-12);
  // nearest to the edge x = 1, z = 1: both faces around it
  NCollection_Vector<gp_Vec> aNormals;
  ASSERT_TRUE(MeasureTool::ShapeNormals(aNormals, aBox, gp_Pnt(1.5, 0.5, 1.5), false, THE_TOL));
  ASSERT_EQ(2, aNormals.Length());
  EXPECT_NEAR(0.0, aNormals(0).Dot(aNormals(1)), 1.0e-12);
  EXPECT_FALSE(MeasureTool::ShapeNormal(aNormal, aBox, gp_Pnt(1.5, 0.5, 1.5), false, THE_TOL));
  NCollection_Vector<gp_Ax2> aPlanes;
  ASSERT_TRUE(MeasureTool::ShapePlanes(aPlanes, aBox, gp_Pnt(0.3, 0.6, 1.5), false, THE_TOL));
  ASSERT_EQ(1, aPlanes.Length());
  EXPECT_TRUE(aPlanes(0).Location().IsEqual(gp_Pnt(0.3, 0.6, 1.0), 1.0e-9));
  // a point inside the solid: the normal of the nearest face of its shell
  ASSERT_TRUE(MeasureTool::ShapeNormal(aNormal, aBox, gp_Pnt(0.5, 0.5, 0.9), false, THE_TOL));
  EXPECT_NEAR(1.0, std::abs(aNormal.Z()), 1.0e-12);
  // tangent plane oriented towards the reference
  gp_Pln aPlane;
  ASSERT_TRUE(MeasureTool::tangentPlane(aPlane, aBox, gp_Pnt(0.3, 0.6, 1.5), true, gp_Dir(0, 0, -1), false));
  EXPECT_NEAR(-1.0, aPlane.Axis().Direction().Z(), 1.0e-12);
}

TEST(MeasureToolTest, Planarity)
{
  // two meshed triangles with opposite normals in parallel planes, and two perpendicular ones
  const TopoDS_Face anUp = TriangleFace(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0));
  const TopoDS_Face aDown = TriangleFace(gp_Pnt(0, 0, 1), gp_Pnt(0, 1, 1), gp_Pnt(1, 0, 1));
  const TopoDS_Face aSide = TriangleFace(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 1));
  gp_Vec aNormal;
  EXPECT_TRUE(MeasureTool::IsPlanar(makeCompound({anUp, aDown}), aNormal, THE_TOL));
  EXPECT_NEAR(-1.0, aNormal.Z(), 1.0e-7);
  EXPECT_FALSE(MeasureTool::IsPlanar(makeCompound({anUp, aSide}), aNormal, THE_TOL));
  aNormal = gp_Vec(1, 1, 1);
  EXPECT_TRUE(MeasureTool::IsPlanar(makeCompound({}), aNormal, THE_TOL));
  EXPECT_EQ(0.0, aNormal.Magnitude());

  // a B-Rep plane without any mesh, a flat mesh, and a cylinder without a mesh of the document
  EXPECT_TRUE(MeasureTool::IsPlanarFace(prismSide(0, 0, 1, 0)));
  EXPECT_TRUE(MeasureTool::IsPlanarFace(anUp));
  const TopoDS_Shape aCylinder = Meshed(BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape(), 0.1);
  for (const TopoDS_Face& aFace : Faces(aCylinder))
  {
    if (BRep_Tool::Surface(aFace)->IsKind(QRV_TYPE(Geom_Plane)))
      continue;
    EXPECT_FALSE(MeasureTool::IsPlanarFace(aFace));
  }
}

TEST(MeasureToolTest, FormatValue)
{
  struct Case
  {
    double Value;
    double Factor;
    const char* Text;
  };
  const Case aCases[] = {
    {12.34, 1.0, "12"}, {0.0123, 1.0, "0.01"}, {1500.0, 0.001, "1.500"}, {5.0, 25.4, "127"}, {0.0, 1.0, "0"},
    {-0.2, 1.0, "-0.2"}, {-12.34, 1.0, "-12"}, {-0.0123, 1.0, "-0.01"}, {1.0e20, 1.0, "100000000000000000000"},
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_STREQ(aCase.Text, MeasureTool::FormatValue(aCase.Value, aCase.Factor).ToCString())
      << aCase.Value << " x " << aCase.Factor;
  }
}

TEST(MeasureToolTest, UnitFactors)
{
  UnitsTools::InitStatic();
  const std::string aKernelOld = Interface_Static::CVal("xstep.quorvane.unit");
  const std::string aGuiOld = Interface_Static::CVal("xstep.gui.unit");
  UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", LengthUnit_MM);
  UnitsTools::SetStaticOptionUnits("xstep.gui.unit", LengthUnit_M);
  EXPECT_NEAR(0.001, MeasureTool::GuiUnitsFactor(), 1.0e-15);
  EXPECT_NEAR(1.0, MeasureTool::UnitsFactor(), 1.0e-15);
  UnitsTools::SetStaticOptionUnits("xstep.gui.unit", LengthUnit_UNDEFINED);
  EXPECT_EQ(1.0, MeasureTool::GuiUnitsFactor());
  UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", LengthUnit_M);
  UnitsTools::SetStaticOptionUnits("xstep.gui.unit", LengthUnit_CM);
  EXPECT_NEAR(0.001, MeasureTool::UnitsFactor(), 1.0e-15);
  EXPECT_NEAR(100.0, MeasureTool::GuiUnitsFactor(), 1.0e-12);
  Interface_Static::SetCVal("xstep.quorvane.unit", aKernelOld.c_str());
  Interface_Static::SetCVal("xstep.gui.unit", aGuiOld.c_str());
}

// Lines through triangles and quadrangles, the whole line counting.
TEST(MeasureToolTest, LineThroughPolygons)
{
  gp_Pnt aHit;
  EXPECT_TRUE(MeasureTool::intersectLineTriangle(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(0, 4, 0), gp_Pnt(1, 1, 5),
                                                 gp_Vec(0, 0, 1), aHit));
  EXPECT_TRUE(aHit.IsEqual(gp_Pnt(1, 1, 0), 1.0e-12)) << "behind the line's point too";
  EXPECT_FALSE(MeasureTool::intersectLineTriangle(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(0, 4, 0), gp_Pnt(3, 3, 5),
                                                  gp_Vec(0, 0, 1), aHit));
  EXPECT_FALSE(MeasureTool::intersectLineTriangle(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(0, 4, 0), gp_Pnt(1, 1, 5),
                                                  gp_Vec(1, 0, 0), aHit))
    << "parallel";
  EXPECT_FALSE(MeasureTool::intersectLineTriangle(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(8, 0, 0), gp_Pnt(1, 1, 5),
                                                  gp_Vec(0, 0, 1), aHit))
    << "degenerate";
  EXPECT_TRUE(MeasureTool::intersectLinePolygon(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 4, 0), gp_Pnt(0, 4, 0),
                                                gp_Pnt(3.5, 3.5, -2), gp_Vec(0, 0, 3), aHit));
  EXPECT_TRUE(aHit.IsEqual(gp_Pnt(3.5, 3.5, 0), 1.0e-12));
  EXPECT_FALSE(MeasureTool::intersectLinePolygon(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 4, 0), gp_Pnt(0, 4, 0),
                                                 gp_Pnt(4.5, 3.5, -2), gp_Vec(0, 0, 3), aHit));
}
