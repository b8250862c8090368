// 3D curves of curves on surfaces: exact kinds where the curve has one,
// approximations within the tolerance measured at 1,000 parameters (and
// checked here on a denser set), the same parameter as the plane curve.
#include "Geom_BSplineTestTools.hxx"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomAPI.hxx>
#include <GeomLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_Real.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{
  struct Built
  {
    quorvane::handle<Geom_Curve> Curve;
    double MaxDev = 0.0, AvgDev = 0.0;
  };

  Built build(const quorvane::handle<Geom2d_Curve>& theC2d, const quorvane::handle<Geom_Surface>& theS, double a,
              double b, double theTol = 1e-7, GeomAbs_Shape theCont = GeomAbs_C1)
  {
    Adaptor3d_CurveOnSurface aCOS(new Geom2dAdaptor_HCurve(theC2d, a, b), new GeomAdaptor_HSurface(theS));
    Built r;
    GeomLib::BuildCurve3d(theTol, aCOS, a, b, r.Curve, r.MaxDev, r.AvgDev, theCont, 14, 30);
    return r;
  }

  //! Largest distance between the built curve and S(C(t)) at 5,001 parameters.
  double denseDeviation(const Geom_Curve& theNew, const Geom2d_Curve& theC2d, const Geom_Surface& theS, double a,
                        double b)
  {
    double e = 0.0;
    for (int i = 0; i <= 5000; ++i)
    {
      const double t = a + (b - a) * i / 5000.0;
      const gp_Pnt2d uv = theC2d.Value(t);
      e = std::max(e, theNew.Value(t).Distance(theS.Value(uv.X(), uv.Y())));
    }
    return e;
  }

  quorvane::handle<Geom2d_Curve> line2d(double u, double v, double du, double dv)
  {
    return new Geom2d_Line(gp_Pnt2d(u, v), gp_Dir2d(du, dv));
  }

  const gp_Ax3 THE_AX(gp_Pnt(1, -2, 0.5), gp_Dir(0.2, 0.3, 1.0), gp_Dir(1, 0, -0.2));
}

TEST(GeomLibBuildCurve3d, IsoLinesOfQuadricsAreExactLinesAndCircles)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> S;
    quorvane::handle<Geom2d_Curve> C;
    double A, B;
    bool IsLine;
  };
  const quorvane::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface(THE_AX, 3.0);
  const quorvane::handle<Geom_Surface> aCone = new Geom_ConicalSurface(THE_AX, 0.4, 2.0);
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(THE_AX, 4.0);
  const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(THE_AX, 5.0, 1.5);
  const Case aCases[] = {
      {"cylinder generator", aCyl, line2d(1.0, 0.0, 0, 1), -2.0, 7.0, true},
      {"cylinder circle backwards", aCyl, line2d(0.0, 2.0, -1, 0), 0.0, 5.0, false},
      {"cone generator", aCone, line2d(2.0, 0.0, 0, -1), -1.0, 3.0, true},
      {"cone circle", aCone, line2d(0.0, 1.5, 1, 0), 0.5, 2 * M_PI, false},
      {"sphere meridian", aSphere, line2d(0.7, 0.0, 0, 1), -1.5, 1.5, false},
      {"sphere parallel", aSphere, line2d(0.0, 0.6, 1, 0), 0.0, 6.0, false},
      {"torus meridian", aTorus, line2d(2.0, 0.0, 0, 1), 0.0, 6.28, false},
      {"torus parallel", aTorus, line2d(0.0, 2.5, 1, 0), 1.0, 3.0, false},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    const Built r = build(c.C, c.S, c.A, c.B);
    ASSERT_FALSE(r.Curve.IsNull());
    EXPECT_EQ(r.Curve->IsKind(QRV_TYPE(Geom_Line)), c.IsLine);
    EXPECT_EQ(r.Curve->IsKind(QRV_TYPE(Geom_Circle)), !c.IsLine);
    EXPECT_LE(r.MaxDev, 1e-12);
    EXPECT_LE(denseDeviation(*r.Curve, *c.C, *c.S, c.A, c.B), 1e-12);
  }
}

TEST(GeomLibBuildCurve3d, PlaneCurvesArePlacedInSpace)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(THE_AX);
  try
  {
    GeomAPI::To3d(line2d(0, 0, 1, 0), gp_Pln(THE_AX));
  }
  catch (const Standard_NotImplemented&)
  {
    GTEST_SKIP() << "GeomAPI::To3d, which places plane curves, is not built in this tree yet";
  }
  std::mt19937 aRng(7);
  const Geom_BSplineTestTools::KnotVector aKV = Geom_BSplineTestTools::RandomKnots(aRng, 3, 5, false);
  const quorvane::handle<Geom2d_Curve> aCurves[] = {
      new Geom2d_Circle(gp_Circ2d(gp_Ax2d(gp_Pnt2d(1, 2), gp_Dir2d(1, 1)), 3.0)),
      line2d(1.0, 2.0, 3, -1),
      new Geom2d_BSplineCurve(Geom_BSplineTestTools::RandomPoles2d(aRng, aKV.NbPoles), aKV.KnotArray(),
                              aKV.MultArray(), 3),
  };
  for (const auto& aC : aCurves)
  {
    const double a = aC->IsPeriodic() || aC->IsKind(QRV_TYPE(Geom2d_Line)) ? 0.5 : aC->FirstParameter();
    const double b = aC->IsPeriodic() || aC->IsKind(QRV_TYPE(Geom2d_Line)) ? 4.0 : aC->LastParameter();
    const Built r = build(aC, aPlane, a, b);
    ASSERT_FALSE(r.Curve.IsNull());
    EXPECT_FALSE(r.Curve->IsKind(QRV_TYPE(Geom_BSplineCurve)) && !aC->IsKind(QRV_TYPE(Geom2d_BSplineCurve)));
    EXPECT_LE(r.MaxDev, 1e-12);
    EXPECT_LE(denseDeviation(*r.Curve, *aC, *aPlane, a, b), 1e-12);
  }
}

TEST(GeomLibBuildCurve3d, OtherCurvesAreApproximatedWithinTheTolerance)
{
  std::mt19937 aRng(11);
  const quorvane::handle<Geom_Surface> aBSurf =
      Geom_BSplineTestTools::RandomSurface(aRng, 3, 3, 3, 3, false, false, false);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> S;
    quorvane::handle<Geom2d_Curve> C;
    double A, B, Tol;
    GeomAbs_Shape Cont;
  };
  TColgp_Array1OfPnt2d aUV(1, 5);
  Standard_Real u1, u2, v1, v2;
  aBSurf->Bounds(u1, u2, v1, v2);
  for (int i = 1; i <= 5; ++i)
    aUV(i).SetCoord(u1 + (u2 - u1) * (0.1 + 0.2 * (i - 1)), v1 + (v2 - v1) * (0.5 + 0.4 * std::sin(i)));
  TColStd_Array1OfReal aK(1, 3);
  TColStd_Array1OfInteger aM(1, 3);
  aK(1) = 0, aK(2) = 1, aK(3) = 2;
  aM(1) = 3, aM(2) = 1, aM(3) = 3;
  const quorvane::handle<Geom2d_Curve> aOnB = new Geom2d_BSplineCurve(
      [&] {
        TColgp_Array1OfPnt2d a(1, 4);
        for (int i = 1; i <= 4; ++i)
          a(i) = aUV(i);
        return a;
      }(),
      aK, aM, 2);
  aM(2) = 2;
  const quorvane::handle<Geom2d_Curve> aCorner = new Geom2d_BSplineCurve(aUV, aK, aM, 2);
  const Case aCases[] = {
      {"sphere, oblique line", new Geom_SphericalSurface(THE_AX, 4.0), line2d(0.0, -1.0, 2, 1), 0.0, 5.0, 1e-7,
       GeomAbs_C1},
      {"torus, circle in (u, v)", new Geom_ToroidalSurface(THE_AX, 5.0, 1.5),
       new Geom2d_Circle(gp_Circ2d(gp_Ax2d(gp_Pnt2d(3, 3), gp_Dir2d(1, 0)), 1.0)), 0.0, 2 * M_PI, 1e-7,
       GeomAbs_C1},
      {"cylinder, corner in (u, v)", new Geom_CylindricalSurface(THE_AX, 3.0), aCorner, 0.0, 2.0, 1e-7,
       GeomAbs_C1},
      {"B-spline surface, B-spline curve", aBSurf, aOnB, 0.0, 2.0, 1e-7, GeomAbs_C1},
      {"B-spline surface, C2 asked", aBSurf, aOnB, 0.0, 2.0, 1e-6, GeomAbs_C2},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    const Built r = build(c.C, c.S, c.A, c.B, c.Tol, c.Cont);
    ASSERT_FALSE(r.Curve.IsNull());
    ASSERT_TRUE(r.Curve->IsKind(QRV_TYPE(Geom_BSplineCurve)));
    EXPECT_LE(r.MaxDev, c.Tol);
    EXPECT_LE(r.AvgDev, r.MaxDev);
    EXPECT_DOUBLE_EQ(r.Curve->FirstParameter(), c.A);
    EXPECT_DOUBLE_EQ(r.Curve->LastParameter(), c.B);
    EXPECT_LE(denseDeviation(*r.Curve, *c.C, *c.S, c.A, c.B), c.Tol * 1.01);
  }
}

TEST(GeomLibBuildCurve3d, FailureLeavesNoCurve)
{
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(THE_AX, 4.0);
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  for (const auto& aRange : {std::make_pair(0.0, aNaN), std::make_pair(2.0, 1.0), std::make_pair(1.0, 1.0)})
  {
    Built r;
    r.Curve = new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0));
    Adaptor3d_CurveOnSurface aCOS(new Geom2dAdaptor_HCurve(line2d(0, 0, 1, 1)), new GeomAdaptor_HSurface(aSphere));
    GeomLib::BuildCurve3d(1e-7, aCOS, aRange.first, aRange.second, r.Curve, r.MaxDev, r.AvgDev);
    EXPECT_TRUE(r.Curve.IsNull());
    EXPECT_EQ(r.MaxDev, RealLast());
    EXPECT_EQ(r.AvgDev, RealLast());
  }
}

TEST(GeomLibBuildCurve3d, RandomCurvesOnRandomPatchesKeepTheTolerance)
{
  std::mt19937 aRng(2024);
  std::uniform_real_distribution<double> aUnit(0.05, 0.95);
  int aNbMissed = 0;
  for (int aCase = 0; aCase < 40; ++aCase)
  {
    SCOPED_TRACE(aCase);
    const quorvane::handle<Geom_BSplineSurface> S =
        Geom_BSplineTestTools::RandomSurface(aRng, 3, 3, 2 + aCase % 4, 2 + aCase % 3, false, false, aCase % 5 == 4);
    Standard_Real u1, u2, v1, v2;
    S->Bounds(u1, u2, v1, v2);
    const Geom_BSplineTestTools::KnotVector aKV = Geom_BSplineTestTools::RandomKnots(aRng, 3, 2 + aCase % 5, false);
    TColgp_Array1OfPnt2d aUV(1, aKV.NbPoles);
    for (int i = 1; i <= aKV.NbPoles; ++i)
      aUV(i).SetCoord(u1 + (u2 - u1) * aUnit(aRng), v1 + (v2 - v1) * aUnit(aRng));
    const quorvane::handle<Geom2d_Curve> C = new Geom2d_BSplineCurve(aUV, aKV.KnotArray(), aKV.MultArray(), 3);
    const double a = C->FirstParameter(), b = C->LastParameter();
    const Built r = build(C, S, a, b);
    ASSERT_FALSE(r.Curve.IsNull());
    if (r.MaxDev > 1e-7)
    {
      ++aNbMissed;
      continue;
    }
    EXPECT_LE(denseDeviation(*r.Curve, *C, *S, a, b), 2e-7);
  }
  EXPECT_EQ(aNbMissed, 0);
}
