// Pipes of wires against closed forms: a circle along a line is the
// cylinder, along a circle the torus (area and volume by Pappus), along a
// line and an arc joined end to end the cylinder and the quarter torus;
// spines and profiles that make no pipe leave it not done.
#include "FaceAreas.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  TopoDS_Wire wireOf(const quorvane::handle<Geom_Curve>& theCurve, const double theFirst, const double theLast)
  {
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(theCurve, theFirst, theLast).Edge()).Wire();
  }
}

TEST(BRepOffsetAPIMakePipe, CircleAlongLinesAndCirclesByPappus)
{
  const double r = 2.0, R = 11.0, L = 30.0;
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Curve> aRing = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), R);
  // The line from z = 0 to 30, then a quarter turn of radius R about the
  // axis through (R, 0, 30) along y, ending towards +x.
  const quorvane::handle<Geom_Curve> aBend =
    new Geom_Circle(gp_Ax2(gp_Pnt(R, 0, L), gp_Dir(0, 1, 0), gp_Dir(-1, 0, 0)), R);
  BRepBuilderAPI_MakeWire aBent;
  aBent.Add(BRepBuilderAPI_MakeEdge(aLine, 0.0, L).Edge());
  aBent.Add(BRepBuilderAPI_MakeEdge(aBend, 0.0, M_PI / 2.0).Edge());
  const struct
  {
    const char* Name;
    TopoDS_Wire Spine;
    gp_Ax2 ProfileAxis;
    double Area, Volume;
  } THE_ROWS[] = {
    {"line: the cylinder", wireOf(aLine, 0.0, L), gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0 * M_PI * r * L,
     M_PI * r * r * L},
    {"circle: the torus", wireOf(aRing, 0.0, 2.0 * M_PI), gp_Ax2(gp_Pnt(R, 0, 0), gp_Dir(0, 1, 0)),
     4.0 * M_PI * M_PI * R * r, 2.0 * M_PI * M_PI * R * r * r},
    {"line and a quarter turn", aBent.Wire(), gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
     2.0 * M_PI * r * (L + M_PI * R / 2.0), M_PI * r * r * (L + M_PI * R / 2.0)},
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    BRepOffsetAPI_MakePipe aPipe(aRow.Spine, wireOf(new Geom_Circle(aRow.ProfileAxis, r), 0.0, 2.0 * M_PI));
    aPipe.Build();
    ASSERT_TRUE(aPipe.IsDone());
    const TopoDS_Shape& aShape = aPipe.Shape();
    EXPECT_NEAR(aRow.Area, FaceAreas(aShape), 1e-6 * aRow.Area);
    // Only a closed tube bounds its volume alone.
    if (std::string(aRow.Name) == "circle: the torus")
      EXPECT_NEAR(aRow.Volume, std::abs(FaceVolumes(aShape)), 1e-6 * aRow.Volume);
  }
}

TEST(BRepOffsetAPIMakePipe, PipesThatCannotBeMadeAreNotDone)
{
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const TopoDS_Wire aSpine = wireOf(aLine, 0.0, 10.0);
  BRep_Builder aBuilder;
  TopoDS_Wire aGap;
  aBuilder.MakeWire(aGap);
  aBuilder.Add(aGap, BRepBuilderAPI_MakeEdge(aLine, 0.0, 1.0).Edge());
  aBuilder.Add(aGap, BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(5, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0).Edge());
  const TopoDS_Wire aCircle = wireOf(new Geom_Circle(gp_Ax2(), 1.0), 0.0, 2.0 * M_PI);
  const struct
  {
    const char* Name;
    TopoDS_Wire Spine;
    TopoDS_Shape Profile;
  } THE_ROWS[] = {
    {"no spine", TopoDS_Wire(), aCircle},
    {"no profile", aSpine, TopoDS_Shape()},
    {"spine edges apart", aGap, aCircle},
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    BRepOffsetAPI_MakePipe aPipe(aRow.Spine, aRow.Profile);
    aPipe.Build();
    EXPECT_FALSE(aPipe.IsDone());
    EXPECT_THROW(aPipe.Shape(), StdFail_NotDone);
  }
}
