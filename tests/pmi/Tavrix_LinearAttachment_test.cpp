// Where linear dimensions attach to vertices, edges and faces, and the
// working planes they find.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Tavrix_LinearSegments.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  TopoDS_Shape vertex(double theX, double theY, double theZ) { return BRepBuilderAPI_MakeVertex(gp_Pnt(theX, theY, theZ)); }
  TopoDS_Shape segment(const gp_Pnt& theA, const gp_Pnt& theB) { return BRepBuilderAPI_MakeEdge(theA, theB).Edge(); }
  TopoDS_Shape circle(const gp_Pnt& theCentre, double theRadius)
  {
    return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(theCentre, gp::DZ()), theRadius)).Edge();
  }
  TopoDS_Shape square(double theZ, const gp_Dir& theNormal = gp::DZ())
  {
    return BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pln(gp_Pnt(0, 0, theZ), theNormal)), -5.0, 5.0, -5.0, 5.0, 1e-7)
      .Face();
  }

  //! The face of theSolid on the plane with that normal, through that point.
  TopoDS_Shape faceOf(const TopoDS_Shape& theSolid, const std::function<bool(const TopoDS_Face&)>& theTest)
  {
    for (TopExp_Explorer anExp(theSolid, TopAbs_FACE); anExp.More(); anExp.Next())
      if (theTest(TopoDS::Face(anExp.Current())))
        return anExp.Current();
    return TopoDS_Shape();
  }

  quorvane::handle<Tavrix_LinearSegments> segments()
  {
    return new Tavrix_LinearSegments(new Tavrix_PrsBaseParameters(false), quorvane::handle<Tavrix_Label>(), false);
  }
}

TEST(Tavrix_LinearAttachment, PointsBetweenTwoShapes)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10.0, 20.0, 30.0).Shape();
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(100, 0, 0), gp::DZ()), 5.0, 40.0).Shape();
  const auto aPlanarAt = [](double theZ) {
    return [theZ](const TopoDS_Face& theFace) {
      const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theFace));
      return !aPlane.IsNull() && std::abs(aPlane->Location().Z() - theZ) < 1e-9
          && aPlane->Axis().Direction().IsParallel(gp::DZ(), 1e-9);
    };
  };
  TopoDS_Shape aTopCircle, aBottomCircle;
  for (TopExp_Explorer anExp(aCylinder, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
    if (aCurve.IsNull() || !aCurve->IsKind(QRV_TYPE(Geom_Circle)))
      continue;
    (aCurve->Value(aFirst).Z() > 20.0 ? aTopCircle : aBottomCircle) = anEdge;
  }
  ASSERT_FALSE(aTopCircle.IsNull());
  ASSERT_FALSE(aBottomCircle.IsNull());

  struct Row
  {
    const char* Name;
    TopoDS_Shape First, Second;
    bool IsFound;
    gp_Pnt P1, P2;
  };
  const Row aRows[] = {
    {"two vertices", vertex(0, 0, 0), vertex(10, 0, 0), true, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)},
    {"vertex and line, beyond its end", vertex(20, 5, 0), segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), true,
     gp_Pnt(20, 5, 0), gp_Pnt(20, 0, 0)},
    {"line and vertex: the vertex first", segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), vertex(3, 4, 0), true,
     gp_Pnt(3, 4, 0), gp_Pnt(3, 0, 0)},
    {"vertex and plane", vertex(1, 2, 7), square(0), true, gp_Pnt(1, 2, 7), gp_Pnt(1, 2, 0)},
    {"parallel lines", segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), segment(gp_Pnt(-5, 3, 0), gp_Pnt(5, 3, 0)), true,
     gp_Pnt(10, 0, 0), gp_Pnt(10, 3, 0)},
    {"circles of a cylinder", aBottomCircle, aTopCircle, true, gp_Pnt(105, 0, 0), gp_Pnt(105, 0, 40)},
    {"concentric circles", circle(gp::Origin(), 2.0), circle(gp::Origin(), 5.0), true, gp_Pnt(2, 0, 0), gp_Pnt(5, 0, 0)},
    {"parallel faces of a box", faceOf(aBox, aPlanarAt(0.0)), faceOf(aBox, aPlanarAt(30.0)), true, gp_Pnt(), gp_Pnt()},
    {"vertex and solid: minimum distance", vertex(-4, 5, 5), aBox, true, gp_Pnt(-4, 5, 5), gp_Pnt(0, 5, 5)},
    {"edge and solid fail", segment(gp_Pnt(-10, 0, 0), gp_Pnt(-10, 5, 0)), aBox, false, gp_Pnt(), gp_Pnt()},
    {"crossing lines touch", segment(gp_Pnt(-5, 0, 0), gp_Pnt(5, 0, 0)), segment(gp_Pnt(0, -5, 0), gp_Pnt(0, 5, 0)),
     false, gp_Pnt(), gp_Pnt()},
    {"coincident vertices", vertex(1, 1, 1), vertex(1, 1, 1), false, gp_Pnt(), gp_Pnt()},
    {"null shape", TopoDS_Shape(), vertex(1, 1, 1), false, gp_Pnt(), gp_Pnt()},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Tavrix_LinearSegments> aSegments = segments();
    aSegments->SetPlane(gp_Ax2(gp_Pnt(1, 2, 3), gp::DX()));
    const bool isFound = aSegments->Init(aRow.First, aRow.Second, false, gp_Ax2());
    EXPECT_EQ(aRow.IsFound, isFound);
    if (!aRow.IsFound)
    {
      // A failure leaves the working plane.
      EXPECT_TRUE(aSegments->Plane().Direction().IsEqual(gp::DX(), 0.0));
      continue;
    }
    if (std::string(aRow.Name) == "parallel faces of a box")
    {
      EXPECT_NEAR(30.0, aSegments->FirstPoint().Distance(aSegments->SecondPoint()), 1e-6);
      EXPECT_NEAR(aSegments->FirstPoint().X(), aSegments->SecondPoint().X(), 1e-9);
      continue;
    }
    EXPECT_TRUE(aSegments->FirstPoint().IsEqual(aRow.P1, 1e-6))
      << aSegments->FirstPoint().X() << " " << aSegments->FirstPoint().Y() << " " << aSegments->FirstPoint().Z();
    EXPECT_TRUE(aSegments->SecondPoint().IsEqual(aRow.P2, 1e-6))
      << aSegments->SecondPoint().X() << " " << aSegments->SecondPoint().Y() << " " << aSegments->SecondPoint().Z();
    // The working plane holds the measured direction.
    const gp_Dir aD(aSegments->SecondPoint().XYZ() - aSegments->FirstPoint().XYZ());
    EXPECT_NEAR(M_PI / 2.0, aSegments->Plane().Direction().Angle(aD), 1e-9);
  }
}

TEST(Tavrix_LinearAttachment, WorkingPlanes)
{
  struct Row
  {
    gp_Pnt P2;
    gp_Dir Normal;
  };
  const Row aRows[] = {
    {gp_Pnt(10, 0, 0), gp::DZ()},
    {gp_Pnt(0, 0, 10), gp::DX()}, // in YOZ
    {gp_Pnt(1, 1, 1), gp_Dir(gp_Dir(1, 1, 1).Crossed(gp::DZ().Crossed(gp_Dir(1, 1, 1))))},
  };
  for (const Row& aRow : aRows)
  {
    quorvane::handle<Tavrix_LinearSegments> aSegments = segments();
    ASSERT_TRUE(aSegments->Init(vertex(0, 0, 0), BRepBuilderAPI_MakeVertex(aRow.P2).Shape(), false, gp_Ax2()));
    EXPECT_TRUE(aSegments->Plane().Direction().IsEqual(aRow.Normal, 1e-12)) << aRow.P2.Z();
  }
  // A given plane holding the points is taken; one that does not is replaced, and the call still succeeds.
  quorvane::handle<Tavrix_LinearSegments> aSegments = segments();
  const gp_Ax2 aGiven(gp_Pnt(0, 0, 5), gp::DY(), gp::DX());
  ASSERT_TRUE(aSegments->Init(vertex(0, 0, 0), vertex(10, 0, 0), true, aGiven));
  EXPECT_TRUE(aSegments->Plane().Location().IsEqual(gp_Pnt(0, 0, 5), 0.0));
  ASSERT_TRUE(aSegments->Init(vertex(0, 0, 0), vertex(0, 10, 0), true, aGiven));
  EXPECT_TRUE(aSegments->Plane().Direction().IsEqual(gp::DZ(), 1e-12));
}

TEST(Tavrix_LinearAttachment, OneEdge)
{
  quorvane::handle<Tavrix_LinearSegments> aSegments = segments();
  EXPECT_FALSE(aSegments->Init(circle(gp::Origin(), 3.0)));    // closed: its ends coincide
  EXPECT_FALSE(aSegments->Init(vertex(0, 0, 0)));
  EXPECT_FALSE(aSegments->Init(TopoDS_Shape()));
  EXPECT_FALSE(aSegments->Init(BRepBuilderAPI_MakeEdge(gp_Lin(gp::Origin(), gp::DX())).Edge())); // infinite
  ASSERT_TRUE(aSegments->Init(segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 8))));
  EXPECT_TRUE(aSegments->SecondPoint().IsEqual(gp_Pnt(0, 0, 8), 1e-12));
  // The XOY plane does not hold +Z: a plane through its location that does.
  EXPECT_NEAR(M_PI / 2.0, aSegments->Plane().Direction().Angle(gp::DZ()), 1e-12);
  // The dimension takes that plane as its own; the layout then holds.
  aSegments->Settings()->myPlane = aSegments->Plane();
  aSegments->RecalculateParams();
  EXPECT_TRUE(aSegments->IsValid());
}
