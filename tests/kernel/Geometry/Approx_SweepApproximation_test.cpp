// Sweep approximation: sections of a law along a path become a B-spline
// surface whose U is the section's and V the path's, within the tolerance,
// against closed forms (cylinder, cone, torus); laws that give no section,
// that are too large or ranges that cannot be swept are not done.
// Arc-length parametrisation: a curve's point at arc length s, with unit
// speed, whatever the curve's own parameter.
#include <Approx_CurvilinearParameter.hxx>
#include <Approx_SweepApproximation.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
  //! A circle section of the law's radius about the law's centre, in the
  //! plane of the law's axis and X direction, rational (9 poles, 4 spans).
  class CircleLaw : public Approx_SweepFunction
  {
  public:
    using Frame = std::function<bool(double, gp_Ax2&, double&)>;
    explicit CircleLaw(Frame theFrame, int theNbPoles = 9) : myFrame(std::move(theFrame)), myNbPoles(theNbPoles) {}

    Standard_Boolean D0(const Standard_Real theParam, const Standard_Real, const Standard_Real,
                        NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>&,
                        NCollection_Array1<Standard_Real>& theWeights) override
    {
      gp_Ax2 anAx;
      double aRadius = 0.0;
      if (!myFrame(theParam, anAx, aRadius))
        return Standard_False;
      if (!std::isfinite(aRadius))
      {
        thePoles.Init(gp_Pnt(aRadius, aRadius, aRadius));
        theWeights.Init(1.0);
        return Standard_True;
      }
      const quorvane::handle<Geom_BSplineCurve> aC =
          GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(new Geom_Circle(anAx, aRadius), 0.0, 2.0 * M_PI),
                                           Convert_TgtThetaOver2_4);
      aC->SetNotPeriodic();
      for (int i = 1; i <= 9; ++i)
      {
        thePoles(i) = aC->Pole(i);
        theWeights(i) = aC->Weight(i);
      }
      return Standard_True;
    }
    Standard_Integer Nb2dCurves() const override { return 0; }
    void SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                      Standard_Integer& theDegree) const override
    {
      theNbPoles = myNbPoles;
      theNbKnots = 5;
      theDegree = 2;
    }
    void Knots(TColStd_Array1OfReal& theKnots) const override
    {
      for (int i = 1; i <= 5; ++i)
        theKnots(i) = (i - 1) * M_PI / 2.0;
    }
    void Mults(TColStd_Array1OfInteger& theMults) const override
    {
      theMults.Init(2);
      theMults(1) = theMults(5) = 3;
    }
    Standard_Boolean IsRational() const override { return Standard_True; }
    Standard_Integer NbIntervals(const GeomAbs_Shape) const override { return 1; }
    void Intervals(TColStd_Array1OfReal&, const GeomAbs_Shape) const override {}
    void SetInterval(const Standard_Real, const Standard_Real) override {}
    void GetTolerance(const Standard_Real, const Standard_Real theSurfTol, const Standard_Real,
                      TColStd_Array1OfReal& theTol3d) const override
    {
      theTol3d.Init(theSurfTol);
    }
    void SetTolerance(const Standard_Real, const Standard_Real) override {}

  private:
    Frame myFrame;
    int myNbPoles;
  };

  quorvane::handle<Geom_BSplineSurface> surfaceOf(const Approx_SweepApproximation& theApprox)
  {
    return new Geom_BSplineSurface(theApprox.SurfPoles()->Array2(), theApprox.SurfWeights()->Array2(),
                                   theApprox.SurfUKnots()->Array1(), theApprox.SurfVKnots()->Array1(),
                                   theApprox.SurfUMults()->Array1(), theApprox.SurfVMults()->Array1(),
                                   theApprox.UDegree(), theApprox.VDegree());
  }
}

TEST(ApproxSweepApproximation, SweptCirclesFollowTheirClosedForms)
{
  // Each row: a circle law and the distance of a surface point from the
  // closed form (0 on it), the V range.
  struct Case
  {
    const char* Name;
    CircleLaw::Frame Frame;
    std::function<double(const gp_Pnt&, double)> Off;
    double First, Last;
  };
  const double r = 3.0, a = 10.0;
  const Case aCases[] = {
      {"cylinder: circle moved along z",
       [r](double v, gp_Ax2& theAx, double& theR) {
         theAx = gp_Ax2(gp_Pnt(1, 2, v), gp_Dir(0, 0, 1));
         theR = r;
         return true;
       },
       [r](const gp_Pnt& p, double v) { return std::abs(std::hypot(p.X() - 1, p.Y() - 2) - r) + std::abs(p.Z() - v); },
       -5.0, 7.0},
      {"cone: radius growing along z",
       [](double v, gp_Ax2& theAx, double& theR) {
         theAx = gp_Ax2(gp_Pnt(0, 0, v), gp_Dir(0, 0, 1));
         theR = 1.0 + 0.5 * v;
         return true;
       },
       [](const gp_Pnt& p, double v) { return std::abs(std::hypot(p.X(), p.Y()) - (1.0 + 0.5 * v)) + std::abs(p.Z() - v); },
       0.0, 4.0},
      {"torus: meridian circle turned about z",
       [r, a](double v, gp_Ax2& theAx, double& theR) {
         const gp_Dir aRadial(std::cos(v), std::sin(v), 0.0);
         theAx = gp_Ax2(gp_Pnt(a * std::cos(v), a * std::sin(v), 0.0), gp_Dir(-std::sin(v), std::cos(v), 0.0), aRadial);
         theR = r;
         return true;
       },
       [r, a](const gp_Pnt& p, double v) {
         const double aRho = std::hypot(p.X(), p.Y());
         const double aPhi = std::atan2(p.Y(), p.X());
         return std::abs(std::hypot(aRho - a, p.Z()) - r) + a * std::abs(std::remainder(aPhi - v, 2.0 * M_PI));
       },
       0.0, 1.5 * M_PI},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    Approx_SweepApproximation anApprox(new CircleLaw(c.Frame));
    anApprox.Perform(c.First, c.Last, 1e-7, 1e-7, 1e-7, 0.01, GeomAbs_C0, 11, 50);
    ASSERT_TRUE(anApprox.IsDone());
    EXPECT_LE(anApprox.MaxErrorOnSurf(), 1e-7);
    EXPECT_EQ(2, anApprox.UDegree());
    EXPECT_LE(anApprox.VDegree(), 11);
    EXPECT_LE(anApprox.SurfVKnots()->Length() - 1, 50);
    const quorvane::handle<Geom_BSplineSurface> aS = surfaceOf(anApprox);
    double aU1, aU2, aV1, aV2;
    aS->Bounds(aU1, aU2, aV1, aV2);
    EXPECT_DOUBLE_EQ(c.First, aV1);
    EXPECT_DOUBLE_EQ(c.Last, aV2);
    EXPECT_DOUBLE_EQ(2.0 * M_PI, aU2);
    double aWorst = 0.0;
    for (int i = 0; i <= 40; ++i)
      for (int j = 0; j <= 25; ++j)
      {
        const double u = aU1 + (aU2 - aU1) * i / 40.0, v = aV1 + (aV2 - aV1) * j / 25.0;
        aWorst = std::max(aWorst, c.Off(aS->Value(u, v), v));
      }
    EXPECT_LE(aWorst, 1e-7);
  }
}

TEST(ApproxSweepApproximation, LawsThatCannotBeSweptAreNotDone)
{
  const auto aCylinder = [](double v, gp_Ax2& theAx, double& theR) {
    theAx = gp_Ax2(gp_Pnt(0, 0, v), gp_Dir(0, 0, 1));
    theR = 1.0;
    return true;
  };
  struct Case
  {
    const char* Name;
    quorvane::handle<Approx_SweepFunction> Law;
    double First, Last;
    int SegMax;
  };
  const Case aCases[] = {
      {"no section past v = 0.5",
       new CircleLaw([](double v, gp_Ax2& theAx, double& theR) {
         theAx = gp_Ax2();
         theR = 1.0;
         return v < 0.5;
       }),
       0.0, 1.0, 50},
      {"a section of 1,001 poles", new CircleLaw(aCylinder, 1001), 0.0, 1.0, 50},
      {"an empty range", new CircleLaw(aCylinder), 1.0, 1.0, 50},
      {"an infinite range", new CircleLaw(aCylinder), 0.0, INFINITY, 50},
      {"a range that is not a number", new CircleLaw(aCylinder), NAN, 1.0, 50},
      {"more segments than the cap", new CircleLaw(aCylinder), 0.0, 1.0, 10001},
      {"a section that is not a number", new CircleLaw([](double, gp_Ax2& theAx, double& theR) {
         theAx = gp_Ax2();
         theR = NAN;
         return true;
       }),
       0.0, 1.0, 50},
      {"no law", nullptr, 0.0, 1.0, 50},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    Approx_SweepApproximation anApprox(c.Law);
    anApprox.Perform(c.First, c.Last, 1e-7, 1e-7, 1e-7, 0.01, GeomAbs_C0, 11, c.SegMax);
    EXPECT_FALSE(anApprox.IsDone());
    EXPECT_THROW(anApprox.SurfPoles(), StdFail_NotDone);
  }
}

TEST(ApproxCurvilinearParameter, CurvesRunAtUnitSpeedOverTheirLength)
{
  // A rational quadratic quarter circle of radius 5 (its parameter is not
  // the angle), a line run by a cubic parameter, and a polyline with a
  // corner, which keeps its corner at arc length 3.
  TColgp_Array1OfPnt aLinePoles(1, 4);
  for (int i = 1; i <= 4; ++i)
    aLinePoles(i) = gp_Pnt(0, 0, 0);
  aLinePoles(2).SetX(0.1);
  aLinePoles(3).SetX(0.2);
  aLinePoles(4).SetX(6.0);
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(4);
  TColgp_Array1OfPnt aCornerPoles(1, 3);
  aCornerPoles(1) = gp_Pnt(0, 0, 0), aCornerPoles(2) = gp_Pnt(3, 0, 0), aCornerPoles(3) = gp_Pnt(3, 4, 0);
  TColStd_Array1OfReal aCornerKnots(1, 3);
  aCornerKnots(1) = 0.0, aCornerKnots(2) = 1.0, aCornerKnots(3) = 3.0;
  TColStd_Array1OfInteger aCornerMults(1, 3);
  aCornerMults(1) = 2, aCornerMults(2) = 1, aCornerMults(3) = 2;
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double Length;
    std::function<gp_Pnt(double)> AtLength;
  };
  const Case aCases[] = {
      {"quarter circle",
       GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(), 5.0), 0.0, M_PI / 2.0),
                                        Convert_TgtThetaOver2),
       5.0 * M_PI / 2.0, [](double s) { return gp_Pnt(5.0 * std::cos(s / 5.0), 5.0 * std::sin(s / 5.0), 0.0); }},
      {"line at a cubic pace", new Geom_BSplineCurve(aLinePoles, aKnots, aMults, 3), 6.0,
       [](double s) { return gp_Pnt(s, 0, 0); }},
      {"corner", new Geom_BSplineCurve(aCornerPoles, aCornerKnots, aCornerMults, 1), 7.0,
       [](double s) { return s <= 3.0 ? gp_Pnt(s, 0, 0) : gp_Pnt(3, s - 3.0, 0); }},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    Approx_CurvilinearParameter anApprox(new GeomAdaptor_HCurve(c.Curve), 1e-7, GeomAbs_C1, 11, 100);
    ASSERT_TRUE(anApprox.HasResult());
    EXPECT_TRUE(anApprox.IsDone());
    EXPECT_LE(anApprox.MaxError3d(), 1e-7);
    EXPECT_NEAR(c.Length, anApprox.Length(), 1e-9);
    const quorvane::handle<Geom_BSplineCurve>& aC = anApprox.Curve3d();
    EXPECT_DOUBLE_EQ(0.0, aC->FirstParameter());
    EXPECT_NEAR(c.Length, aC->LastParameter(), 1e-9);
    double aWorst = 0.0, aSpeed = 0.0;
    for (int i = 0; i <= 1000; ++i)
    {
      const double s = c.Length * i / 1000.0;
      aWorst = std::max(aWorst, aC->Value(s).Distance(c.AtLength(s)));
      gp_Pnt aP;
      gp_Vec aV;
      aC->D1(s, aP, aV);
      aSpeed = std::max(aSpeed, std::abs(aV.Magnitude() - 1.0));
    }
    EXPECT_LE(aWorst, 2e-7);
    EXPECT_LE(aSpeed, 1e-4);
  }
}

TEST(ApproxCurvilinearParameter, CurvesWithoutLengthGiveNoResult)
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles.Init(gp_Pnt(1, 2, 3));
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(3);
  const quorvane::handle<Adaptor3d_HCurve> aCases[] = {
      nullptr,
      new GeomAdaptor_HCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 2)),
      new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0))),
  };
  for (const auto& aCurve : aCases)
  {
    Approx_CurvilinearParameter anApprox(aCurve, 1e-7, GeomAbs_C1, 11, 100);
    EXPECT_FALSE(anApprox.HasResult());
    EXPECT_FALSE(anApprox.IsDone());
    EXPECT_EQ(RealLast(), anApprox.MaxError3d());
  }
}
