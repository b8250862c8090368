#include <AcisOther_AdaptorIntCur.h>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
  //! A B-spline of theDegree through thePoles over theKnots and theMults.
  quorvane::handle<Geom_Curve> spline(const std::vector<gp_Pnt>& thePoles, const std::vector<double>& theKnots,
                                      const std::vector<int>& theMults, const int theDegree)
  {
    TColgp_Array1OfPnt aPoles(1, static_cast<int>(thePoles.size()));
    for (int anIndex = 1; anIndex <= aPoles.Length(); ++anIndex)
      aPoles.SetValue(anIndex, thePoles[anIndex - 1]);
    TColStd_Array1OfReal aKnots(1, static_cast<int>(theKnots.size()));
    TColStd_Array1OfInteger aMults(1, static_cast<int>(theKnots.size()));
    for (int anIndex = 1; anIndex <= aKnots.Length(); ++anIndex)
    {
      aKnots.SetValue(anIndex, theKnots[anIndex - 1]);
      aMults.SetValue(anIndex, theMults[anIndex - 1]);
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, theDegree);
  }

  quorvane::handle<TColStd_HArray1OfReal> values(const std::vector<double>& theValues)
  {
    const quorvane::handle<TColStd_HArray1OfReal> anArray = new TColStd_HArray1OfReal(1, static_cast<int>(theValues.size()));
    for (int anIndex = 1; anIndex <= anArray->Length(); ++anIndex)
      anArray->SetValue(anIndex, theValues[anIndex - 1]);
    return anArray;
  }

  quorvane::handle<AcisLaw_LawEnt> law(const char* theText)
  {
    const quorvane::handle<AcisLaw_LawEnt> aLaw = new AcisLaw_LawEnt();
    aLaw->SetText(theText);
    return aLaw;
  }
}

// The offset rule: the basis point moved along tangent x direction (the
// tangent as long as the basis makes it), turned by the draft towards
// -direction, by the distance of the values or of the laws, scaled.
TEST(AcisOther_AdaptorIntCur, OffsetPoints)
{
  const quorvane::handle<Geom_Curve> aUnit = new Geom_Line(gp_Pnt(), gp_Dir(1.0, 0.0, 0.0));
  // Speed 2: (0, 0, 0) to (20, 0, 0) over [0, 10].
  const quorvane::handle<Geom_Curve> aFast = spline({ gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0) }, { 0.0, 10.0 }, { 2, 2 }, 1);
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Basis;
    AcisAbs_ObjectNum Kind;
    std::vector<double> Values;
    std::vector<const char*> Laws;
    double Scale;
    gp_Pnt Expected;
  } THE_CASES[] = {
    { "distance 2", aUnit, AcisAbs_OffsetIntCur, { 2.0, 0.0 }, {}, 1.0, gp_Pnt(3, -2, 0) },
    { "draft of a quarter turn", aUnit, AcisAbs_OffsetIntCur, { 2.0, M_PI / 2.0 }, {}, 1.0, gp_Pnt(3, 0, -2) },
    { "distance alone", aUnit, AcisAbs_OffsetIntCur, { 2.0 }, {}, 1.0, gp_Pnt(3, -2, 0) },
    { "tangent of length 2", aFast, AcisAbs_OffsetIntCur, { 2.0, 0.0 }, {}, 1.0, gp_Pnt(6, -4, 0) },
    { "law of constant 2", aUnit, AcisAbs_OffsetIntCur, {}, { "2" }, 1.0, gp_Pnt(3, -2, 0) },
    { "law of constant 2, scale 10", aUnit, AcisAbs_OffsetIntCur, {}, { "2" }, 10.0, gp_Pnt(3, -20, 0) },
    { "laws of the parameter", aUnit, AcisAbs_OffsetIntCur, {}, { "x", "pi/2" }, 1.0, gp_Pnt(3, 0, -3) },
    { "law that does not parse", aUnit, AcisAbs_OffsetIntCur, {}, { "x+" }, 1.0, gp_Pnt(3, 0, 0) },
    { "another kind", aUnit, AcisAbs_IntCur, { 2.0, 0.0 }, {}, 1.0, gp_Pnt(0, 0, 0) },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    AcisOther_AdaptorIntCur aCurve(aCase.Basis, aCase.Kind);
    if (!aCase.Values.empty())
      aCurve.Values = values(aCase.Values);
    for (const char* aText : aCase.Laws)
      aCurve.Laws.push_back(law(aText));
    aCurve.LengthScale = aCase.Scale;
    EXPECT_LT(aCurve.Value(3.0).Distance(aCase.Expected), 1e-15);
    // The handle form and a trimmed copy share the rule.
    const quorvane::handle<Adaptor3d_HCurve> aTrimmed = AcisOther_HAdaptorIntCur(aCurve).Trim(1.0, 4.0, 0.0);
    EXPECT_EQ(1.0, aTrimmed->FirstParameter());
    EXPECT_EQ(4.0, aTrimmed->LastParameter());
    EXPECT_LT(aTrimmed->Value(3.0).Distance(aCase.Expected), 1e-15);
  }
  const AcisOther_AdaptorIntCur aDefault;
  EXPECT_EQ(-2e100, aDefault.FirstParameter());
  EXPECT_EQ(-2e100, aDefault.LastParameter());
}

// Derivatives by differences: central inside, forward at the basis's
// start (the point at U), backward at its end; second derivatives from
// points far enough apart to be more than rounding.
TEST(AcisOther_AdaptorIntCur, DerivativesByDifferences)
{
  // A parabola (t, t^2, 0) over [0, 1], offset by 0: the basis itself.
  const quorvane::handle<Geom_Curve> aParabola =
    spline({ gp_Pnt(0, 0, 0), gp_Pnt(0.5, 0, 0), gp_Pnt(1, 1, 0) }, { 0.0, 1.0 }, { 3, 3 }, 2);
  AcisOther_AdaptorIntCur aCurve(aParabola, AcisAbs_OffsetIntCur, 0.0, 1.0);
  aCurve.Values = values({ 0.0 });
  const struct
  {
    double U;
    double PointAt; // where the point returned lies
  } THE_CASES[] = { { 0.0, 0.0 }, { 0.5, 0.5 - 1e-9 }, { 1.0, 1.0 - 2e-9 } };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.U);
    gp_Pnt aPoint;
    gp_Vec aFirst, aSecond;
    aCurve.D1(aCase.U, aPoint, aFirst);
    EXPECT_LT(aPoint.Distance(aParabola->Value(aCase.PointAt)), 1e-15);
    EXPECT_NEAR(1.0, aFirst.X(), 1e-6);
    EXPECT_NEAR(2.0 * aCase.U, aFirst.Y(), 1e-5);
    aCurve.D2(aCase.U, aPoint, aFirst, aSecond);
    EXPECT_LT(aPoint.Distance(aParabola->Value(aCase.PointAt)), 1e-15);
    EXPECT_NEAR(0.0, aSecond.X(), 1e-6);
    EXPECT_NEAR(2.0, aSecond.Y(), 1e-6);
  }
}

// Continuity is one order below the basis's (at most C2), and the
// intervals are the basis's for the order above.
TEST(AcisOther_AdaptorIntCur, ContinuityAndIntervals)
{
  // Degree 2 over [0, 3]: C0 at 1 (multiplicity 2), C1 at 2.
  const quorvane::handle<Geom_Curve> aBasis =
    spline({ gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 1, 0), gp_Pnt(4, 0, 0), gp_Pnt(5, 1, 0) },
           { 0.0, 1.0, 2.0, 3.0 }, { 3, 2, 1, 3 }, 2);
  const AcisOther_AdaptorIntCur aCurve(aBasis, AcisAbs_OffsetIntCur, 0.0, 3.0);
  const struct
  {
    GeomAbs_Shape Order;
    std::vector<double> Bounds;
  } THE_CASES[] = { { GeomAbs_C0, { 0.0, 1.0, 3.0 } }, { GeomAbs_C1, { 0.0, 1.0, 2.0, 3.0 } }, { GeomAbs_G1, { 0.0, 3.0 } } };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Order);
    const int aCount = aCurve.NbIntervals(aCase.Order);
    ASSERT_EQ(static_cast<int>(aCase.Bounds.size()) - 1, aCount);
    TColStd_Array1OfReal aBounds(1, aCount + 1);
    aCurve.Intervals(aBounds, aCase.Order);
    for (int anIndex = 1; anIndex <= aCount + 1; ++anIndex)
      EXPECT_EQ(aCase.Bounds[anIndex - 1], aBounds(anIndex));
  }
  EXPECT_EQ(GeomAbs_C2, AcisOther_AdaptorIntCur(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)), AcisAbs_OffsetIntCur).Continuity());
  EXPECT_EQ(GeomAbs_C0, aCurve.Continuity());
  EXPECT_EQ(GeomAbs_C0, AcisOther_AdaptorIntCur(aBasis, AcisAbs_IntCur).Continuity());
  EXPECT_FALSE(aCurve.IsPeriodic());
  EXPECT_EQ(0.0, aCurve.Period());
}
