// Curves against elementary surfaces: the number of points each pair has in
// closed form, each point on both (at its curve parameter and its surface
// parameters), in increasing curve parameter; curves lying in a surface as
// segments; ranges and trims cut the answer; other kinds are not done.
#include "GeomInt_TestTools.hxx"

#include <GeomAPI_IntCS.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <GeomConvert.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
  // A frame away from the axes, so that no answer is a round number by chance.
  const gp_Ax3 THE_FRAME(gp_Pnt(0.5, -1, 2), gp_Dir(0.1, 0.2, 1), gp_Dir(1, 0, -0.1));

  gp_Pnt at(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    return THE_FRAME.Location().Translated(gp_Vec(THE_FRAME.XDirection()) * theX + gp_Vec(THE_FRAME.YDirection()) * theY
                                           + gp_Vec(THE_FRAME.Direction()) * theZ);
  }
  gp_Dir along(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    return gp_Dir(gp_Vec(at(theX, theY, theZ).XYZ() - THE_FRAME.Location().XYZ()));
  }
  gp_Ax2 frame(const gp_Pnt& theO, const gp_Dir& theN, const gp_Dir& theX) { return gp_Ax2(theO, theN, theX); }

  struct IntCSCase
  {
    const char* name;
    quorvane::handle<Geom_Curve> curve;
    quorvane::handle<Geom_Surface> surface;
    Standard_Integer nbPoints, nbSegments;
  };
}

TEST(GeomAPI_IntCS, CurvesMeetElementarySurfacesWhereTheClosedFormsSay)
{
  const gp_Ax2 aXY = frame(at(0, 0, 0), along(0, 0, 1), along(1, 0, 0));
  const gp_Ax2 aXZ = frame(at(0, 0, 0), along(0, -1, 0), along(1, 0, 0));
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Ax3(aXZ));
  const quorvane::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface(THE_FRAME, 2.0);
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(THE_FRAME, 2.0);
  const quorvane::handle<Geom_Surface> aCone = new Geom_ConicalSurface(THE_FRAME, 0.4, 1.0);
  const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(THE_FRAME, 3.0, 1.0);
  const quorvane::handle<Geom_Surface> anUpperHalf =
    new Geom_RectangularTrimmedSurface(aSphere, 0.0, M_PI / 2, Standard_False);
  const Standard_Real anApexZ = -1.0 / std::tan(0.4);
  const std::vector<IntCSCase> aCases = {
    { "circle across a plane", new Geom_Circle(aXY, 1.5), aPlane, 2, 0 },
    { "circle touching a plane", new Geom_Circle(frame(at(0, 1.5, 0), along(0, 0, 1), along(1, 0, 0)), 1.5), aPlane, 1, 0 },
    { "circle touching at its origin", new Geom_Circle(frame(at(0, 1.5, 0), along(0, 0, 1), along(0, -1, 0)), 1.5),
      aPlane, 1, 0 },
    { "circle in a plane", new Geom_Circle(aXZ, 1.0), aPlane, 0, 1 },
    { "arc across a plane", new Geom_TrimmedCurve(new Geom_Circle(aXY, 1.5), 1.0, 4.0), aPlane, 1, 0 },
    { "line across a plane", new Geom_Line(at(0, 3, 0), along(0.3, -1, 0.2)), aPlane, 1, 0 },
    { "line in a plane", new Geom_Line(at(1, 0, 0), along(0.3, 0, 0.2)), aPlane, 0, 1 },
    { "line nearly along a plane", new Geom_Line(at(0, 1, 0), along(1, -1e-7, 0)), aPlane, 1, 0 },
    { "line nearly along a cylinder", new Geom_Line(at(0, 1, 0), along(1e-7, 0, 1)), aCyl, 2, 0 },
    { "line through a cylinder", new Geom_Line(at(-5, 0.5, 1), along(1, 0.1, 0.05)), aCyl, 2, 0 },
    { "line touching a cylinder", new Geom_Line(at(-5, 2, 1), along(1, 0, 0.3)), aCyl, 1, 0 },
    { "line along a cylinder", new Geom_Line(at(0, -2, 0), along(0, 0, 1)), aCyl, 0, 1 },
    { "line inside a cylinder", new Geom_Line(at(0.5, 0, 0), along(0, 0, 1)), aCyl, 0, 0 },
    { "parabola across a cylinder", new Geom_Parabola(aXY, 0.5), aCyl, 2, 0 },
    { "circle around a cylinder", new Geom_Circle(frame(at(0, 0, 3), along(0, 0, 1), along(1, 0, 0)), 2.0), aCyl, 0, 1 },
    { "line through a sphere", new Geom_Line(at(1, 1, -5), along(0, 0, 1)), aSphere, 2, 0 },
    { "line touching a sphere", new Geom_Line(at(2, -4, 0), along(0, 1, 0)), aSphere, 1, 0 },
    { "ellipse across a sphere", new Geom_Ellipse(aXY, 3.0, 1.0), aSphere, 4, 0 },
    { "line through an upper hemisphere", new Geom_Line(at(1, 1, -5), along(0, 0, 1)), anUpperHalf, 1, 0 },
    { "line through both nappes", new Geom_Line(at(-10, 0.3, anApexZ + 1.0), along(1, 0, 0)), aCone, 2, 0 },
    { "line on a cone", new Geom_Line(at(0, 0, anApexZ), along(std::sin(0.4), 0, std::cos(0.4))), aCone, 0, 1 },
    { "hyperbola across a plane", new Geom_Hyperbola(aXZ, 1.0, 0.5),
      new Geom_Plane(gp_Ax3(frame(at(2, 0, 0), along(1, 0, 0), along(0, 1, 0)))), 2, 0 },
    { "line through a torus", new Geom_Line(at(-10, 0, 0), along(1, 0, 0)), aTorus, 4, 0 },
    { "line touching a torus twice", new Geom_Line(at(-10, 0, 1), along(1, 0, 0)), aTorus, 2, 0 },
    { "circle on a torus", new Geom_Circle(frame(at(0, 0, 0), along(0, 0, 1), along(1, 0, 0)), 4.0), aTorus, 0, 1 },
    { "circle around a tube", new Geom_Circle(frame(at(3, 0, 0), along(0, 1, 0), along(1, 0, 0)), 2.0), aTorus, 0, 0 },
    { "circle across a torus", new Geom_Circle(frame(at(3, 0, 0), along(0, 0, 1), along(1, 0, 0)), 1.5), aTorus, 4, 0 },
  };
  for (const IntCSCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const GeomAPI_IntCS anInt(aCase.curve, aCase.surface);
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_EQ(anInt.NbPoints(), aCase.nbPoints);
    EXPECT_EQ(anInt.NbSegments(), aCase.nbSegments);
    Standard_Real aPrevW = -Precision::Infinite();
    for (Standard_Integer i = 1; i <= anInt.NbPoints(); ++i)
    {
      Standard_Real aU = 0.0, aV = 0.0, aW = 0.0;
      anInt.Parameters(i, aU, aV, aW);
      EXPECT_GT(aW, aPrevW) << "point " << i;
      aPrevW = aW;
      EXPECT_GE(aW, aCase.curve->FirstParameter() - 1e-9);
      EXPECT_LE(aW, aCase.curve->LastParameter() + 1e-9);
      EXPECT_LT(aCase.curve->Value(aW).Distance(anInt.Point(i)), 1e-9) << "point " << i;
      EXPECT_LT(aCase.surface->Value(aU, aV).Distance(anInt.Point(i)), 1e-7) << "point " << i;
    }
    for (Standard_Integer i = 1; i <= anInt.NbSegments(); ++i)
    {
      const quorvane::handle<Geom_Curve> aSegment = anInt.Segment(i);
      const Standard_Real aFirst = std::max(aSegment->FirstParameter(), -10.0);
      const Standard_Real aLast = std::min(aSegment->LastParameter(), 10.0);
      for (int k = 0; k <= 8; ++k)
      {
        const gp_Pnt aP = aSegment->Value(aFirst + (aLast - aFirst) * k / 8.0);
        EXPECT_LT(aP.Distance(aCase.curve->Value(aFirst + (aLast - aFirst) * k / 8.0)), 1e-12);
      }
    }
  }
}

TEST(GeomAPI_IntCS, TheCircleAndThePlaneOfADimensionGiveTwoPointsInOrder)
{
  // A diameter through the plane normal to the dimension's direction:
  // the points at angles -pi/2 and pi/2 about the direction, in that order.
  const gp_Ax2 aPos(gp_Pnt(10, 20, 30), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(aPos, 5.0);
  const GeomAPI_IntCS anInt(aCircle, new Geom_Plane(gp_Pnt(10, 20, 30), gp_Dir(1, 0, 0)));
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbPoints(), 2);
  EXPECT_LT(anInt.Point(1).Distance(gp_Pnt(10, 25, 30)), 1e-12);
  EXPECT_LT(anInt.Point(2).Distance(gp_Pnt(10, 15, 30)), 1e-12);
}

TEST(GeomAPI_IntCS, OtherKindsAndBadDataAreNotDone)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.0);
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  EXPECT_FALSE(GeomAPI_IntCS(GeomConvert::CurveToBSplineCurve(aCircle), aPlane).IsDone());
  EXPECT_FALSE(GeomAPI_IntCS(aCircle, new Geom_SurfaceOfLinearExtrusion(aCircle, gp_Dir(0, 0, 1))).IsDone());
  EXPECT_FALSE(GeomAPI_IntCS(nullptr, aPlane).IsDone());
  EXPECT_FALSE(GeomAPI_IntCS(aCircle, nullptr).IsDone());
  EXPECT_FALSE(GeomAPI_IntCS(new Geom_Line(gp_Pnt(aNaN, 0, 0), gp_Dir(0, 0, 1)), aPlane).IsDone());
  EXPECT_FALSE(GeomAPI_IntCS(aCircle, new Geom_Plane(gp_Pnt(0, aNaN, 0), gp_Dir(0, 0, 1))).IsDone());
  // Far out of range: done with finite points, or not done; never an error.
  for (const quorvane::handle<Geom_Curve>& aFar :
       { quorvane::handle<Geom_Curve>(new Geom_Line(gp_Pnt(1e300, -1e300, 0), gp_Dir(1, 1, 1))),
         quorvane::handle<Geom_Curve>(new Geom_Circle(gp_Ax2(gp_Pnt(0, 1e307, 0), gp_Dir(1, 0, 0)), 1e308)) })
  {
    GeomAPI_IntCS anInt;
    EXPECT_NO_THROW(anInt.Perform(aFar, new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1e300)));
    for (Standard_Integer i = 1; anInt.IsDone() && i <= anInt.NbPoints(); ++i)
      EXPECT_TRUE(std::isfinite(anInt.Point(i).X()) && std::isfinite(anInt.Point(i).Y()));
  }

  const GeomAPI_IntCS aNotDone;
  EXPECT_EQ(GeomIntTest::FailureText([&] { aNotDone.NbPoints(); }), "GeomAPI_IntCS::NbPoints() - not done");
  EXPECT_EQ(GeomIntTest::FailureText([&] { aNotDone.NbSegments(); }), "GeomAPI_IntCS::NbSegments() - not done");
  EXPECT_EQ(GeomIntTest::FailureText([&] { aNotDone.Point(1); }), "GeomAPI_IntCS::Point() - not done");
  const GeomAPI_IntCS aDone(aCircle, aPlane);
  Standard_Real aU = 0.0, aV = 0.0, aW = 0.0;
  EXPECT_EQ(GeomIntTest::FailureText([&] { aDone.Parameters(3, aU, aV, aW); }), "GeomAPI_IntCS::Parameters() - index out of range");
  EXPECT_EQ(GeomIntTest::FailureText([&] { aDone.Segment(1); }), "GeomAPI_IntCS::Segment() - index out of range");
}

TEST(GeomAPI_IntCS, RandomCurvesCrossAsOftenAsDenseSamplingSays)
{
  // Circles and segments in every position against quadrics and tori: the
  // points found are on both, and as many as the changes of side of 100,000
  // samples of the curve (cases that come within 1e-4 of the surface without
  // crossing it, near contacts, are left out: there the count depends on the contact).
  std::mt19937 aRng(2026);
  std::uniform_real_distribution<Standard_Real> aCoord(-2.0, 2.0);
  const auto aDir = [&] {
    gp_Vec aV(aCoord(aRng), aCoord(aRng), aCoord(aRng));
    return aV.Magnitude() < 0.1 ? gp_Dir(1, 0, 0) : gp_Dir(aV);
  };
  int aNbCompared = 0;
  for (int i = 0; i < 200; ++i)
  {
    const gp_Ax3 aFrame(gp_Pnt(aCoord(aRng), aCoord(aRng), aCoord(aRng)), aDir());
    quorvane::handle<Geom_Surface> aSurface;
    // The signed distance of the surface, written here from its equation.
    std::function<Standard_Real(const gp_Pnt&)> aSide;
    const Standard_Real aR = 1.0 + 0.5 * std::fabs(aCoord(aRng));
    const auto aLocal = [aFrame](const gp_Pnt& theP, Standard_Real& theRho, Standard_Real& theZ) {
      const gp_Vec aV(aFrame.Location(), theP);
      theZ = aV.Dot(gp_Vec(aFrame.Direction()));
      theRho = (aV - gp_Vec(aFrame.Direction()) * theZ).Magnitude();
    };
    switch (i % 4)
    {
      case 0:
        aSurface = new Geom_Plane(aFrame);
        aSide = [aLocal](const gp_Pnt& theP) { Standard_Real aRho, aZ; aLocal(theP, aRho, aZ); return aZ; };
        break;
      case 1:
        aSurface = new Geom_CylindricalSurface(aFrame, aR);
        aSide = [aLocal, aR](const gp_Pnt& theP) { Standard_Real aRho, aZ; aLocal(theP, aRho, aZ); return aRho - aR; };
        break;
      case 2:
        aSurface = new Geom_SphericalSurface(aFrame, aR);
        aSide = [aLocal, aR](const gp_Pnt& theP) { Standard_Real aRho, aZ; aLocal(theP, aRho, aZ); return std::hypot(aRho, aZ) - aR; };
        break;
      default:
        aSurface = new Geom_ToroidalSurface(aFrame, aR + 0.6, 0.5);
        aSide = [aLocal, aR](const gp_Pnt& theP) {
          Standard_Real aRho, aZ;
          aLocal(theP, aRho, aZ);
          return std::hypot(aRho - aR - 0.6, aZ) - 0.5;
        };
        break;
    }
    const gp_Pnt aStart(aCoord(aRng), aCoord(aRng), aCoord(aRng));
    const quorvane::handle<Geom_Curve> aCurve =
      (i / 4) % 2 == 0 ? quorvane::handle<Geom_Curve>(new Geom_Circle(gp_Ax2(aStart, aDir()), 0.5 + std::fabs(aCoord(aRng))))
                       : quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(new Geom_Line(aStart, aDir()), -4.0, 4.0));
    const GeomAPI_IntCS anInt(aCurve, aSurface);
    ASSERT_TRUE(anInt.IsDone()) << "case " << i;
    const int aNb = 100000;
    int aChanges = 0;
    Standard_Boolean isNearContact = Standard_False;
    const Standard_Real aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
    Standard_Real aPrevPrev = RealLast(), aPrev = aSide(aCurve->Value(aFirst));
    for (int k = 1; k <= aNb; ++k)
    {
      const Standard_Real aF = aSide(aCurve->Value(aFirst + (aLast - aFirst) * k / aNb));
      aChanges += (aF < 0.0) != (aPrev < 0.0) ? 1 : 0;
      // An extreme of the distance close to the surface, without crossing it.
      isNearContact |= std::fabs(aPrev) < 1e-4 && std::fabs(aPrev) <= std::fabs(aF)
                    && std::fabs(aPrev) <= std::fabs(aPrevPrev) && (aF < 0.0) == (aPrev < 0.0)
                    && (aPrevPrev < 0.0) == (aPrev < 0.0);
      aPrevPrev = aPrev;
      aPrev = aF;
    }
    for (Standard_Integer k = 1; k <= anInt.NbPoints(); ++k)
      EXPECT_LT(std::fabs(aSide(anInt.Point(k))), 1e-9) << "case " << i << ", point " << k;
    if (isNearContact)
      continue;
    ++aNbCompared;
    EXPECT_EQ(anInt.NbPoints(), aChanges) << "case " << i;
    EXPECT_EQ(anInt.NbSegments(), 0) << "case " << i;
  }
  EXPECT_GT(aNbCompared, 150);
}
