// Rolling-ball blends of XT files built in memory: the cylinder or cone
// about a straight spine between two planes; the torus of a fillet between
// a plane and a cylinder, reversed in U (and so recorded) unless the spine
// runs "-", its V the spine's range; straight spines trimmed to their
// limits and supports of radius 0 rolled on as the quarter cylinder; the
// tube where no ball rolls between contacts; radii from the larger stored
// one; no surface, and no crash, from bad radii, spines and supports;
// the edges along a blend, where its bounds meet the supports, are the
// blend's iso curves.
#include "SanitizerTestTools.h"
#include <XtToGeom_MakeBlendedEdge.h>
#include <XtToGeom_MakeIntersection.h>
#include <XtToGeom_MakeSurface.h>

#include "../fuzz/Fuzz_XtImplicit.hxx"

#include <XtData_Model.h>
#include <XtGeom_BlendBound.h>
#include <XtGeom_BlendedEdge.h>
#include <XtGeom_Chart.h>
#include <XtGeom_Circle.h>
#include <XtGeom_Cylinder.h>
#include <XtGeom_GeometricOwner.h>
#include <XtGeom_Intersection.h>
#include <XtGeom_Limit.h>
#include <XtGeom_Line.h>
#include <XtGeom_Plane.h>

#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Check.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
  // Lengths below are millimetres; XT files hold metres.
  constexpr double MM = 0.001;

  quorvane::handle<XtGeom_Plane> plane(const gp_XYZ& theP, const gp_XYZ& theN, const gp_XYZ& theX)
  {
    quorvane::handle<XtGeom_Plane> aPlane = new XtGeom_Plane();
    aPlane->pvec = theP * MM;
    aPlane->normal = theN;
    aPlane->x_axis = theX;
    return aPlane;
  }

  quorvane::handle<XtGeom_Cylinder> cylinder(const double theRadius)
  {
    quorvane::handle<XtGeom_Cylinder> aCylinder = new XtGeom_Cylinder();
    aCylinder->pvec = gp_XYZ(0, 0, 0);
    aCylinder->axis = gp_XYZ(0, 0, 1);
    aCylinder->x_axis = gp_XYZ(1, 0, 0);
    aCylinder->radius = theRadius * MM;
    return aCylinder;
  }

  quorvane::handle<XtGeom_Line> line(const gp_XYZ& theP, const gp_XYZ& theD, const char theSense = '+')
  {
    quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
    aLine->pvec = theP * MM;
    aLine->direction = theD;
    aLine->sense = theSense;
    return aLine;
  }

  quorvane::handle<XtGeom_Circle> circle(const double theZ, const double theRadius, const char theSense = '+')
  {
    quorvane::handle<XtGeom_Circle> aCircle = new XtGeom_Circle();
    aCircle->centre = gp_XYZ(0, 0, theZ * MM);
    aCircle->normal = gp_XYZ(0, 0, 1);
    aCircle->x_axis = gp_XYZ(1, 0, 0);
    aCircle->radius = theRadius * MM;
    aCircle->sense = theSense;
    return aCircle;
  }

  quorvane::handle<XtGeom_BlendedEdge> blend(const quorvane::handle<XtGeom_Surface>& theS1,
                                             const quorvane::handle<XtGeom_Surface>& theS2,
                                             const quorvane::handle<XtGeom_Curve>& theSpine, const double theR1,
                                             const double theR2)
  {
    quorvane::handle<XtGeom_BlendedEdge> aBlend = new XtGeom_BlendedEdge();
    aBlend->surface = new XtData_HArray1OfObject(1, 2);
    aBlend->surface->SetValue(1, theS1);
    aBlend->surface->SetValue(2, theS2);
    aBlend->spine = theSpine;
    aBlend->range = new TColStd_HArray1OfReal(1, 2);
    aBlend->range->SetValue(1, theR1 * MM);
    aBlend->range->SetValue(2, theR2 * MM);
    return aBlend;
  }

  struct Translation
  {
    quorvane::handle<XtData_Model> Model = new XtData_Model(); // sets the length factor
    quorvane::handle<Transfer_TransientProcess> Process = new Transfer_TransientProcess();
    quorvane::handle<Geom_Surface> Surface;

    explicit Translation(const quorvane::handle<XtGeom_BlendedEdge>& theBlend)
    {
      Surface = XtToGeom_MakeSurface::Build(theBlend, Process, new Transfer_MapContainer());
    }

    bool IsReversedInU(const quorvane::handle<XtGeom_BlendedEdge>& theBlend) const
    {
      const quorvane::handle<Interface_Check> aCheck = Process->Check(theBlend);
      for (int i = 1; i <= aCheck->NbWarnings(); ++i)
        if (std::string(aCheck->CWarning(i)) == "UReverse")
          return true;
      return false;
    }
  };

  //! The fillet of radius 3 between the plane z = 0 and the cylinder of
  //! radius 10 about z: the ball's centre on the circle of radius 13 at z = 3.
  quorvane::handle<XtGeom_BlendedEdge> fillet(const char theSense, const double theR1 = 3.0, const double theR2 = 3.0)
  {
    return blend(plane(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 0)), cylinder(10.0), circle(3.0, 13.0, theSense),
                 theR1, theR2);
  }

  quorvane::handle<XtGeom_Limit> limit(const gp_XYZ& theP)
  {
    quorvane::handle<XtGeom_Limit> aLimit = new XtGeom_Limit();
    aLimit->hvec = new TColgp_HArray1OfXYZ(1, 1);
    aLimit->hvec->SetValue(1, theP * MM);
    return aLimit;
  }

  //! How far theP lies from the fillet's torus and from the slab between
  //! the plate and the ball's centre. Along the tube, where it touches the
  //! plate, a contact off the plate by e runs sqrt(6 e) past the circle of
  //! radius 13: the radial bound is not checked.
  double offFillet(const gp_Pnt& theP)
  {
    const double aRho = std::hypot(theP.X(), theP.Y());
    return std::abs(std::hypot(aRho - 13.0, theP.Z() - 3.0) - 3.0) + std::max(0.0, -theP.Z())
           + std::max(0.0, theP.Z() - 3.0);
  }
}

TEST(XtBlend, PlanesAboutAStraightSpineGiveCylinderOrCone)
{
  // The planes x = 20 and y = 30, the spine through (18, 28) along z.
  const gp_XYZ aZ(0, 0, 1);
  const struct
  {
    const char* Name;
    gp_XYZ Normal1, SpineDir;
    double R1, R2;
    bool IsCylinder;
    double Radius, SemiAngle;
  } THE_ROWS[] = {
    { "parallel spine: the cylinder of the planes' distance", gp_XYZ(1, 0, 0), aZ, 2.0, 2.0, true, 2.0, 0.0 },
    { "whatever the radii stored", gp_XYZ(1, 0, 0), aZ, 5.0, 1.0, true, 2.0, 0.0 },
    // A normal off by a rounding error still measures the plane's distance.
    { "normal off by a rounding error", gp_XYZ(1, 0, 1e-15), aZ, 2.0, 2.0, true, 2.0, 0.0 },
    { "spine across both planes: the cone of radius 0 at the spine's origin", gp_XYZ(1, 0, 0), gp_XYZ(0.1, 0.1, 1.0),
      2.0, 2.0, false, 0.0, std::acos(1.0 / std::sqrt(1.02)) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const Translation aT(blend(plane(gp_XYZ(20, 0, 0), aRow.Normal1, gp_XYZ(0, 1, 0)),
                               plane(gp_XYZ(0, 30, 0), gp_XYZ(0, 1, 0), gp_XYZ(1, 0, 0)),
                               line(gp_XYZ(18, 28, 0), aRow.SpineDir), aRow.R1, aRow.R2));
    ASSERT_FALSE(aT.Surface.IsNull());
    if (aRow.IsCylinder)
    {
      const quorvane::handle<Geom_CylindricalSurface> aCylinder =
        quorvane::handle<Geom_CylindricalSurface>::DownCast(aT.Surface);
      ASSERT_FALSE(aCylinder.IsNull());
      EXPECT_NEAR(aRow.Radius, aCylinder->Radius(), 1e-12);
      EXPECT_LT(aCylinder->Location().Distance(gp_Pnt(18, 28, 0)), 1e-12);
      EXPECT_TRUE(aCylinder->Axis().Direction().IsParallel(gp_Dir(aRow.SpineDir), 1e-12));
    }
    else
    {
      const quorvane::handle<Geom_ConicalSurface> aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aT.Surface);
      ASSERT_FALSE(aCone.IsNull());
      EXPECT_NEAR(aRow.Radius, aCone->RefRadius(), 1e-12);
      EXPECT_NEAR(aRow.SemiAngle, aCone->SemiAngle(), 1e-12);
    }
  }
}

TEST(XtBlend, FilletIsTheTorusReversedInUUnlessTheSpineRunsMinus)
{
  for (const char aSense : { '+', '-' })
  {
    SCOPED_TRACE(aSense);
    const quorvane::handle<XtGeom_BlendedEdge> aBlend = fillet(aSense);
    const Translation aT(aBlend);
    ASSERT_FALSE(aT.Surface.IsNull());
    EXPECT_EQ(aSense != '-', aT.IsReversedInU(aBlend));
    double aU1, aU2, aV1, aV2;
    aT.Surface->Bounds(aU1, aU2, aV1, aV2);
    EXPECT_NEAR(0.0, aV1, 1e-12);
    EXPECT_NEAR(2.0 * M_PI, aV2, 1e-12);
    EXPECT_TRUE(aT.Surface->IsVPeriodic());
    double anOff = 0.0;
    for (int i = 0; i <= 40; ++i)
      for (int j = 0; j < 25; ++j)
        anOff = std::max(anOff, offFillet(aT.Surface->Value(aU1 + (aU2 - aU1) * i / 40, aV1 + (aV2 - aV1) * j / 25)));
    EXPECT_LE(anOff, 1e-5);
    // U runs from the plate's contact to the cylinder's; reversed, the other way.
    const gp_Pnt aStart = aT.Surface->Value(aU1, 0.0);
    const gp_Pnt aPlate(13, 0, 0), aWall(10, 0, 3);
    EXPECT_LT(aStart.Distance(aSense == '-' ? aPlate : aWall), 1e-6);
  }
}

// Where no ball rolls between contacts (two parallel plates put them on
// one line through the spine; without supports there are none) the blend
// is the last resort's tube: a full circle of the radius about the spine,
// V the spine's range, not reversed in U.
TEST(XtBlend, NoBallBetweenContactsGivesTheTube)
{
  for (const quorvane::handle<XtGeom_BlendedEdge>& aBlend :
       { blend(plane(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 0)),
               plane(gp_XYZ(0, 0, 6), gp_XYZ(0, 0, -1), gp_XYZ(1, 0, 0)), circle(3.0, 13.0), 3.0, 3.0),
         blend(nullptr, nullptr, circle(3.0, 13.0), 3.0, 3.0) })
  {
    SCOPED_TRACE(aBlend->surface->Value(1).IsNull() ? "no supports" : "parallel plates");
    const Translation aT(aBlend);
    ASSERT_FALSE(aT.Surface.IsNull());
    EXPECT_FALSE(aT.IsReversedInU(aBlend));
    double aU1, aU2, aV1, aV2;
    aT.Surface->Bounds(aU1, aU2, aV1, aV2);
    EXPECT_NEAR(0.0, aV1, 1e-12);
    EXPECT_NEAR(2.0 * M_PI, aV2, 1e-12);
    double anOff = 0.0, aZLow = 1e100, aZHigh = -1e100, aRhoLow = 1e100, aRhoHigh = -1e100;
    for (int i = 0; i <= 40; ++i)
      for (int j = 0; j <= 40; ++j)
      {
        const gp_Pnt p = aT.Surface->Value(aU1 + (aU2 - aU1) * i / 40, aV1 + (aV2 - aV1) * j / 40);
        const double aRho = std::hypot(p.X(), p.Y());
        anOff = std::max(anOff, std::abs(std::hypot(aRho - 13.0, p.Z() - 3.0) - 3.0));
        aZLow = std::min(aZLow, p.Z()), aZHigh = std::max(aZHigh, p.Z());
        aRhoLow = std::min(aRhoLow, aRho), aRhoHigh = std::max(aRhoHigh, aRho);
      }
    // The whole torus: every side of the tube is reached.
    EXPECT_LE(anOff, 1e-6);
    EXPECT_NEAR(0.0, aZLow, 1e-3);
    EXPECT_NEAR(6.0, aZHigh, 1e-3);
    EXPECT_NEAR(10.0, aRhoLow, 1e-3);
    EXPECT_NEAR(16.0, aRhoHigh, 1e-3);
  }
}

// A straight spine with both limits is trimmed to them and blended by the
// rolling ball, not the circle: between the planes y = 0 and z = 0 of
// radius 2, and between the plane z = 0 and a support that is a blend of
// radius 0 (the ball touches that blend's spine, the edge y = 0, z = 2).
// Both give the quarter cylinder about the spine from x = 1 to 9, V the
// trimmed spine's range, reversed in U.
TEST(XtBlend, LimitsAndZeroRadiusSupportsGiveTheQuarterCylinder)
{
  const auto aFloor = plane(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 0));
  const auto aWall = plane(gp_XYZ(0, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(1, 0, 0));
  const quorvane::handle<XtGeom_BlendedEdge> aSharp =
    blend(nullptr, nullptr, line(gp_XYZ(0, 0, 2), gp_XYZ(1, 0, 0)), 0.0, 0.0);
  for (const bool isSharp : { false, true })
  {
    SCOPED_TRACE(isSharp ? "zero-radius support" : "two planes");
    const quorvane::handle<XtGeom_BlendedEdge> aBlend =
      isSharp ? blend(aFloor, aSharp, line(gp_XYZ(0, 2, 2), gp_XYZ(1, 0, 0)), 2.0, 2.0)
              : blend(aFloor, aWall, line(gp_XYZ(0, 2, 2), gp_XYZ(1, 0, 0)), 2.0, 2.0);
    aBlend->start = limit(gp_XYZ(1, 2, 2));
    aBlend->end = limit(gp_XYZ(9, 2, 2));
    const Translation aT(aBlend);
    ASSERT_FALSE(aT.Surface.IsNull());
    EXPECT_TRUE(aT.IsReversedInU(aBlend));
    double aU1, aU2, aV1, aV2;
    aT.Surface->Bounds(aU1, aU2, aV1, aV2);
    EXPECT_NEAR(1.0, aV1, 1e-9);
    EXPECT_NEAR(9.0, aV2, 1e-9);
    double anOff = 0.0;
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j)
      {
        const gp_Pnt p = aT.Surface->Value(aU1 + (aU2 - aU1) * i / 20, aV1 + (aV2 - aV1) * j / 20);
        // On the cylinder, in the quarter facing the corner, at x = v.
        anOff = std::max({ anOff, std::abs(std::hypot(p.Y() - 2.0, p.Z() - 2.0) - 2.0), std::max(0.0, p.Y() - 2.0),
                           std::max(0.0, p.Z() - 2.0), std::abs(p.X() - (aV1 + (aV2 - aV1) * j / 20)) });
      }
    EXPECT_LE(anOff, 1e-6);
  }
}

TEST(XtBlend, StoredRadiiCountByTheirSize)
{
  // The sign of a stored radius tells the side; the ball's radius is its size.
  for (const double aR1 : { -3.0, 3.0 })
  {
    const Translation aT(fillet('-', aR1, -3.0));
    ASSERT_FALSE(aT.Surface.IsNull());
    double aU1, aU2, aV1, aV2;
    aT.Surface->Bounds(aU1, aU2, aV1, aV2);
    for (const double v : { 0.0, 1.0, 4.0 })
      EXPECT_LE(offFillet(aT.Surface->Value(0.5 * (aU1 + aU2), v)), 1e-5);
  }
}

TEST(XtBlend, BadRadiiSpinesAndSupportsGiveNoSurface)
{
  const auto aPlate = plane(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 0));
  quorvane::handle<XtGeom_BlendedEdge> aShortRange = fillet('+');
  aShortRange->range = new TColStd_HArray1OfReal(1, 1);
  aShortRange->range->SetValue(1, 0.003);
  const struct
  {
    const char* Name;
    quorvane::handle<XtGeom_BlendedEdge> Blend;
  } THE_ROWS[] = {
    { "radii 0 and 0", fillet('+', 0.0, 0.0) },
    { "no spine", blend(aPlate, cylinder(10.0), nullptr, 3.0, 3.0) },
    { "a spine of radius 0", blend(aPlate, cylinder(10.0), circle(3.0, 0.0), 3.0, 3.0) },
    { "one radius stored", aShortRange },
    { "a straight spine with a support missing", blend(aPlate, nullptr, line(gp_XYZ(0, 0, 3), gp_XYZ(1, 0, 0)), 3.0, 3.0) },
    { "two parallel planes: contacts on one line through the spine",
      blend(aPlate, plane(gp_XYZ(0, 0, 6), gp_XYZ(0, 0, -1), gp_XYZ(1, 0, 0)), line(gp_XYZ(0, 0, 3), gp_XYZ(1, 0, 0)),
            3.0, 3.0) },
    { "radii not numbers", fillet('+', NAN, NAN) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_TRUE(Translation(aRow.Blend).Surface.IsNull());
  }
}

TEST(XtBlend, ReparametrizeSurfMapsTheBSplineSurfaceV)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0), aPoles(2, 1) = gp_Pnt(1, 0, 0);
  aPoles(1, 2) = gp_Pnt(0, 1, 0), aPoles(2, 2) = gp_Pnt(1, 1, 1);
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(2);
  const quorvane::handle<Geom_BSplineSurface> aSurface =
    new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1);
  const quorvane::handle<Geom_Curve> aCurve = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)), 2.0, 7.0);
  EXPECT_TRUE(XtToGeom_MakeBlendedEdge::ReparametrizeSurf(aSurface, aCurve));
  double aU1, aU2, aV1, aV2;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_DOUBLE_EQ(0.0, aU1);
  EXPECT_DOUBLE_EQ(1.0, aU2);
  EXPECT_DOUBLE_EQ(2.0, aV1);
  EXPECT_DOUBLE_EQ(7.0, aV2);
  EXPECT_LT(aSurface->Value(1.0, 7.0).Distance(gp_Pnt(1, 1, 1)), 1e-15);
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Pnt(), gp_Dir(0, 0, 1));
  EXPECT_FALSE(XtToGeom_MakeBlendedEdge::ReparametrizeSurf(aPlane, aCurve));
}

TEST(XtBlend, AnyBytesGiveABlendOrNone)
{
  std::mt19937 aRandom(4917);
  const int aNbTries = SanitizerTestTools::THE_ADDRESS_SANITIZER ? 10 : 25;
  for (int k = 0; k < aNbTries; ++k)
  {
    std::vector<std::uint8_t> aBytes(size_t(aRandom() % 300));
    for (std::uint8_t& aByte : aBytes)
      aByte = std::uint8_t(aRandom());
    EXPECT_EQ(0, Fuzz_XtImplicit::Blend(aBytes.data(), aBytes.size()));
  }
}

// An edge where a blend bound meets a support is the blend's iso curve at
// that boundary, not the curve through its chart: the fillet's bound 1
// lies on its first support (the plate, the circle of radius 13 at z = 0)
// and bound 0 on its second (the cylinder, radius 10 at z = 3), whether the
// blend was reversed in U (spine "+") or not. Eight chart points round a
// circle lie too far apart for a curve through them to keep within 1e-6
// of it. The edge runs as its chart does; a bound that names the other
// boundary gives an iso curve far off the chart, and the curve through the
// chart replaces it (from the chart's first point when the blend owns the
// edge's curve, as the modeller writes it).
TEST(XtBlend, BlendBoundEdgesAreTheBlendsIsoCurves)
{
  const auto aChart = [](const double theRadius, const double theZ, const bool isClockwise) {
    quorvane::handle<XtGeom_Chart> aChart = new XtGeom_Chart();
    const int aNb = 8;
    aChart->chart_count = aNb + 1;
    aChart->base_scale = 1.0;
    aChart->hvec = new TColgp_HArray1OfXYZ(1, aNb + 1);
    for (int i = 0; i <= aNb; ++i)
    {
      const double anAngle = (isClockwise ? -2.0 : 2.0) * M_PI * (i % aNb) / aNb;
      aChart->hvec->SetValue(i + 1, gp_XYZ(theRadius * std::cos(anAngle), theRadius * std::sin(anAngle), theZ) * MM);
    }
    return aChart;
  };
  struct Row
  {
    char Sense;
    int Boundary;
    bool OnPlate, IsClockwise, IsIso, IsOwned;
  };
  for (const Row& aRow :
       { Row{ '+', 1, true, false, true, false }, Row{ '+', 0, false, false, true, false },
         Row{ '-', 1, true, false, true, false }, Row{ '-', 0, false, true, true, false },
         Row{ '+', 1, true, true, true, false }, Row{ '+', 0, true, false, false, true },
         Row{ '-', 1, false, true, false, true }, Row{ '-', 1, false, false, false, false } })
  {
    SCOPED_TRACE(testing::Message() << "spine " << aRow.Sense << ", boundary " << aRow.Boundary
                                    << (aRow.OnPlate ? ", on the plate" : ", on the cylinder")
                                    << (aRow.IsClockwise ? ", clockwise" : "")
                                    << (aRow.IsOwned ? ", owned by the blend" : ""));
    const quorvane::handle<XtGeom_BlendedEdge> aBlend = fillet(aRow.Sense);
    quorvane::handle<XtGeom_BlendBound> aBound = new XtGeom_BlendBound();
    aBound->boundary = aRow.Boundary;
    aBound->blend = aBlend;
    quorvane::handle<XtGeom_Intersection> anEdge = new XtGeom_Intersection();
    anEdge->surface = new XtData_HArray1OfObject(1, 2);
    anEdge->surface->SetValue(1, aBound);
    anEdge->surface->SetValue(2, aBlend->surface->Value(aRow.OnPlate ? 1 : 2));
    const double aRadius = aRow.OnPlate ? 13.0 : 10.0, aZ = aRow.OnPlate ? 0.0 : 3.0;
    anEdge->chart = aChart(aRadius, aZ, aRow.IsClockwise);
    if (aRow.IsOwned)
    {
      quorvane::handle<XtGeom_GeometricOwner> anOwner = new XtGeom_GeometricOwner();
      anOwner->owner = aBlend;
      anEdge->geometric_owner = anOwner;
    }

    const quorvane::handle<XtData_Model> aModel = new XtData_Model(); // sets the length factor
    const quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    const quorvane::handle<Geom_Curve> aCurve =
      XtToGeom_MakeIntersection::Build(anEdge, aProcess, new Transfer_MapContainer());
    ASSERT_FALSE(aCurve.IsNull());
    const double aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
    double anOff = 0.0;
    for (int i = 0; i <= 1000; ++i)
    {
      const gp_Pnt aP = aCurve->Value(aFirst + (aLast - aFirst) * i / 1000.0);
      anOff = std::max(anOff, std::hypot(std::hypot(aP.X(), aP.Y()) - aRadius, aP.Z() - aZ));
    }
    if (aRow.IsIso)
      EXPECT_LE(anOff, 1.0e-6);
    else
    {
      // Through the chart's points, between them off the circle; a closed
      // chart of the blend's starts where it does, another where its
      // chords are shortest.
      EXPECT_GT(anOff, 1.0e-5);
      EXPECT_LT(anOff, 0.1 * aRadius);
      if (!aRow.IsOwned)
        continue;
    }
    EXPECT_LT(aCurve->Value(aFirst).Distance(gp_Pnt(aRadius, 0, aZ)), 1.0e-6);
    EXPECT_LT(aCurve->Value(aLast).Distance(gp_Pnt(aRadius, 0, aZ)), 1.0e-6);
    const gp_Pnt aNext = aCurve->Value(aFirst + 0.01 * (aLast - aFirst));
    EXPECT_EQ(aRow.IsClockwise, aNext.Y() < 0.0);
  }
}
