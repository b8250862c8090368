#include <AcisData_CurveLawAdaptor.h>
#include "AcisTestTools.h"

#include <AcisData_MakeCurve.h>
#include <AcisGeom_Records.h>

#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <Transfer_TransientProcess.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  AcisData_CurveLawAdaptor curve(const char* theText, const double theScale)
  {
    AcisData_CurveLawAdaptor aCurve;
    aCurve.Law = new AcisLaw_LawEnt();
    aCurve.Law->SetText(theText);
    aCurve.Scale = theScale;
    return aCurve;
  }
}

// Points from the law, scaled; first derivatives over the samples taken
// (half as far apart at a range end), second ones over their spacing.
TEST(AcisData_CurveLawAdaptor, PointsAndDifferences)
{
  const AcisData_CurveLawAdaptor aLine = curve("vec(2*x,0,0)", 10.0);
  EXPECT_LT(aLine.Value(0.5).Distance(gp_Pnt(10, 0, 0)), 1e-15);
  const AcisData_CurveLawAdaptor aParabola = curve("vec(x,x^2,0)", 1.0);
  for (const double aU : { 0.0, 0.5, 1.0 })
  {
    SCOPED_TRACE(aU);
    gp_Pnt aPoint;
    gp_Vec aFirst, aSecond;
    aLine.D1(aU, aPoint, aFirst);
    EXPECT_LT(aPoint.Distance(gp_Pnt(20 * aU, 0, 0)), 1e-12);
    EXPECT_LT((aFirst - gp_Vec(20, 0, 0)).Magnitude(), 1e-9);
    aParabola.D2(aU, aPoint, aFirst, aSecond);
    EXPECT_NEAR(1.0, aFirst.X(), 1e-9);
    EXPECT_NEAR(2.0 * aU, aFirst.Y(), 1e-3);
    EXPECT_NEAR(0.0, aSecond.X(), 1e-6);
    EXPECT_NEAR(2.0, aSecond.Y(), 1e-6);
  }
  TColStd_Array1OfReal aBounds(1, 2);
  aLine.Intervals(aBounds, GeomAbs_C2);
  EXPECT_EQ(1, aLine.NbIntervals(GeomAbs_CN));
  EXPECT_EQ(0.0, aBounds(1));
  EXPECT_EQ(1.0, aBounds(2));

  // No point, or no room for a difference: a construction error.
  const AcisData_CurveLawAdaptor aBroken = curve("vec(ln(x),0,0)", 1.0);
  EXPECT_THROW(aBroken.Value(0.0), Standard_ConstructionError);
  AcisData_CurveLawAdaptor aPoint = curve("vec(x,0,0)", 1.0);
  aPoint.Last = 0.0;
  gp_Pnt aP;
  gp_Vec aV;
  EXPECT_THROW(aPoint.D1(0.0, aP, aV), Standard_ConstructionError);
}

// Law curves become B-splines within 0.01; a law no segment count reaches
// that for stops at its limit with the best curve and a warning.
TEST(AcisData_CurveLawAdaptor, LawCurvesAsBSplines)
{
  const quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
  AcisData_MakeCurve aMaker(aProcess, nullptr, 2.0);
  const struct
  {
    const char* Text;
    int MaxSegments;
    bool IsWithin;
  } THE_CASES[] = {
    { "vec(cos(2*pi*x),sin(2*pi*x),x)", AcisData_MakeCurve::THE_MAX_LAW_SEGMENTS, true },
    { "vec(floor(40*x),0,0)", 16, false },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    const quorvane::handle<AcisLaw_LawEnt> aLaw = new AcisLaw_LawEnt();
    aLaw->SetText(aCase.Text);
    const quorvane::handle<Standard_Transient> anEntity = aLaw;
    const quorvane::handle<Geom_BSplineCurve> aCurve = aMaker.BuildLawCurve(aLaw, 0.0, 1.0, anEntity, aCase.MaxSegments);
    ASSERT_FALSE(aCurve.IsNull());
    EXPECT_EQ(0.0, aCurve->FirstParameter());
    EXPECT_EQ(1.0, aCurve->LastParameter());
    double aGap = 0.0;
    for (int aStep = 0; aStep <= 64; ++aStep)
    {
      const double aU = aStep / 64.0;
      aLaw->GetParam(1)->SetValue(aU);
      gp_XYZ aPoint;
      ASSERT_TRUE(aLaw->Evaluate(aPoint));
      aGap = std::max(aGap, aCurve->Value(aU).Distance(gp_Pnt(aPoint * 2.0)));
    }
    EXPECT_EQ(aCase.IsWithin, aGap <= 0.01) << aGap;
    EXPECT_EQ(!aCase.IsWithin, aProcess->CheckList(false).IsEmpty(false) == false);
  }
  const quorvane::handle<AcisLaw_LawEnt> aBroken = new AcisLaw_LawEnt();
  aBroken->SetText("vec(sqrt(0-1),0,0)");
  EXPECT_TRUE(aMaker.BuildLawCurve(aBroken, 0.0, 1.0, aBroken).IsNull());
}

// An intcurve of a law without a stored approximation is the B-spline of
// its law over the curve's range, in the file's unit; a law that gives no
// point or an unbounded range gives no curve.
TEST(AcisData_CurveLawAdaptor, LawIntcurvesOfTheFile)
{
  const struct
  {
    const char* Record;
    bool IsMade;
    gp_Pnt End;
  } THE_CASES[] = {
    { "intcurve-curve $-1 -1 $-1 forward { lawintcur none @20 vec(cos(x),sin(x),0) 0 } F 0 F 1.5707963267948966 #", true,
      gp_Pnt(0, 2, 0) },
    { "intcurve-curve $-1 -1 $-1 reversed { lawintcur none @20 vec(cos(x),sin(x),0) 0 } F 0 F 1.5707963267948966 #", true,
      gp_Pnt(2, 0, 0) },
    { "intcurve-curve $-1 -1 $-1 forward { lawintcur none @20 vec(cos(x),sin(x),0) 0 } I I #", false, gp_Pnt() },
    { "intcurve-curve $-1 -1 $-1 forward { lawintcur none @16 vec(ln(x-2),0,0) 0 } F 0 F 1 #", false, gp_Pnt() },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Record);
    const std::string aText = std::string("700 0 1 0\n@4 Test @6 ACIS 7 @24 Thu Dec 17 12:00:00 2026\n1 1e-06 1e-10\n")
                              + aCase.Record + "\nEnd-of-ACIS-data\n";
    const quorvane::handle<AcisData_AcisModel> aModel = AcisTest::Read(aText);
    const quorvane::handle<AcisGeom_Curve> aRecord = quorvane::handle<AcisGeom_Curve>::DownCast(aModel->GetRecord(1));
    ASSERT_FALSE(aRecord.IsNull());
    AcisData_MakeCurve aMaker(new Transfer_TransientProcess(), nullptr, 2.0);
    const quorvane::handle<Geom_Curve> aCurve = aMaker.Build(aRecord);
    ASSERT_EQ(aCase.IsMade, !aCurve.IsNull());
    if (aCurve.IsNull())
      continue;
    EXPECT_LT(aCurve->Value(aCurve->LastParameter()).Distance(aCase.End), 1e-6);
    // Points of the quarter circle of radius 2 along the way.
    EXPECT_NEAR(2.0, gp_Vec(aCurve->Value(0.5 * (aCurve->FirstParameter() + aCurve->LastParameter())).XYZ()).Magnitude(), 1e-6);
  }
}
