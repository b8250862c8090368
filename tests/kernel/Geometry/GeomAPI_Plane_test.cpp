// Curves between 3D and a plane's coordinates: To2d then To3d gives back the
// curve's points at the same parameters, on direct and indirect planes, for
// every kind with a rule of its own; curves out of the plane's parallels go
// through their B-spline form and still lie on the projection; the ProjLib
// forms of elementary objects and their refusals.
#include "GeomInt_TestTools.hxx"

#include <ElCLib.hxx>
#include <GeomAPI.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ProjLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
  const gp_Pln THE_DIRECT(gp_Ax3(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0)));
  const gp_Pln THE_INDIRECT = [] {
    gp_Ax3 anAx(gp_Pnt(-4, 0.5, 2), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
    anAx.YReverse();
    return gp_Pln(anAx);
  }();

  //! A frame lying in thePlane, turned by theAngle about its normal; theClockwise flips its sense.
  gp_Ax2 frameIn(const gp_Pln& thePlane, const Standard_Real theAngle, const Standard_Boolean theClockwise)
  {
    const gp_Dir aN = thePlane.Axis().Direction();
    const gp_Vec aX = gp_Vec(thePlane.XAxis().Direction()) * std::cos(theAngle)
                    + gp_Vec(thePlane.YAxis().Direction()) * std::sin(theAngle);
    const gp_Pnt aO = thePlane.Location().Translated(gp_Vec(thePlane.XAxis().Direction()) * 1.5
                                                     - gp_Vec(thePlane.YAxis().Direction()) * 0.7);
    return gp_Ax2(aO, theClockwise ? aN.Reversed() : aN, gp_Dir(aX));
  }

  quorvane::handle<Geom_BSplineCurve> rationalBSpline(const gp_Ax2& theFrame)
  {
    TColgp_Array1OfPnt aPoles(1, 5);
    TColStd_Array1OfReal aWeights(1, 5);
    for (int i = 1; i <= 5; ++i)
    {
      aPoles(i) = theFrame.Location().Translated(gp_Vec(theFrame.XDirection()) * i
                                                 + gp_Vec(theFrame.YDirection()) * ((i % 2) ? 1.0 : -0.5));
      aWeights(i) = 1.0 + 0.25 * i;
    }
    TColStd_Array1OfReal aKnots(1, 3);
    aKnots(1) = 0.0;
    aKnots(2) = 0.4;
    aKnots(3) = 1.0;
    TColStd_Array1OfInteger aMults(1, 3);
    aMults(1) = 4;
    aMults(2) = 1;
    aMults(3) = 4;
    return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 3);
  }

  struct PlaneCurveCase
  {
    const char* name;
    std::function<quorvane::handle<Geom_Curve>(const gp_Pln&)> make;
    std::function<Standard_Boolean(const quorvane::handle<Geom2d_Curve>&)> isKind;
  };

  template <class T>
  std::function<Standard_Boolean(const quorvane::handle<Geom2d_Curve>&)> kind()
  {
    return [](const quorvane::handle<Geom2d_Curve>& theC) { return !quorvane::handle<T>::DownCast(theC).IsNull(); };
  }
}

TEST(GeomAPI_Plane, CurvesInThePlaneGoToTwoDimensionsAndBackAtTheSameParameters)
{
  const std::vector<PlaneCurveCase> aCases = {
    { "line", [](const gp_Pln& p) { return new Geom_Line(gp_Ax1(frameIn(p, 0.3, false).Location(), frameIn(p, 0.3, false).XDirection())); },
      kind<Geom2d_Line>() },
    { "circle", [](const gp_Pln& p) { return new Geom_Circle(frameIn(p, 0.7, false), 2.0); }, kind<Geom2d_Circle>() },
    { "clockwise circle", [](const gp_Pln& p) { return new Geom_Circle(frameIn(p, -1.1, true), 0.5); },
      kind<Geom2d_Circle>() },
    { "ellipse", [](const gp_Pln& p) { return new Geom_Ellipse(frameIn(p, 2.0, false), 3.0, 1.0); },
      kind<Geom2d_Ellipse>() },
    { "clockwise hyperbola", [](const gp_Pln& p) { return new Geom_Hyperbola(frameIn(p, 0.2, true), 2.0, 0.5); },
      kind<Geom2d_Hyperbola>() },
    { "parabola", [](const gp_Pln& p) { return new Geom_Parabola(frameIn(p, 1.0, false), 0.75); },
      kind<Geom2d_Parabola>() },
    { "trimmed ellipse",
      [](const gp_Pln& p) { return new Geom_TrimmedCurve(new Geom_Ellipse(frameIn(p, 0.4, true), 2.0, 1.5), 1.0, 4.0); },
      kind<Geom2d_TrimmedCurve>() },
    { "offset along the normal",
      [](const gp_Pln& p) { return new Geom_OffsetCurve(new Geom_Circle(frameIn(p, 0.0, false), 2.0), 0.5, p.Axis().Direction()); },
      kind<Geom2d_OffsetCurve>() },
    { "offset against the normal",
      [](const gp_Pln& p) {
        return new Geom_OffsetCurve(rationalBSpline(frameIn(p, 0.5, false)), 0.25, p.Axis().Direction().Reversed());
      },
      kind<Geom2d_OffsetCurve>() },
    { "rational B-spline", [](const gp_Pln& p) { return rationalBSpline(frameIn(p, 0.9, true)); },
      kind<Geom2d_BSplineCurve>() },
    { "Bezier", [](const gp_Pln& p) {
        TColgp_Array1OfPnt aPoles(1, 4);
        const gp_Ax2 aF = frameIn(p, 0.1, false);
        for (int i = 1; i <= 4; ++i)
          aPoles(i) = aF.Location().Translated(gp_Vec(aF.XDirection()) * i + gp_Vec(aF.YDirection()) * (i * i * 0.3));
        return new Geom_BezierCurve(aPoles);
      },
      kind<Geom2d_BezierCurve>() },
  };
  for (const gp_Pln& aPlane : { THE_DIRECT, THE_INDIRECT })
  {
    for (const PlaneCurveCase& aCase : aCases)
    {
      SCOPED_TRACE(std::string(aCase.name) + (aPlane.Direct() ? " on a direct plane" : " on an indirect plane"));
      const quorvane::handle<Geom_Curve> aCurve = aCase.make(aPlane);
      const quorvane::handle<Geom2d_Curve> a2d = GeomAPI::To2d(aCurve, aPlane);
      ASSERT_FALSE(a2d.IsNull());
      EXPECT_TRUE(aCase.isKind(a2d));
      const quorvane::handle<Geom_Curve> aBack = GeomAPI::To3d(a2d, aPlane);
      ASSERT_FALSE(aBack.IsNull());
      const Standard_Real aFirst = std::max(aCurve->FirstParameter(), -3.0);
      const Standard_Real aLast = std::min(aCurve->LastParameter(), 3.0);
      EXPECT_NEAR(a2d->FirstParameter(), aCurve->FirstParameter(), 1e-12);
      for (int i = 0; i <= 16; ++i)
      {
        const Standard_Real aT = aFirst + (aLast - aFirst) * i / 16.0;
        EXPECT_LT(aBack->Value(aT).Distance(aCurve->Value(aT)), 1e-9) << "t = " << aT;
        const gp_Pnt2d aUV = a2d->Value(aT);
        EXPECT_LT(aPlane.Location()
                    .Translated(gp_Vec(aPlane.XAxis().Direction()) * aUV.X() + gp_Vec(aPlane.YAxis().Direction()) * aUV.Y())
                    .Distance(aCurve->Value(aT)),
                  1e-9);
      }
    }
  }
}

TEST(GeomAPI_Plane, CurvesOutOfParallelPlanesProjectThroughTheirBSplineForm)
{
  // A tilted circle projects onto an ellipse: every 2D point, lifted into
  // the plane and pushed along the normal, meets the circle.
  const gp_Pln& aPlane = THE_DIRECT;
  const gp_Ax2 aFrame(gp_Pnt(2, 1, 0), gp_Dir(1, 0, 0.3), gp_Dir(0, 1, 0));
  const Standard_Real aR = 1.7;
  const gp_Dir aN = aPlane.Axis().Direction();
  for (const quorvane::handle<Geom_Curve>& aCurve :
       { quorvane::handle<Geom_Curve>(new Geom_Circle(aFrame, aR)),
         quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(new Geom_Circle(aFrame, aR), 0.5, 2.5)) })
  {
    const quorvane::handle<Geom2d_Curve> a2d = GeomAPI::To2d(aCurve, aPlane);
    ASSERT_FALSE(quorvane::handle<Geom2d_BSplineCurve>::DownCast(a2d).IsNull());
    EXPECT_NEAR(a2d->FirstParameter(), aCurve->FirstParameter(), 1e-12);
    EXPECT_NEAR(a2d->LastParameter(), aCurve->LastParameter(), 1e-12);
    EXPECT_NEAR(a2d->Value(a2d->FirstParameter()).Distance(ProjLib::Project(aPlane, aCurve->Value(aCurve->FirstParameter()))),
                0.0, 1e-9);
    for (int i = 0; i <= 32; ++i)
    {
      const Standard_Real aT = a2d->FirstParameter() + (a2d->LastParameter() - a2d->FirstParameter()) * i / 32.0;
      const gp_Pnt2d aUV = a2d->Value(aT);
      const gp_Pnt aQ = aPlane.Location().Translated(gp_Vec(aPlane.XAxis().Direction()) * aUV.X()
                                                     + gp_Vec(aPlane.YAxis().Direction()) * aUV.Y());
      const gp_Vec aToCentre(aQ, aFrame.Location());
      const Standard_Real aLambda = aToCentre.Dot(gp_Vec(aFrame.Direction())) / aN.Dot(aFrame.Direction());
      const gp_Pnt aOnCirclePlane = aQ.Translated(gp_Vec(aN) * aLambda);
      EXPECT_NEAR(aOnCirclePlane.Distance(aFrame.Location()), aR, 1e-9) << "t = " << aT;
    }
  }
}

TEST(GeomAPI_Plane, CurvesWithoutAnImageAreNull)
{
  const gp_Pln& aPlane = THE_DIRECT;
  EXPECT_TRUE(GeomAPI::To2d(nullptr, aPlane).IsNull());
  EXPECT_TRUE(GeomAPI::To3d(nullptr, aPlane).IsNull());
  EXPECT_TRUE(GeomAPI::To2d(new Geom_Line(gp_Pnt(0, 0, 0), aPlane.Axis().Direction()), aPlane).IsNull());
  // A tilted parabola is unbounded: it has no B-spline form to project.
  EXPECT_TRUE(GeomAPI::To2d(new Geom_Parabola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.0), aPlane).IsNull());
  // A tilted line still has an image, slower than the line; a tilted
  // segment keeps its parameters as a degree 1 B-spline.
  const quorvane::handle<Geom_Line> aTiltedLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  EXPECT_FALSE(quorvane::handle<Geom2d_Line>::DownCast(GeomAPI::To2d(aTiltedLine, aPlane)).IsNull());
  const quorvane::handle<Geom_Curve> aSegment = new Geom_TrimmedCurve(aTiltedLine, -1.0, 3.0);
  const quorvane::handle<Geom2d_Curve> aSegment2d = GeomAPI::To2d(aSegment, aPlane);
  ASSERT_FALSE(quorvane::handle<Geom2d_BSplineCurve>::DownCast(aSegment2d).IsNull());
  for (const Standard_Real aT : { -1.0, 0.5, 3.0 })
    EXPECT_LT(aSegment2d->Value(aT).Distance(ProjLib::Project(aPlane, aSegment->Value(aT))), 1e-12);
}

TEST(ProjLib, ElementaryObjectsProjectIntoThePlanesCoordinates)
{
  for (const gp_Pln& aPlane : { THE_DIRECT, THE_INDIRECT })
  {
    SCOPED_TRACE(aPlane.Direct() ? "direct" : "indirect");
    const gp_Dir aN = aPlane.Axis().Direction();
    const gp_Pnt aP(3, -1, 7);
    const gp_Pnt2d aUV = ProjLib::Project(aPlane, aP);
    const gp_Pnt aFoot = aPlane.Location().Translated(gp_Vec(aPlane.XAxis().Direction()) * aUV.X()
                                                      + gp_Vec(aPlane.YAxis().Direction()) * aUV.Y());
    EXPECT_NEAR(gp_Vec(aFoot, aP).Crossed(gp_Vec(aN)).Magnitude(), 0.0, 1e-12);

    const gp_Lin aLine(gp_Pnt(1, 2, 3), gp_Dir(1, -2, 0.5));
    const gp_Lin2d aLine2d = ProjLib::Project(aPlane, aLine);
    for (const Standard_Real aT : { -2.0, 0.0, 3.0 })
    {
      const gp_Pnt2d aImage = ProjLib::Project(aPlane, aLine.Location().Translated(gp_Vec(aLine.Direction()) * aT));
      EXPECT_NEAR(aLine2d.Distance(aImage), 0.0, 1e-12);
    }

    const gp_Circ aCirc(frameIn(aPlane, 0.4, true).Translated(gp_Vec(aN) * 5.0), 2.5);
    const gp_Circ2d aCirc2d = ProjLib::Project(aPlane, aCirc);
    const gp_Elips anElips(frameIn(aPlane, 1.4, false).Translated(gp_Vec(aN) * -2.0), 2.5, 0.5);
    const gp_Elips2d anElips2d = ProjLib::Project(aPlane, anElips);
    for (const Standard_Real aT : { 0.0, 1.0, 2.5, 5.0 })
    {
      EXPECT_LT(ElCLib::Value(aT, aCirc2d).Distance(ProjLib::Project(aPlane, ElCLib::Value(aT, aCirc))), 1e-12);
      EXPECT_LT(ElCLib::Value(aT, anElips2d).Distance(ProjLib::Project(aPlane, ElCLib::Value(aT, anElips))), 1e-12);
    }
  }
}

TEST(ProjLib, ObjectsWithoutAnImageOfTheirKindRaise)
{
  const gp_Pln aPlane = THE_INDIRECT;
  EXPECT_EQ(GeomIntTest::FailureText([&] { ProjLib::Project(aPlane, gp_Lin(gp_Pnt(1, 1, 1), aPlane.Axis().Direction())); }),
            "gp_Dir2d() - input vector has zero norm");
  const gp_Ax2 aTilted(gp_Pnt(0, 0, 0), gp_Dir(1, 2, 3));
  EXPECT_EQ(GeomIntTest::FailureText([&] { ProjLib::Project(aPlane, gp_Circ(aTilted, 1.0)); }),
            "ProjLib: circle not parallel to the plane");
  EXPECT_EQ(GeomIntTest::FailureText([&] { ProjLib::Project(aPlane, gp_Elips(aTilted, 2.0, 1.0)); }),
            "ProjLib: ellipse not parallel to the plane");
}
