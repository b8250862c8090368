// Approximation of curve adaptors: the result follows the adaptor within the
// tolerance in its own parameter, breaks of the adaptor become joins of the
// continuity the curve has there.
#include <Approx_Curve3d.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Real.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  //! A quadratic B-spline with a corner at u = 1 (C0 knot) and a C1 knot at u = 2.
  quorvane::handle<Geom_BSplineCurve> cornerCurve()
  {
    TColgp_Array1OfPnt aPoles(1, 6);
    aPoles(1).SetCoord(0, 0, 0);
    aPoles(2).SetCoord(1, 0, 1);
    aPoles(3).SetCoord(2, 0, 0);
    aPoles(4).SetCoord(2, 1, 0);
    aPoles(5).SetCoord(2, 2, 3);
    aPoles(6).SetCoord(0, 3, 0);
    TColStd_Array1OfReal aKnots(1, 4);
    TColStd_Array1OfInteger aMults(1, 4);
    aKnots(1) = 0, aKnots(2) = 1, aKnots(3) = 2, aKnots(4) = 3;
    aMults(1) = 3, aMults(2) = 2, aMults(3) = 1, aMults(4) = 3;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 2);
  }

  double distanceToAdaptor(const Geom_BSplineCurve& theC, const Adaptor3d_HCurve& theA)
  {
    double e = 0.0;
    const double a = theA.FirstParameter(), b = theA.LastParameter();
    for (int i = 0; i <= 3000; ++i)
    {
      const double t = a + (b - a) * i / 3000.0;
      e = std::max(e, theC.Value(t).Distance(theA.Value(t)));
    }
    return e;
  }
}

TEST(ApproxCurve3d, CurvesAreFollowedWithinTheTolerance)
{
  const gp_Ax2 anAx(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1));
  struct Case
  {
    const char* Name;
    quorvane::handle<Adaptor3d_HCurve> Curve;
    double Tol;
    GeomAbs_Shape Order;
    int MaxSegments, MaxDegree;
  };
  const Case aCases[] = {
      {"full circle, C2", new GeomAdaptor_HCurve(new Geom_Circle(anAx, 5.0)), 1e-7, GeomAbs_C2, 100, 15},
      {"ellipse arc, C3 counts as C2",
       new GeomAdaptor_HCurve(new Geom_TrimmedCurve(new Geom_Ellipse(anAx, 10.0, 1.0), 0.5, 4.0)), 1e-7,
       GeomAbs_C3, 100, 15},
      {"corner asked C1: cut at the corner", new GeomAdaptor_HCurve(cornerCurve()), 1e-9, GeomAbs_C1, 30, 14},
      {"corner asked C2", new GeomAdaptor_HCurve(cornerCurve()), 1e-9, GeomAbs_C2, 30, 14},
      {"circle part of an adaptor", new GeomAdaptor_HCurve(new Geom_Circle(anAx, 5.0), 1.0, 2.0), 1e-10,
       GeomAbs_C1, 10, 8},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    Approx_Curve3d anApprox(c.Curve, c.Tol, c.Order, c.MaxSegments, c.MaxDegree);
    ASSERT_TRUE(anApprox.HasResult());
    EXPECT_TRUE(anApprox.IsDone());
    EXPECT_LE(anApprox.MaxError(), c.Tol);
    const quorvane::handle<Geom_BSplineCurve>& aC = anApprox.Curve();
    EXPECT_DOUBLE_EQ(aC->FirstParameter(), c.Curve->FirstParameter());
    EXPECT_DOUBLE_EQ(aC->LastParameter(), c.Curve->LastParameter());
    EXPECT_LE(aC->Degree(), c.MaxDegree);
    EXPECT_LE(aC->NbKnots() - 1, c.MaxSegments);
    EXPECT_LE(distanceToAdaptor(*aC, *c.Curve), c.Tol * 1.01);
  }
}

TEST(ApproxCurve3d, JoinsAtBreaksKeepTheContinuityTheCurveHas)
{
  // C2 asked of a curve that is C0 at 1 and C1 at 2: multiplicity degree at
  // 1, degree - 1 at 2, degree - 2 at the joins made by halving.
  const quorvane::handle<Adaptor3d_HCurve> anA = new GeomAdaptor_HCurve(cornerCurve());
  Approx_Curve3d anApprox(anA, 1e-9, GeomAbs_C2, 30, 14);
  ASSERT_TRUE(anApprox.IsDone());
  const Geom_BSplineCurve& aC = *anApprox.Curve();
  const int p = aC.Degree();
  ASSERT_GE(p, 2);
  for (int i = 2; i < aC.NbKnots(); ++i)
  {
    const double u = aC.Knot(i);
    EXPECT_EQ(aC.Multiplicity(i), u == 1.0 ? p : (u == 2.0 ? p - 1 : p - 2)) << u;
  }
  EXPECT_LE(distanceToAdaptor(aC, *anA), 1.01e-9);
}

TEST(ApproxCurve3d, NothingToApproximate)
{
  Approx_Curve3d aNull(nullptr, 1e-7, GeomAbs_C1, 10, 8);
  EXPECT_FALSE(aNull.IsDone());
  EXPECT_FALSE(aNull.HasResult());
  EXPECT_TRUE(aNull.Curve().IsNull());
  EXPECT_EQ(aNull.MaxError(), RealLast());
  // Segment count above the cap: no result, the error stays RealLast().
  Approx_Curve3d aCapped(new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(), 1.0)), 1e-7, GeomAbs_C1, 10001, 8);
  EXPECT_FALSE(aCapped.HasResult());
  EXPECT_EQ(aCapped.MaxError(), RealLast());
}
