#include <GeomFill_AppSurf.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
  //! The loft through theSections with the settings the ACIS skins use.
  quorvane::handle<Geom_BSplineSurface> loft(const std::vector<quorvane::handle<Geom_Curve>>& theSections,
                                             const int theDegMin = 2, const int theDegMax = 6,
                                             const double theTol = 1e-9, const int theNbIt = 0,
                                             const int theLinePoints = -1)
  {
    GeomFill_SectionGenerator aSections;
    for (const quorvane::handle<Geom_Curve>& aSection : theSections)
      aSections.AddCurve(aSection);
    aSections.Perform(1e-9);
    const quorvane::handle<GeomFill_Line> aLine =
      new GeomFill_Line(theLinePoints < 0 ? int(theSections.size()) : theLinePoints);
    GeomFill_AppSurf anApprox(theDegMin, theDegMax, theTol, theTol, theNbIt, false);
    anApprox.Perform(aLine, aSections, true);
    if (!anApprox.IsDone())
      return nullptr;
    return new Geom_BSplineSurface(anApprox.SurfPoles(), anApprox.SurfWeights(), anApprox.SurfUKnots(),
                                   anApprox.SurfVKnots(), anApprox.SurfUMults(), anApprox.SurfVMults(),
                                   anApprox.UDegree(), anApprox.VDegree());
  }

  quorvane::handle<Geom_Curve> circle(const double theZ, const double theRadius)
  {
    return new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, theZ), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), theRadius);
  }

  //! The largest distance, at 100 x 100 samples, of theSurface from the
  //! surface of revolution about z whose radius at height z is theRadius(z),
  //! and the heights the samples reach.
  double offRevolution(const Geom_BSplineSurface& theSurface, const std::function<double(double)>& theRadius,
                       double& theZMin, double& theZMax)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface.Bounds(aU1, aU2, aV1, aV2);
    double anError = 0.0;
    theZMin = 1e100;
    theZMax = -1e100;
    for (int i = 0; i < 100; ++i)
      for (int j = 0; j < 100; ++j)
      {
        const gp_Pnt aPoint = theSurface.Value(aU1 + (aU2 - aU1) * i / 99.0, aV1 + (aV2 - aV1) * j / 99.0);
        anError = std::max(anError, std::abs(std::hypot(aPoint.X(), aPoint.Y()) - theRadius(aPoint.Z())));
        theZMin = std::min(theZMin, aPoint.Z());
        theZMax = std::max(theZMax, aPoint.Z());
      }
    return anError;
  }
}

// Coaxial circles along a line: equal radii give the cylinder, radii
// growing linearly the cone, whatever the spacing of the sections.
TEST(GeomFill_AppSurf, CoaxialCirclesGiveTheCylinderOrTheCone)
{
  struct Case
  {
    const char* Name;
    std::vector<double> Heights;
    std::function<double(double)> Radius;
  };
  const std::vector<Case> aCases = {
    { "cylinder", { 0.0, 1.0, 2.0 }, [](double) { return 2.0; } },
    { "cylinder, uneven", { -1.0, 0.5, 4.0 }, [](double) { return 0.75; } },
    { "cone", { 0.0, 1.0, 2.0 }, [](double z) { return 1.0 + 0.5 * z; } },
    { "cone, uneven, many", { 0.0, 0.1, 0.7, 1.0, 2.5, 3.0, 5.0 }, [](double z) { return 3.0 - 0.4 * z; } },
  };
  for (const Case& aCase : aCases)
  {
    std::vector<quorvane::handle<Geom_Curve>> aSections;
    for (const double z : aCase.Heights)
      aSections.push_back(circle(z, aCase.Radius(z)));
    const quorvane::handle<Geom_BSplineSurface> aSurface = loft(aSections);
    ASSERT_FALSE(aSurface.IsNull()) << aCase.Name;
    double aZMin = 0.0, aZMax = 0.0;
    EXPECT_LT(offRevolution(*aSurface, aCase.Radius, aZMin, aZMax), 1e-7) << aCase.Name;
    EXPECT_NEAR(aCase.Heights.front(), aZMin, 1e-9) << aCase.Name;
    EXPECT_NEAR(aCase.Heights.back(), aZMax, 1e-9) << aCase.Name;
    EXPECT_LE(aSurface->VDegree(), 6) << aCase.Name;
  }
}

// Sections that no ruled or straight loft holds: the surface still goes
// through every one of them, and keeps the degree cap.
TEST(GeomFill_AppSurf, ThirtySectionsOfAWavyTubeAreInterpolated)
{
  std::vector<quorvane::handle<Geom_Curve>> aSections;
  for (int i = 0; i < 30; ++i)
  {
    const double z = 0.3 * i;
    aSections.push_back(new Geom_Ellipse(gp_Ax2(gp_Pnt(std::sin(z), 0, z), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)),
                                         2.0 + std::cos(z), 1.0));
  }
  GeomFill_SectionGenerator aGenerator;
  for (const auto& aSection : aSections)
    aGenerator.AddCurve(aSection);
  aGenerator.Perform(1e-9);
  GeomFill_AppSurf anApprox(2, 6, 1e-7, 1e-7, 0);
  anApprox.Perform(new GeomFill_Line(30), aGenerator, true);
  ASSERT_TRUE(anApprox.IsDone());
  EXPECT_LE(anApprox.VDegree(), 6);
  double aTol3d = 1.0, aTol2d = 1.0;
  anApprox.TolReached(aTol3d, aTol2d);
  EXPECT_LE(aTol3d, 1e-7);
  const quorvane::handle<Geom_BSplineSurface> aSurface = loft(aSections, 2, 6, 1e-7);
  ASSERT_FALSE(aSurface.IsNull());
  // Every section lies on the surface: its point of the common form at
  // u = 1 on the iso u = 1.
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aSurface->Bounds(aU1, aU2, aV1, aV2);
  for (int i = 0; i < 30; i += 7)
  {
    const gp_Pnt aTarget = aGenerator.Curve(i + 1)->Value(1.0);
    const auto aDistance = [&](const double v) { return aSurface->Value(1.0, v).Distance(aTarget); };
    int aBest = 0;
    for (int j = 1; j <= 400; ++j)
      if (aDistance(aV1 + (aV2 - aV1) * j / 400.0) < aDistance(aV1 + (aV2 - aV1) * aBest / 400.0))
        aBest = j;
    // Golden sections round the nearest sample.
    double a = aV1 + (aV2 - aV1) * std::max(0, aBest - 1) / 400.0;
    double b = aV1 + (aV2 - aV1) * std::min(400, aBest + 1) / 400.0;
    for (int aStep = 0; aStep < 80; ++aStep)
    {
      const double c = b - (b - a) * 0.618034, d = a + (b - a) * 0.618034;
      (aDistance(c) < aDistance(d) ? b : a) = aDistance(c) < aDistance(d) ? d : c;
    }
    EXPECT_LT(aDistance(0.5 * (a + b)), 1e-7) << i;
  }
  EXPECT_LT(aSurface->Value(1.0, aV1).Distance(aGenerator.Curve(1)->Value(1.0)), 1e-9);
  EXPECT_LT(aSurface->Value(1.0, aV2).Distance(aGenerator.Curve(30)->Value(1.0)), 1e-9);
}

// Bad settings and sections end as not done, and the accessors then raise.
TEST(GeomFill_AppSurf, BadInputIsNotDone)
{
  const std::vector<quorvane::handle<Geom_Curve>> aThree = { circle(0, 1), circle(1, 1), circle(2, 1) };
  EXPECT_FALSE(loft(aThree).IsNull());
  EXPECT_TRUE(loft(aThree, 0, 6).IsNull());
  EXPECT_TRUE(loft(aThree, 2, 26).IsNull());
  EXPECT_TRUE(loft(aThree, 5, 3).IsNull());
  EXPECT_TRUE(loft(aThree, 2, 6, std::numeric_limits<double>::quiet_NaN()).IsNull());
  EXPECT_TRUE(loft(aThree, 2, 6, 1e-9, -1).IsNull());
  // The line asks for a section the generator does not hold, or fewer.
  EXPECT_TRUE(loft(aThree, 2, 6, 1e-9, 0, 4).IsNull());
  EXPECT_TRUE(loft(aThree, 2, 6, 1e-9, 0, 2).IsNull());
  EXPECT_TRUE(loft({ circle(0, 1) }).IsNull());
  // A section of no length, two sections at one place.
  EXPECT_TRUE(loft({ circle(0, 1), circle(1, 0.0), circle(2, 1) }).IsNull());
  EXPECT_TRUE(loft({ circle(0, 1), circle(1, 1), circle(1, 1) }).IsNull());
  // Poles beyond the doubles.
  EXPECT_TRUE(loft({ circle(0, 1), new Geom_Circle(gp_Ax2(gp_Pnt(1e308, 0, 1), gp_Dir(0, 0, 1)), 1e308) }).IsNull());

  GeomFill_SectionGenerator aGenerator;
  GeomFill_AppSurf anApprox(2, 6, 1e-9, 1e-9, 0);
  anApprox.Perform(new GeomFill_Line(0), aGenerator, true);
  EXPECT_FALSE(anApprox.IsDone());
  EXPECT_THROW(anApprox.SurfPoles(), StdFail_NotDone);
  EXPECT_THROW(aGenerator.NbPoles(), StdFail_NotDone);
}

// Known parameters place the sections at their own v.
TEST(GeomFill_AppSurf, KnownParametersAreTheSectionsV)
{
  GeomFill_SectionGenerator aGenerator;
  aGenerator.AddCurve(circle(0, 1));
  aGenerator.AddCurve(circle(1, 1));
  aGenerator.AddCurve(circle(3, 1));
  const quorvane::handle<TColStd_HArray1OfReal> aParams = new TColStd_HArray1OfReal(1, 3);
  aParams->SetValue(1, 0.0);
  aParams->SetValue(2, 5.0);
  aParams->SetValue(3, 6.0);
  aGenerator.SetParam(aParams);
  aGenerator.Perform(1e-9);
  GeomFill_AppSurf anApprox(2, 6, 1e-9, 1e-9, 0, true);
  anApprox.Perform(new GeomFill_Line(3), aGenerator);
  ASSERT_TRUE(anApprox.IsDone());
  const Geom_BSplineSurface aSurface(anApprox.SurfPoles(), anApprox.SurfWeights(), anApprox.SurfUKnots(),
                                     anApprox.SurfVKnots(), anApprox.SurfUMults(), anApprox.SurfVMults(),
                                     anApprox.UDegree(), anApprox.VDegree());
  EXPECT_NEAR(1.0, aSurface.Value(0.3, 5.0).Z(), 1e-9);
  EXPECT_NEAR(3.0, aSurface.Value(0.3, 6.0).Z(), 1e-9);
  // Parameters that do not increase are refused.
  aParams->SetValue(3, 5.0);
  anApprox.Perform(new GeomFill_Line(3), aGenerator);
  EXPECT_FALSE(anApprox.IsDone());
}
