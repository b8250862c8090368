// Plane sections in closed form: each pair's lines are the expected kinds
// with the expected sizes, lie on both surfaces (checked densely against
// each surface's own equation), are cut to trimmed bounds (arcs, segments,
// rays) and come with their images in the coordinates of planes; tangent
// contacts are points; other pairs and bad data are not done.
#include "GeomInt_TestTools.hxx"

#include <GeomAPI_IntSS.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom2d_Curve.hxx>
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
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
  //! Distance from theP to the untrimmed surface under theS, from its equation.
  Standard_Real offSurface(const quorvane::handle<Geom_Surface>& theS, const gp_Pnt& theP)
  {
    quorvane::handle<Geom_Surface> aS = theS;
    if (const quorvane::handle<Geom_RectangularTrimmedSurface> aT =
          quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aS))
      aS = aT->BasisSurface();
    const gp_Ax3 aPos = quorvane::handle<Geom_ElementarySurface>::DownCast(aS)->Position();
    const gp_Vec aV(aPos.Location(), theP);
    const Standard_Real aZ = aV.Dot(gp_Vec(aPos.Direction()));
    const Standard_Real aRho = (aV - gp_Vec(aPos.Direction()) * aZ).Magnitude();
    if (!quorvane::handle<Geom_Plane>::DownCast(aS).IsNull())
      return std::fabs(aZ);
    if (const auto aCyl = quorvane::handle<Geom_CylindricalSurface>::DownCast(aS))
      return std::fabs(aRho - aCyl->Radius());
    if (const auto aSph = quorvane::handle<Geom_SphericalSurface>::DownCast(aS))
      return std::fabs(aV.Magnitude() - aSph->Radius());
    const auto aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aS);
    const Standard_Real anA = aCone->SemiAngle();
    const Standard_Real aH = aZ + aCone->RefRadius() / std::tan(anA);
    return std::fabs(aRho * std::cos(anA) - std::fabs(aH) * std::sin(std::fabs(anA)));
  }

  //! theC's finite part, or [-theReach, theReach] of an unbounded one.
  void range(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theReach, Standard_Real& theFirst,
             Standard_Real& theLast)
  {
    theFirst = std::max(theC->FirstParameter(), -theReach);
    theLast = std::min(theC->LastParameter(), theReach);
  }

  quorvane::handle<Geom_Curve> basisOf(const quorvane::handle<Geom_Curve>& theC)
  {
    const quorvane::handle<Geom_TrimmedCurve> aT = quorvane::handle<Geom_TrimmedCurve>::DownCast(theC);
    return aT.IsNull() ? theC : aT->BasisCurve();
  }

  struct SectionCase
  {
    const char* name;
    quorvane::handle<Geom_Surface> s1, s2;
    std::vector<std::string> kinds; //!< dynamic type names of the lines' bases, in order
    Standard_Integer nbPoints;
    std::function<void(const GeomInt_IntSS&)> check; //!< sizes from the closed forms
  };

  const gp_Ax3 THE_FRAME(gp_Pnt(1, 2, -1), gp_Dir(0.2, -0.3, 1), gp_Dir(1, 0, -0.2));

  gp_Ax3 planeAt(const Standard_Real theHeight, const Standard_Real theTilt)
  {
    // A plane crossing THE_FRAME's axis at theHeight, turned by theTilt about its X axis.
    const gp_Dir aN(gp_Vec(THE_FRAME.Direction()) * std::cos(theTilt) - gp_Vec(THE_FRAME.YDirection()) * std::sin(theTilt));
    return gp_Ax3(THE_FRAME.Location().Translated(gp_Vec(THE_FRAME.Direction()) * theHeight), aN, THE_FRAME.XDirection());
  }

  gp_Ax3 planeAlongAxis(const Standard_Real theOffset)
  {
    return gp_Ax3(THE_FRAME.Location().Translated(gp_Vec(THE_FRAME.YDirection()) * theOffset), THE_FRAME.YDirection(),
                  THE_FRAME.XDirection());
  }

  template <class T>
  quorvane::handle<T> line(const GeomInt_IntSS& theInt, const Standard_Integer theIndex)
  {
    return quorvane::handle<T>::DownCast(basisOf(theInt.Line(theIndex)));
  }
}

TEST(GeomInt_IntSS, PlaneSectionsMatchTheirClosedForms)
{
  const Standard_Real aR = 2.0, anAlpha = 0.5, aTilt = 0.6;
  const quorvane::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface(THE_FRAME, aR);
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(THE_FRAME, aR);
  // Apex at THE_FRAME's origin: the reference circle of radius 1 at height 1 / tan(alpha).
  const quorvane::handle<Geom_Surface> aCone =
    new Geom_ConicalSurface(gp_Ax3(THE_FRAME.Location().Translated(gp_Vec(THE_FRAME.Direction()) / std::tan(anAlpha)),
                                   THE_FRAME.Direction(), THE_FRAME.XDirection()),
                            anAlpha, 1.0);
  const auto aPlane = [](const gp_Ax3& theAx) { return quorvane::handle<Geom_Surface>(new Geom_Plane(theAx)); };
  const std::vector<SectionCase> aCases = {
    { "two planes", aPlane(planeAt(0, 0)), aPlane(planeAlongAxis(0.5)), { "Geom_Line" }, 0, nullptr },
    { "parallel planes", aPlane(planeAt(0, 0)), aPlane(planeAt(1e-3, 0)), {}, 0, nullptr },
    { "coincident planes", aPlane(planeAt(0, 0)), aPlane(planeAt(1e-9, 0)), {}, 0, nullptr },
    { "cylinder across", aPlane(planeAt(3, 0)), aCyl, { "Geom_Circle" }, 0,
      [&](const GeomInt_IntSS& theInt) { EXPECT_NEAR(line<Geom_Circle>(theInt, 1)->Radius(), aR, 1e-12); } },
    { "cylinder slanted", aPlane(planeAt(-1, aTilt)), aCyl, { "Geom_Ellipse" }, 0,
      [&](const GeomInt_IntSS& theInt) {
        EXPECT_NEAR(line<Geom_Ellipse>(theInt, 1)->MajorRadius(), aR / std::cos(aTilt), 1e-12);
        EXPECT_NEAR(line<Geom_Ellipse>(theInt, 1)->MinorRadius(), aR, 1e-12);
      } },
    { "cylinder along its axis", aPlane(planeAlongAxis(1.2)), aCyl, { "Geom_Line", "Geom_Line" }, 0,
      [&](const GeomInt_IntSS& theInt) {
        EXPECT_NEAR(theInt.Line(1)->Value(0).Distance(theInt.Line(2)->Value(0)), 2.0 * std::sqrt(aR * aR - 1.44), 1e-12);
      } },
    { "cylinder touched", aPlane(planeAlongAxis(aR)), aCyl, { "Geom_Line" }, 0, nullptr },
    { "cylinder missed", aPlane(planeAlongAxis(aR + 1e-3)), aCyl, {}, 0, nullptr },
    { "sphere", aPlane(planeAt(1.5, aTilt)), aSphere, { "Geom_Circle" }, 0,
      [&](const GeomInt_IntSS& theInt) {
        const Standard_Real aD = 1.5 * std::cos(aTilt);
        EXPECT_NEAR(line<Geom_Circle>(theInt, 1)->Radius(), std::sqrt(aR * aR - aD * aD), 1e-12);
      } },
    { "sphere touched", aPlane(planeAt(aR, 0)), aSphere, {}, 1,
      [&](const GeomInt_IntSS& theInt) {
        EXPECT_LT(theInt.Point(1).Distance(THE_FRAME.Location().Translated(gp_Vec(THE_FRAME.Direction()) * aR)), 1e-12);
        EXPECT_NEAR(theInt.Pnt2d(1, Standard_False).Y(), M_PI / 2, 1e-9);
      } },
    { "sphere missed", aPlane(planeAt(aR + 1e-3, 0)), aSphere, {}, 0, nullptr },
    { "cone across", aPlane(planeAt(2, 0)), aCone, { "Geom_Circle" }, 0,
      [&](const GeomInt_IntSS& theInt) { EXPECT_NEAR(line<Geom_Circle>(theInt, 1)->Radius(), 2.0 * std::tan(anAlpha), 1e-12); } },
    { "cone slanted", aPlane(planeAt(2, 0.4)), aCone, { "Geom_Ellipse" }, 0,
      [&](const GeomInt_IntSS& theInt) {
        // Dandelin: the major axis joins the two generator hits of the tilted line through the axis point.
        const Standard_Real aTa = std::tan(anAlpha);
        const Standard_Real aA = 2.0 * std::sin(M_PI / 2 - anAlpha) * aTa / std::sin(M_PI / 2 - anAlpha - 0.4);
        const Standard_Real aB = 2.0 * std::sin(M_PI / 2 - anAlpha) * aTa / std::sin(M_PI / 2 - anAlpha + 0.4);
        EXPECT_NEAR(line<Geom_Ellipse>(theInt, 1)->MajorRadius(), 0.5 * (aA + aB), 1e-9);
      } },
    { "cone along a generator", aPlane(planeAt(2, M_PI / 2 - anAlpha)), aCone, { "Geom_Parabola" }, 0, nullptr },
    { "cone steep", aPlane(planeAt(2, 1.3)), aCone, { "Geom_Hyperbola", "Geom_Hyperbola" }, 0, nullptr },
    { "cone apex only", aPlane(planeAt(0, 0.2)), aCone, {}, 1,
      [&](const GeomInt_IntSS& theInt) { EXPECT_LT(theInt.Point(1).Distance(THE_FRAME.Location()), 1e-12); } },
    { "cone apex generator", aPlane(planeAt(0, M_PI / 2 - anAlpha)), aCone, { "Geom_Line" }, 0, nullptr },
    { "cone apex generators", aPlane(planeAt(0, 1.3)), aCone, { "Geom_Line", "Geom_Line" }, 0,
      [&](const GeomInt_IntSS& theInt) {
        for (int i = 1; i <= 2; ++i)
          EXPECT_NEAR(line<Geom_Line>(theInt, i)->Position().Direction().Angle(THE_FRAME.Direction()) > M_PI / 2
                        ? M_PI - line<Geom_Line>(theInt, i)->Position().Direction().Angle(THE_FRAME.Direction())
                        : line<Geom_Line>(theInt, i)->Position().Direction().Angle(THE_FRAME.Direction()),
                      anAlpha, 1e-12);
      } },
    { "cylinder first", aCyl, aPlane(planeAt(-1, aTilt)), { "Geom_Ellipse" }, 0, nullptr },
  };
  for (const SectionCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const GeomInt_IntSS anInt(aCase.s1, aCase.s2, 1e-9, Standard_True, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone());
    EXPECT_EQ(anInt.NbBoundaries(), 0);
    ASSERT_EQ(anInt.NbLines(), static_cast<Standard_Integer>(aCase.kinds.size()));
    EXPECT_EQ(anInt.NbPoints(), aCase.nbPoints);
    for (Standard_Integer i = 1; i <= anInt.NbLines(); ++i)
    {
      const quorvane::handle<Geom_Curve>& aLine = anInt.Line(i);
      EXPECT_EQ(basisOf(aLine)->DynamicType()->Name(), aCase.kinds[i - 1]);
      Standard_Real aFirst = 0.0, aLast = 0.0;
      range(aLine, 20.0, aFirst, aLast);
      EXPECT_EQ(anInt.HasLineOnS1(i), !quorvane::handle<Geom_Plane>::DownCast(aCase.s1).IsNull());
      for (int k = 0; k <= 64; ++k)
      {
        const Standard_Real aT = aFirst + (aLast - aFirst) * k / 64.0;
        const gp_Pnt aP = aLine->Value(aT);
        // Rounding grows with the distance (hyperbolas run far at t = 20).
        const Standard_Real aTol = 1e-9 * (1.0 + aP.Distance(THE_FRAME.Location()));
        EXPECT_LT(offSurface(aCase.s1, aP), aTol) << "t = " << aT;
        EXPECT_LT(offSurface(aCase.s2, aP), aTol) << "t = " << aT;
        if (anInt.HasLineOnS1(i))
        {
          const gp_Pnt2d aUV = anInt.LineOnS1(i)->Value(aT);
          EXPECT_LT(aCase.s1->Value(aUV.X(), aUV.Y()).Distance(aP), aTol);
        }
      }
    }
    for (Standard_Integer i = 1; i <= anInt.NbPoints(); ++i)
    {
      EXPECT_LT(offSurface(aCase.s1, anInt.Point(i)), 1e-9);
      EXPECT_LT(offSurface(aCase.s2, anInt.Point(i)), 1e-9);
      const gp_Pnt2d aUV1 = anInt.Pnt2d(i, Standard_True), aUV2 = anInt.Pnt2d(i, Standard_False);
      EXPECT_LT(aCase.s1->Value(aUV1.X(), aUV1.Y()).Distance(anInt.Point(i)), 1e-9);
      EXPECT_LT(aCase.s2->Value(aUV2.X(), aUV2.Y()).Distance(anInt.Point(i)), 1e-9);
    }
    EXPECT_LT(anInt.TolReached3d(), 1e-9);
    EXPECT_LT(anInt.TolReached2d(), 1e-9);
    if (aCase.check)
      aCase.check(anInt);
    // The API form gives the same lines.
    const GeomAPI_IntSS anApi(aCase.s1, aCase.s2, 1e-9);
    ASSERT_TRUE(anApi.IsDone());
    ASSERT_EQ(anApi.NbLines(), anInt.NbLines());
    for (Standard_Integer i = 1; i <= anApi.NbLines(); ++i)
      EXPECT_LT(anApi.Line(i)->Value(0.5).Distance(anInt.Line(i)->Value(0.5)), 1e-12);
  }
}

TEST(GeomInt_IntSS, LinesAreCutToTheBoundsOfBothSurfaces)
{
  const quorvane::handle<Geom_Plane> aXY = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Plane> aXZ = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)));
  const quorvane::handle<Geom_Surface> aHalfCyl =
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, -5), gp_Dir(0, 0, 1)), 1.0),
                                       0.5, 2.5, -1.0, 10.0);
  const quorvane::handle<Geom_Surface> aSeamCyl =
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, -5), gp_Dir(0, 0, 1)), 1.0),
                                       -1.0, 1.0, Standard_False);
  struct CutCase
  {
    const char* name;
    quorvane::handle<Geom_Surface> s1, s2;
    std::vector<std::pair<gp_Pnt, gp_Pnt>> ends; //!< expected ends (infinite ones far along the line)
    Standard_Boolean sameKind;                   //!< the piece is the untrimmed curve
  };
  const Standard_Real aFar = 1e99;
  const std::vector<CutCase> aCases = {
    { "two squares", new Geom_RectangularTrimmedSurface(aXY, -1.0, 3.0, -2.0, 2.0),
      new Geom_RectangularTrimmedSurface(aXZ, -2.0, 2.0, -1.0, 1.0),
      { { gp_Pnt(-1, 0, 0), gp_Pnt(2, 0, 0) } }, false },
    { "a strip across a plane", new Geom_RectangularTrimmedSurface(aXY, -1.0, 3.0, Standard_True), aXZ,
      { { gp_Pnt(-1, 0, 0), gp_Pnt(3, 0, 0) } }, false },
    { "a half plane", new Geom_RectangularTrimmedSurface(aXY, 2.0, 1e100, Standard_True), aXZ,
      { { gp_Pnt(2, 0, 0), gp_Pnt(aFar, 0, 0) } }, false },
    { "a strip along the line", new Geom_RectangularTrimmedSurface(aXY, -1.0, 1.0, Standard_False), aXZ,
      { { gp_Pnt(-aFar, 0, 0), gp_Pnt(aFar, 0, 0) } }, true },
    { "a half plane beyond the far end", new Geom_RectangularTrimmedSurface(aXY, -1e100, -3.0, Standard_True), aXZ,
      { { gp_Pnt(-aFar, 0, 0), gp_Pnt(-3, 0, 0) } }, false },
    { "a strip beside the line", new Geom_RectangularTrimmedSurface(aXY, 1.0, 2.0, Standard_False), aXZ, {}, false },
    { "an arc of a cylinder", aXY, aHalfCyl, { { gp_Pnt(std::cos(0.5), std::sin(0.5), 0), gp_Pnt(std::cos(2.5), std::sin(2.5), 0) } },
      false },
    { "an arc across the seam", aXY,
      new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, -5), gp_Dir(0, 0, 1)), 1.0),
                                         5.0, 7.0, -10.0, 10.0),
      { { gp_Pnt(std::cos(5.0), std::sin(5.0), 0), gp_Pnt(std::cos(7.0), std::sin(7.0), 0) } }, false },
    { "a cylinder cut below the plane", aXY, aSeamCyl, {}, false },
  };
  for (const CutCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const GeomInt_IntSS anInt(aCase.s1, aCase.s2, 1e-7, Standard_True, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbLines(), static_cast<Standard_Integer>(aCase.ends.size()));
    for (Standard_Integer i = 1; i <= anInt.NbLines(); ++i)
    {
      const quorvane::handle<Geom_Curve>& aLine = anInt.Line(i);
      // The piece's image on the plane has its range, ends at infinity included.
      ASSERT_TRUE(anInt.HasLineOnS1(i));
      EXPECT_EQ(anInt.LineOnS1(i)->FirstParameter(), aLine->FirstParameter());
      EXPECT_EQ(anInt.LineOnS1(i)->LastParameter(), aLine->LastParameter());
      Standard_Real aFirst = 0.0, aLast = 0.0;
      range(aLine, 50.0, aFirst, aLast);
      const gp_Pnt2d aMid = anInt.LineOnS1(i)->Value(0.5 * (aFirst + aLast));
      EXPECT_LT(aCase.s1->Value(aMid.X(), aMid.Y()).Distance(aLine->Value(0.5 * (aFirst + aLast))), 1e-9);
      EXPECT_EQ(quorvane::handle<Geom_TrimmedCurve>::DownCast(aLine).IsNull(), aCase.sameKind);
      // Each expected end is met by one end of the piece: a finite end at its
      // point, an infinite one (expected as a point 1e99 away) running off
      // in its direction.
      const std::pair<gp_Pnt, gp_Pnt>& anEnds = aCase.ends[i - 1];
      for (const gp_Pnt& anExpected : { anEnds.first, anEnds.second })
      {
        const Standard_Boolean isFar = anExpected.XYZ().Modulus() >= aFar;
        Standard_Boolean isMet = Standard_False;
        for (const Standard_Real aT : { aLine->FirstParameter(), aLine->LastParameter() })
        {
          if (isFar && Precision::IsInfinite(aT))
            isMet |= gp_Vec(aLine->Value(0.0), aLine->Value(aT > 0 ? 1e6 : -1e6)).Normalized().Dot(gp_Vec(anExpected.XYZ()).Normalized()) > 0.999;
          else if (!isFar && !Precision::IsInfinite(aT))
            isMet |= aLine->Value(aT).Distance(anExpected) < 1e-12;
        }
        EXPECT_TRUE(isMet) << "end " << anExpected.X() << ", " << anExpected.Y() << ", " << anExpected.Z();
      }
    }
  }
}

TEST(GeomInt_IntSS, OtherPairsAndBadDataAreNotDone)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.0);
  // A torus the plane touches along its top circle: the surfaces touch, nothing sure to say.
  const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(0, 0, -1), gp_Dir(0, 0, 1)), 3.0, 1.0);
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  EXPECT_FALSE(GeomInt_IntSS(aPlane, aTorus, 1e-7).IsDone());
  EXPECT_FALSE(GeomInt_IntSS(aCyl, aCyl, 1e-7).IsDone());
  EXPECT_FALSE(GeomInt_IntSS(aPlane, nullptr, 1e-7).IsDone());
  EXPECT_FALSE(GeomInt_IntSS(aPlane, aCyl, aNaN).IsDone());
  EXPECT_FALSE(GeomInt_IntSS(aPlane, new Geom_Plane(gp_Pnt(aNaN, 0, 0), gp_Dir(0, 1, 0)), 1e-7).IsDone());
  // Far out of range: done with finite lines, or not done; never an error.
  for (const Standard_Real aFar : { 1e300, -1e308 })
  {
    const quorvane::handle<Geom_Surface> aFarCone =
      new Geom_ConicalSurface(gp_Ax3(gp_Pnt(aFar, 1, aFar), gp_Dir(1, 1, 0)), 0.3, 1e300);
    for (const quorvane::handle<Geom_Surface>& anOther : { aCyl, aFarCone })
    {
      GeomInt_IntSS anInt;
      EXPECT_NO_THROW(anInt.Perform(new Geom_Plane(gp_Pnt(0, aFar, 0), gp_Dir(0.3, 1, 0.2)), anOther, 1e-7));
      for (Standard_Integer i = 1; anInt.IsDone() && i <= anInt.NbLines(); ++i)
        EXPECT_TRUE(std::isfinite(anInt.Line(i)->Value(anInt.Line(i)->FirstParameter() > -1.0 ? anInt.Line(i)->FirstParameter() : 0.0).X()));
    }
  }

  GeomInt_IntSS aNotDone(aPlane, aTorus, 1e-7);
  EXPECT_EQ(GeomIntTest::FailureText([&] { aNotDone.NbLines(); }), "GeomInt_IntSS::NbLines() - not done");
  EXPECT_EQ(GeomIntTest::FailureText([&] { aNotDone.Line(1); }), "GeomInt_IntSS::Line() - not done");
  const GeomInt_IntSS aDone(aPlane, aCyl, 1e-7);
  EXPECT_EQ(GeomIntTest::FailureText([&] { aDone.Line(3); }), "GeomInt_IntSS::Line() - index out of range");
  EXPECT_EQ(GeomIntTest::FailureText([&] { aDone.Point(1); }), "GeomInt_IntSS::Point() - index out of range");
  const GeomAPI_IntSS anApi(aPlane, aTorus, 1e-7);
  EXPECT_FALSE(anApi.IsDone());
  EXPECT_EQ(GeomIntTest::FailureText([&] { anApi.NbLines(); }), "GeomAPI_IntSS::NbLines() - not done");
  EXPECT_EQ(GeomIntTest::FailureText([&] { GeomAPI_IntSS(aPlane, aCyl, 1e-7).Line(0); }), "GeomAPI_IntSS::Line() - index out of range");
}

TEST(GeomInt_IntSS, RandomPlaneSectionsLieOnBothSurfaces)
{
  // Planes in every position against quadrics in every position: whatever
  // the kind found, its points are on both (the cases between kinds included).
  std::mt19937 aRng(1914);
  std::uniform_real_distribution<Standard_Real> aCoord(-3.0, 3.0), anAngle(0.1, 1.4);
  const auto aDir = [&] {
    gp_Vec aV(aCoord(aRng), aCoord(aRng), aCoord(aRng));
    return aV.Magnitude() < 0.1 ? gp_Dir(0, 0, 1) : gp_Dir(aV);
  };
  int aNbLines = 0;
  for (int i = 0; i < 300; ++i)
  {
    const gp_Ax3 aFrame(gp_Pnt(aCoord(aRng), aCoord(aRng), aCoord(aRng)), aDir());
    quorvane::handle<Geom_Surface> aQuadric;
    switch (i % 3)
    {
      case 0: aQuadric = new Geom_CylindricalSurface(aFrame, 0.5 + std::fabs(aCoord(aRng))); break;
      case 1: aQuadric = new Geom_SphericalSurface(aFrame, 0.5 + std::fabs(aCoord(aRng))); break;
      default: aQuadric = new Geom_ConicalSurface(aFrame, anAngle(aRng), std::fabs(aCoord(aRng))); break;
    }
    const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(aCoord(aRng), aCoord(aRng), aCoord(aRng)), aDir());
    const GeomInt_IntSS anInt(aPlane, aQuadric, 1e-9);
    ASSERT_TRUE(anInt.IsDone()) << "case " << i;
    for (Standard_Integer k = 1; k <= anInt.NbLines(); ++k, ++aNbLines)
    {
      const quorvane::handle<Geom_Curve>& aLine = anInt.Line(k);
      Standard_Real aFirst = 0.0, aLast = 0.0;
      range(aLine, 3.0, aFirst, aLast);
      for (int j = 0; j <= 16; ++j)
      {
        const gp_Pnt aP = aLine->Value(aFirst + (aLast - aFirst) * j / 16.0);
        const Standard_Real aTol = 1e-9 * (10.0 + aP.XYZ().Modulus());
        EXPECT_LT(offSurface(aPlane, aP), aTol) << "case " << i << ", line " << k;
        EXPECT_LT(offSurface(aQuadric, aP), aTol) << "case " << i << ", line " << k;
      }
    }
  }
  EXPECT_GT(aNbLines, 150);
}

// Planes a hair's breadth from parallel (the measurement of an angle of
// almost 180 degrees) still meet along their common line: the line's point
// must not come from 1 - cos^2, which is lost to rounding there.
TEST(GeomInt_IntSS, NearlyParallelPlanesMeetOnTheirLine)
{
  for (const double anEps : {1.0e-8, 1.0e-6, 1.0e-3})
  {
    SCOPED_TRACE(anEps);
    // both through the line y = 1, z = 2 along x
    const gp_Pnt anOrigin(0, 1, 2);
    quorvane::handle<Geom_Plane> aPlane1 = new Geom_Plane(anOrigin, gp_Dir(0, 0, 1));
    quorvane::handle<Geom_Plane> aPlane2 = new Geom_Plane(anOrigin, gp_Dir(0, std::sin(anEps), -std::cos(anEps)));
    GeomInt_IntSS anInter(aPlane1, aPlane2, 1.0e-9, true, false, false);
    ASSERT_TRUE(anInter.IsDone());
    ASSERT_EQ(1, anInter.NbLines());
    const gp_Lin aLine = quorvane::handle<Geom_Line>::DownCast(anInter.Line(1))->Lin();
    EXPECT_NEAR(1.0, std::abs(aLine.Direction().X()), 1.0e-12);
    EXPECT_NEAR(0.0, aLine.Distance(anOrigin), 1.0e-6);
  }
}

// Pairs without a closed form, from a start point on both: the branch
// through it is traced and lies on both surfaces within 1e-6 at 1,000
// samples; a closed branch comes back to its start and goes once round
// (its points reach the extremes of the closed form), an open one ends on
// the bounds it reaches. A start off either
// surface, a non-finite one or one where the surfaces touch is not done.
TEST(GeomInt_IntSS, MarchedBranchesLieOnBothSurfaces)
{
  // Cylinders of radii 10 (about z) and 6 (about x) crossing at right
  // angles: the branch at x > 0, y = 6 cos t, z = 6 sin t, x = sqrt(100 - y^2).
  const quorvane::handle<Geom_Surface> aBig = new Geom_CylindricalSurface(gp_Ax3(), 10.0);
  const quorvane::handle<Geom_Surface> aSmall =
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 6.0);
  // A plane at z = 1 through a torus of radii 20 and 5: the outer circle.
  const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(gp_Ax3(), 20.0, 5.0);
  const quorvane::handle<Geom_Surface> aCut = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ(), gp::DX()));
  const double aCutRadius = 20.0 + std::sqrt(24.0);
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Surface> S1, S2;
    gp_Pnt2d UV1, UV2;
    std::function<double(const gp_Pnt&)> Off; //!< distance from the exact branch's surfaces
    gp_XYZ Low, High;                         //!< the branch's box
  } THE_ROWS[] = {
    { "crossing cylinders", aBig, aSmall, gp_Pnt2d(std::atan2(6.0, 8.0), 0.0), gp_Pnt2d(0.0, 8.0),
      [](const gp_Pnt& theP) {
        return std::max(std::abs(std::hypot(theP.X(), theP.Y()) - 10.0), std::abs(std::hypot(theP.Y(), theP.Z()) - 6.0));
      },
      gp_XYZ(8.0, -6.0, -6.0), gp_XYZ(10.0, 6.0, 6.0) },
    { "plane through a torus", aTorus, aCut, gp_Pnt2d(0.0, std::asin(0.2)), gp_Pnt2d(aCutRadius, 0.0),
      [&](const gp_Pnt& theP) {
        return std::max(std::abs(theP.Z() - 1.0), std::abs(std::hypot(theP.X(), theP.Y()) - aCutRadius));
      },
      gp_XYZ(-aCutRadius, -aCutRadius, 1.0), gp_XYZ(aCutRadius, aCutRadius, 1.0) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    GeomInt_IntSS anInt;
    anInt.Perform(aRow.S1, aRow.S2, 1.0e-7, aRow.UV1.X(), aRow.UV1.Y(), aRow.UV2.X(), aRow.UV2.Y());
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(1, anInt.NbLines());
    const quorvane::handle<Geom_Curve> aLine = anInt.Line(1);
    EXPECT_TRUE(aLine->IsClosed());
    gp_XYZ aLow(1e100, 1e100, 1e100), aHigh(-1e100, -1e100, -1e100);
    double anOff = 0.0;
    for (int i = 0; i <= 1000; ++i)
    {
      const gp_Pnt aP = aLine->Value(aLine->FirstParameter() + (aLine->LastParameter() - aLine->FirstParameter()) * i / 1000.0);
      anOff = std::max(anOff, aRow.Off(aP));
      for (int k = 1; k <= 3; ++k)
      {
        aLow.SetCoord(k, std::min(aLow.Coord(k), aP.Coord(k)));
        aHigh.SetCoord(k, std::max(aHigh.Coord(k), aP.Coord(k)));
      }
    }
    EXPECT_LE(anOff, 1.0e-6);
    EXPECT_TRUE(aLow.IsEqual(aRow.Low, 1.0e-3)) << aLow.X() << " " << aLow.Y() << " " << aLow.Z();
    EXPECT_TRUE(aHigh.IsEqual(aRow.High, 1.0e-3)) << aHigh.X() << " " << aHigh.Y() << " " << aHigh.Z();
  }

  {
    // An open branch: the plane z = y through the extrusion of a circle of
    // radius 10 along z kept to 0 <= z <= 5 ends on both bounds, at
    // (10, 0, 0) and (sqrt(75), 5, 5).
    SCOPED_TRACE("ends on the bounds");
    const quorvane::handle<Geom_Surface> aWall = new Geom_RectangularTrimmedSurface(
      new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(gp_Ax2(), 10.0), gp::DZ()), 0.0, 2.0 * M_PI, 0.0, 5.0);
    const quorvane::handle<Geom_Surface> aSlope = new Geom_Plane(gp_Ax3(gp_Pnt(), gp_Dir(0, -1, 1), gp::DX()));
    GeomInt_IntSS anInt;
    anInt.Perform(aWall, aSlope, 1.0e-7, std::atan2(3.0, std::sqrt(91.0)), 3.0, std::sqrt(91.0), 6.0 / std::sqrt(2.0));
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(1, anInt.NbLines());
    const quorvane::handle<Geom_Curve> aLine = anInt.Line(1);
    EXPECT_FALSE(aLine->IsClosed());
    gp_Pnt anEnds[2] = { aLine->Value(aLine->FirstParameter()), aLine->Value(aLine->LastParameter()) };
    if (anEnds[0].Z() > anEnds[1].Z())
      std::swap(anEnds[0], anEnds[1]);
    EXPECT_LE(anEnds[0].Distance(gp_Pnt(10, 0, 0)), 1.0e-6);
    EXPECT_LE(anEnds[1].Distance(gp_Pnt(std::sqrt(75.0), 5, 5)), 1.0e-6);
    double anOff = 0.0;
    for (int i = 0; i <= 1000; ++i)
    {
      const gp_Pnt aP = aLine->Value(aLine->FirstParameter() + (aLine->LastParameter() - aLine->FirstParameter()) * i / 1000.0);
      anOff = std::max({ anOff, std::abs(std::hypot(aP.X(), aP.Y()) - 10.0), std::abs(aP.Z() - aP.Y()) });
    }
    EXPECT_LE(anOff, 1.0e-6);
  }

  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  // A torus far from the big cylinder: no point on both.
  const quorvane::handle<Geom_Surface> aFar = new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(100, 100, 0), gp::DZ()), 20.0, 5.0);
  GeomInt_IntSS anOff;
  anOff.Perform(aBig, aFar, 1.0e-7, 0.0, 0.0, 0.0, 0.0);
  EXPECT_FALSE(anOff.IsDone());
  GeomInt_IntSS aNotFinite;
  aNotFinite.Perform(aBig, aSmall, 1.0e-7, aNaN, 0.0, 0.0, 8.0);
  EXPECT_FALSE(aNotFinite.IsDone());
  // Two cylinders touching along a line (radii 10 and 6 about parallel axes 4 apart).
  const quorvane::handle<Geom_Surface> aTouching =
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(4, 0, 0), gp::DZ(), gp::DX()), 6.0);
  GeomInt_IntSS aTouch;
  aTouch.Perform(aBig, aTouching, 1.0e-7, 0.0, 0.0, 0.0, 0.0);
  EXPECT_FALSE(aTouch.IsDone());
}

namespace
{
  //! 20,000 points of theLine: the polyline through them is within 1e-7 of
  //! lines of up to a few hundred mm with gentle bends.
  std::vector<gp_XYZ> polyline(const quorvane::handle<Geom_Curve>& theLine)
  {
    const int aNb = 20000;
    const double aFirst = theLine->FirstParameter(), aLast = theLine->LastParameter();
    std::vector<gp_XYZ> aPoints;
    for (int i = 0; i <= aNb; ++i)
      aPoints.push_back(theLine->Value(aFirst + (aLast - aFirst) * i / aNb).XYZ());
    return aPoints;
  }

  double toPolyline(const gp_Pnt& theP, const std::vector<gp_XYZ>& thePoints)
  {
    double aBest = 1e100;
    for (size_t i = 1; i < thePoints.size(); ++i)
    {
      const gp_XYZ aD = thePoints[i] - thePoints[i - 1], aV = theP.XYZ() - thePoints[i - 1];
      const double aT = aD.SquareModulus() > 0.0 ? std::clamp(aV.Dot(aD) / aD.SquareModulus(), 0.0, 1.0) : 0.0;
      aBest = std::min(aBest, (aV - aD * aT).Modulus());
    }
    return aBest;
  }
}

// Without a start point every branch is found: the surfaces are cut on box
// trees, each seed is brought onto both and traced, and seeds on a branch
// already traced are skipped. Each branch found lies on both surfaces
// within 1e-6 at 1,000 samples, and together they cover the exact curve:
// every sample of the closed form lies within 1e-6 of one of them.
TEST(GeomInt_IntSS, SearchFindsEveryBranch)
{
  const quorvane::handle<Geom_Surface> aBig = new Geom_CylindricalSurface(gp_Ax3(), 10.0);
  const quorvane::handle<Geom_Surface> aSmall =
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 6.0);
  const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(gp_Ax3(), 20.0, 5.0);
  const quorvane::handle<Geom_Surface> aCut = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ(), gp::DX()));
  const quorvane::handle<Geom_Surface> aWall = new Geom_CylindricalSurface(gp_Ax3(), 20.0);
  const quorvane::handle<Geom_Surface> aBounded = new Geom_RectangularTrimmedSurface(
    new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(gp_Ax2(), 10.0), gp::DZ()), 0.0, 2.0 * M_PI, 0.0, 5.0);
  const quorvane::handle<Geom_Surface> aSlope = new Geom_Plane(gp_Ax3(gp_Pnt(), gp_Dir(0, -1, 1), gp::DX()));
  const double anInner = 20.0 - std::sqrt(24.0), anOuter = 20.0 + std::sqrt(24.0);
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Surface> S1, S2;
    int NbClosed, NbOpen;
    std::function<double(const gp_Pnt&)> Off; //!< distance from the exact branches' surfaces
    std::function<gp_Pnt(double)> Exact;      //!< the exact curve over [0, 1]
  } THE_ROWS[] = {
    { "crossing cylinders", aBig, aSmall, 2, 0,
      [](const gp_Pnt& theP) {
        return std::max(std::abs(std::hypot(theP.X(), theP.Y()) - 10.0), std::abs(std::hypot(theP.Y(), theP.Z()) - 6.0));
      },
      [](const double theT) {
        // Both branches one after the other: x > 0 over [0, 0.5), x < 0 over [0.5, 1].
        const double anA = 4.0 * M_PI * theT, aY = 6.0 * std::cos(anA), aZ = 6.0 * std::sin(anA);
        return gp_Pnt((theT < 0.5 ? 1.0 : -1.0) * std::sqrt(100.0 - aY * aY), aY, aZ);
      } },
    { "plane through a torus", aTorus, aCut, 2, 0,
      [&](const gp_Pnt& theP) {
        const double aR = std::hypot(theP.X(), theP.Y());
        return std::max(std::abs(theP.Z() - 1.0), std::min(std::abs(aR - anInner), std::abs(aR - anOuter)));
      },
      [&](const double theT) {
        const double anA = 4.0 * M_PI * theT, aR = theT < 0.5 ? anInner : anOuter;
        return gp_Pnt(aR * std::cos(anA), aR * std::sin(anA), 1.0);
      } },
    { "cylinder through a torus's middle", aWall, aTorus, 2, 0,
      [](const gp_Pnt& theP) { return std::max(std::abs(std::hypot(theP.X(), theP.Y()) - 20.0), std::abs(std::abs(theP.Z()) - 5.0)); },
      [](const double theT) {
        const double anA = 4.0 * M_PI * theT;
        return gp_Pnt(20.0 * std::cos(anA), 20.0 * std::sin(anA), theT < 0.5 ? 5.0 : -5.0);
      } },
    { "plane through a bounded extrusion", aBounded, aSlope, 0, 2,
      [](const gp_Pnt& theP) { return std::max(std::abs(std::hypot(theP.X(), theP.Y()) - 10.0), std::abs(theP.Z() - theP.Y())); },
      [](const double theT) {
        // Up to z = 5 from (10, 0, 0), then from (-10, 0, 0).
        const double aY = theT < 0.5 ? 10.0 * theT : 10.0 * (theT - 0.5);
        return gp_Pnt((theT < 0.5 ? 1.0 : -1.0) * std::sqrt(100.0 - aY * aY), aY, aY);
      } },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const GeomInt_IntSS anInt(aRow.S1, aRow.S2, 1.0e-7);
    ASSERT_TRUE(anInt.IsDone());
    int aNbClosed = 0, aNbOpen = 0;
    std::vector<std::vector<gp_XYZ>> aLines;
    for (int i = 1; i <= anInt.NbLines(); ++i)
    {
      const quorvane::handle<Geom_Curve> aLine = anInt.Line(i);
      ++(aLine->IsClosed() ? aNbClosed : aNbOpen);
      aLines.push_back(polyline(aLine));
      double anOff = 0.0;
      for (int k = 0; k <= 1000; ++k)
        anOff = std::max(anOff, aRow.Off(aLine->Value(aLine->FirstParameter()
                                                      + (aLine->LastParameter() - aLine->FirstParameter()) * k / 1000.0)));
      EXPECT_LE(anOff, 1.0e-6) << "line " << i;
    }
    EXPECT_EQ(aRow.NbClosed, aNbClosed);
    EXPECT_EQ(aRow.NbOpen, aNbOpen);
    double aMiss = 0.0;
    for (int k = 0; k <= 200; ++k)
    {
      const gp_Pnt aP = aRow.Exact(k / 200.0);
      double aNearest = 1e100;
      for (const std::vector<gp_XYZ>& aLine : aLines)
        aNearest = std::min(aNearest, toPolyline(aP, aLine));
      aMiss = std::max(aMiss, aNearest);
    }
    EXPECT_LE(aMiss, 1.0e-6);
  }

  // Surfaces that do not meet are done without lines; surfaces touching
  // along a line, or a surface of non-finite points, are not done.
  const quorvane::handle<Geom_Surface> aFar = new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(100, 100, 0), gp::DZ()), 20.0, 5.0);
  const GeomInt_IntSS anApart(aBig, aFar, 1.0e-7);
  ASSERT_TRUE(anApart.IsDone());
  EXPECT_EQ(0, anApart.NbLines());
  const quorvane::handle<Geom_Surface> aTouching =
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(4, 0, 0), gp::DZ(), gp::DX()), 6.0);
  EXPECT_FALSE(GeomInt_IntSS(aBig, aTouching, 1.0e-7).IsDone());
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(GeomInt_IntSS(aBig, new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(aNaN, 0, 0), gp::DZ()), 20.0, 5.0), 1.0e-7).IsDone());
}
