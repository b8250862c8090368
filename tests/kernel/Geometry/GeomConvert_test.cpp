// Curves and surfaces into B-splines: each conversion keeps the source's
// range and lies on it (within 1e-9; the polynomial form of conics within
// 1e-7), over tables of kinds, ranges and placements; the shapes each
// parameterisation promises (spans, degrees, multiplicities, periodicity);
// and the kinds that have no B-spline form.
#include "Geom_DerivativeChecks.hxx"

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_DomainError.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using GeomTest::near;

namespace
{
  const gp_Ax2 THE_AX2(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 2), gp_Dir(0, 2, -1));
  const gp_Ax22d THE_AX22D(gp_Pnt2d(1, -2), gp_Dir2d(3, 4), Standard_False);

  //! The distance from theP to the source curve, found from the source's own
  //! inverse (conics) or its parameter (kinds whose parameter is kept).
  using Inverse = std::function<Standard_Real(const gp_Pnt&)>;

  struct CurveCase
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Source;
    Convert_ParameterisationType Type;
    //! Parameter of a point on the source: null when the B-spline keeps the source's parameter.
    Inverse Parameter;
    Standard_Real Tol;
  };

  void PrintTo(const CurveCase& theCase, std::ostream* theOs) { *theOs << theCase.Name; }

  quorvane::handle<Geom_Curve> trim(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theU1,
                                    const Standard_Real theU2, const Standard_Boolean theSense = Standard_True)
  {
    return new Geom_TrimmedCurve(theC, theU1, theU2, theSense);
  }

  quorvane::handle<Geom_BSplineCurve> cubicSpline(const Standard_Boolean thePeriodic)
  {
    TColgp_Array1OfPnt aPoles(1, 6);
    for (Standard_Integer i = 1; i <= 6; ++i)
      aPoles(i) = gp_Pnt(std::cos(i), std::sin(2 * i), 0.3 * i * (thePeriodic ? 0.0 : 1.0));
    TColStd_Array1OfReal aKnots(1, thePeriodic ? 7 : 4);
    TColStd_Array1OfInteger aMults(1, aKnots.Length());
    for (Standard_Integer i = 1; i <= aKnots.Length(); ++i)
    {
      aKnots(i) = 0.5 * i;
      aMults(i) = 1;
    }
    if (!thePeriodic)
      aMults(1) = aMults(4) = 4;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3, thePeriodic);
  }

  std::vector<CurveCase> curveCases()
  {
    const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(THE_AX2, 2.5);
    const quorvane::handle<Geom_Ellipse> anEllipse = new Geom_Ellipse(THE_AX2, 4.0, 1.5);
    const quorvane::handle<Geom_Hyperbola> aHyperbola = new Geom_Hyperbola(THE_AX2, 2.0, 1.0);
    const quorvane::handle<Geom_Parabola> aParabola = new Geom_Parabola(THE_AX2, 0.75);
    const gp_Circ aCirc = aCircle->Circ();
    const gp_Circ aRevCirc = quorvane::handle<Geom_Circle>::DownCast(aCircle->Reversed())->Circ();
    const gp_Elips anElips = anEllipse->Elips();
    const gp_Hypr aHypr = aHyperbola->Hypr();
    const Inverse onCircle = [aCirc](const gp_Pnt& theP) { return ElCLib::Parameter(aCirc, theP); };
    const Inverse onEllipse = [anElips](const gp_Pnt& theP) { return ElCLib::Parameter(anElips, theP); };
    const Inverse onHyperbola = [aHypr](const gp_Pnt& theP) { return ElCLib::Parameter(aHypr, theP); };
    TColgp_Array1OfPnt aBezPoles(1, 4);
    aBezPoles(1) = gp_Pnt(0, 0, 0);
    aBezPoles(2) = gp_Pnt(1, 2, 0);
    aBezPoles(3) = gp_Pnt(3, 2, 1);
    aBezPoles(4) = gp_Pnt(4, 0, 2);
    TColStd_Array1OfReal aBezWeights(1, 4);
    aBezWeights(1) = 1.0;
    aBezWeights(2) = 2.0;
    aBezWeights(3) = 0.5;
    aBezWeights(4) = 1.0;
    const quorvane::handle<Geom_BezierCurve> aBezier = new Geom_BezierCurve(aBezPoles, aBezWeights);
    std::vector<CurveCase> aCases = {
      { "WholeCircleTgt", aCircle, Convert_TgtThetaOver2, onCircle, 1e-9 },
      { "CircleArcTgt", trim(aCircle, 0.3, 2.9), Convert_TgtThetaOver2, onCircle, 1e-9 },
      { "CircleArcAcrossSeamTgt", trim(aCircle, 5.0, 1.0), Convert_TgtThetaOver2, onCircle, 1e-9 },
      { "CircleArcReversedTgt", trim(aCircle, 1.0, 4.0, Standard_False), Convert_TgtThetaOver2,
        [aRevCirc](const gp_Pnt& theP) { return ElCLib::Parameter(aRevCirc, theP); }, 1e-9 },
      { "CircleArcOneSpan", trim(aCircle, 0.0, 3.0), Convert_TgtThetaOver2_1, onCircle, 1e-9 },
      { "WholeCircleThreeSpans", aCircle, Convert_TgtThetaOver2_3, onCircle, 1e-9 },
      { "WholeEllipseTgt", anEllipse, Convert_TgtThetaOver2, onEllipse, 1e-9 },
      { "EllipseArcTwoSpans", trim(anEllipse, -1.0, 2.0), Convert_TgtThetaOver2_2, onEllipse, 1e-9 },
      { "WholeCircleQuasiAngular", aCircle, Convert_QuasiAngular, onCircle, 1e-9 },
      { "SemicircleQuasiAngular", trim(aCircle, 0.0, M_PI), Convert_QuasiAngular, onCircle, 1e-9 },
      { "SmallArcQuasiAngular", trim(aCircle, 1.0, 1.001), Convert_QuasiAngular, onCircle, 1e-9 },
      { "LongEllipseArcQuasiAngular", trim(anEllipse, 0.5, 5.5), Convert_QuasiAngular, onEllipse, 1e-9 },
      { "WholeEllipseRationalC1", anEllipse, Convert_RationalC1, onEllipse, 1e-9 },
      { "CircleArcRationalC1", trim(aCircle, 0.2, 4.0), Convert_RationalC1, onCircle, 1e-9 },
      { "WholeCirclePolynomial", aCircle, Convert_Polynomial, onCircle, 1e-7 },
      { "EllipseArcPolynomial", trim(anEllipse, 0.5, 2.0), Convert_Polynomial, onEllipse, 1e-7 },
      { "HyperbolaArc", trim(aHyperbola, -1.5, 3.5), Convert_TgtThetaOver2, onHyperbola, 1e-9 },
      { "HyperbolaArcQuasiAngular", trim(aHyperbola, -0.5, 0.5), Convert_QuasiAngular, onHyperbola, 1e-9 },
      { "HyperbolaArcPolynomial", trim(aHyperbola, -1.0, 2.0), Convert_Polynomial, onHyperbola, 1e-7 },
      { "ParabolaArc", trim(aParabola, -3.0, 2.0), Convert_QuasiAngular, nullptr, 1e-9 },
      { "ParabolaArcPolynomial", trim(aParabola, -3.0, 2.0), Convert_Polynomial, nullptr, 1e-9 },
      { "LineSegment", trim(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, -1, 0)), -2.0, 7.0), Convert_TgtThetaOver2,
        nullptr, 1e-9 },
      { "Bezier", aBezier, Convert_TgtThetaOver2, nullptr, 1e-9 },
      { "BezierPart", trim(aBezier, 0.25, 0.6), Convert_TgtThetaOver2, nullptr, 1e-9 },
      { "BSpline", cubicSpline(Standard_False), Convert_TgtThetaOver2, nullptr, 1e-9 },
      { "BSplinePart", trim(cubicSpline(Standard_False), 0.8, 1.7), Convert_TgtThetaOver2, nullptr, 1e-9 },
      { "PeriodicBSplineAcrossSeam", trim(cubicSpline(Standard_True), 3.0, 1.5), Convert_TgtThetaOver2, nullptr,
        1e-9 },
    };
    // A large circle: the polynomial form still keeps within 1e-7.
    aCases.push_back({ "LargeCirclePolynomial", new Geom_Circle(THE_AX2, 1000.0), Convert_Polynomial,
                       [](const gp_Pnt& theP) { return ElCLib::Parameter(gp_Circ(THE_AX2, 1000.0), theP); },
                       1e-7 });
    return aCases;
  }

  class GeomConvert_CurveTest : public testing::TestWithParam<CurveCase> {};
}

TEST_P(GeomConvert_CurveTest, KeepsTheRangeAndLiesOnTheSource)
{
  const CurveCase& aCase = GetParam();
  const quorvane::handle<Geom_BSplineCurve> aSpline = GeomConvert::CurveToBSplineCurve(aCase.Source, aCase.Type);
  ASSERT_FALSE(aSpline.IsNull());
  EXPECT_NEAR(aSpline->FirstParameter(), aCase.Source->FirstParameter(), 1e-12);
  EXPECT_NEAR(aSpline->LastParameter(), aCase.Source->LastParameter(), 1e-12);
  // The ends are exact.
  EXPECT_TRUE(near(aCase.Source->Value(aCase.Source->FirstParameter()).XYZ(),
                   aSpline->Value(aSpline->FirstParameter()).XYZ(), 1e-12));
  EXPECT_TRUE(near(aCase.Source->Value(aCase.Source->LastParameter()).XYZ(),
                   aSpline->Value(aSpline->LastParameter()).XYZ(), 1e-12));
  const Standard_Real aFirst = aSpline->FirstParameter(), aLast = aSpline->LastParameter();
  Standard_Real aWorst = 0.0;
  for (Standard_Integer i = 0; i <= 200; ++i)
  {
    const Standard_Real u = aFirst + (aLast - aFirst) * i / 200.0;
    const gp_Pnt aP = aSpline->Value(u);
    const Standard_Real aSourceU = aCase.Parameter ? aCase.Parameter(aP) : u;
    aWorst = std::max(aWorst, aP.Distance(aCase.Source->Value(aSourceU)));
  }
  EXPECT_LE(aWorst, aCase.Tol);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeomConvert_CurveTest, testing::ValuesIn(curveCases()),
                         [](const testing::TestParamInfo<CurveCase>& theInfo) { return theInfo.param.Name; });

TEST(GeomConvertTest, ShapesOfTheParameterisations)
{
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(THE_AX2, 3.0);
  struct Shape
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Source;
    Convert_ParameterisationType Type;
    Standard_Integer Degree, NbKnots, InnerMult;
    Standard_Boolean Periodic, Rational;
  };
  const Shape aShapes[] = {
    { "WholeTgt", aCircle, Convert_TgtThetaOver2, 2, 5, 2, Standard_True, Standard_True },
    { "QuarterTgt", trim(aCircle, 0.0, M_PI / 2), Convert_TgtThetaOver2, 2, 2, 0, Standard_False, Standard_True },
    { "ArcFourSpans", trim(aCircle, 0.0, 1.0), Convert_TgtThetaOver2_4, 2, 5, 2, Standard_False, Standard_True },
    { "SemicircleQuasiAngular", trim(aCircle, 0.0, M_PI), Convert_QuasiAngular, 6, 2, 0, Standard_False,
      Standard_True },
    { "WholeQuasiAngular", aCircle, Convert_QuasiAngular, 6, 3, 6, Standard_True, Standard_True },
    { "LongArcQuasiAngular", trim(aCircle, 0.0, 4.0), Convert_QuasiAngular, 6, 3, 6, Standard_False, Standard_True },
    { "WholeRationalC1", aCircle, Convert_RationalC1, 6, 3, 5, Standard_True, Standard_True },
    { "LongArcRationalC1", trim(aCircle, 0.0, 5.0), Convert_RationalC1, 6, 3, 5, Standard_False, Standard_True },
    { "WholePolynomial", aCircle, Convert_Polynomial, 6, 0, 4, Standard_True, Standard_False },
  };
  for (const Shape& aShape : aShapes)
  {
    SCOPED_TRACE(aShape.Name);
    const quorvane::handle<Geom_BSplineCurve> aSpline = GeomConvert::CurveToBSplineCurve(aShape.Source, aShape.Type);
    EXPECT_EQ(aSpline->Degree(), aShape.Degree);
    if (aShape.NbKnots > 0)
    {
      EXPECT_EQ(aSpline->NbKnots(), aShape.NbKnots);
    }
    EXPECT_EQ(aSpline->IsPeriodic(), aShape.Periodic);
    EXPECT_EQ(aSpline->IsRational(), aShape.Rational);
    for (Standard_Integer i = 2; i < aSpline->NbKnots(); ++i)
    {
      EXPECT_EQ(aSpline->Multiplicity(i), aShape.InnerMult) << "knot " << i;
    }
    if (aShape.Periodic)
    {
      EXPECT_EQ(aSpline->Multiplicity(1), aShape.InnerMult);
    }
  }
  // An arc up to PI is one rational span of degree 6 with 7 poles.
  EXPECT_EQ(GeomConvert::CurveToBSplineCurve(trim(aCircle, 0.0, M_PI), Convert_QuasiAngular)->NbPoles(), 7);
  EXPECT_EQ(GeomConvert::CurveToBSplineCurve(trim(aCircle, 2.0, 2.5), Convert_QuasiAngular)->NbPoles(), 7);
}

TEST(GeomConvertTest, QuasiAngularFollowsTheAngle)
{
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(THE_AX2, 2.0);
  for (const Standard_Real aSpan : { 0.1, 1.0, M_PI / 2, 3.0, M_PI })
  {
    const quorvane::handle<Geom_BSplineCurve> aSpline =
      GeomConvert::CurveToBSplineCurve(trim(aCircle, 1.0, 1.0 + aSpan), Convert_QuasiAngular);
    Standard_Real aWorst = 0.0;
    for (Standard_Integer i = 0; i <= 100; ++i)
    {
      const Standard_Real u = 1.0 + aSpan * i / 100.0;
      aWorst = std::max(aWorst, std::fabs(ElCLib::Parameter(aCircle->Circ(), aSpline->Value(u)) - u));
    }
    EXPECT_LE(aWorst, 1e-3 * aSpan) << "span " << aSpan;
  }
}

TEST(GeomConvertTest, RationalC1AndPolynomialJoinsAreSmooth)
{
  const quorvane::handle<Geom_Ellipse> anEllipse = new Geom_Ellipse(THE_AX2, 3.0, 2.0);
  for (const Convert_ParameterisationType aType : { Convert_RationalC1, Convert_Polynomial })
  {
    const quorvane::handle<Geom_BSplineCurve> aSpline =
      GeomConvert::CurveToBSplineCurve(trim(anEllipse, 0.0, 5.0), aType);
    for (Standard_Integer i = 2; i < aSpline->NbKnots(); ++i)
    {
      const Standard_Real k = aSpline->Knot(i), h = 1e-7;
      gp_Pnt aP;
      gp_Vec aLeft, aRight;
      aSpline->D1(k - h, aP, aLeft);
      aSpline->D1(k + h, aP, aRight);
      EXPECT_TRUE(near(aLeft.XYZ(), aRight.XYZ(), 1e-5)) << "type " << int(aType) << " knot " << k;
    }
  }
}

TEST(GeomConvertTest, KindsWithoutBSplineForm)
{
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Ax1());
  const quorvane::handle<Geom_Curve> anOffset =
    new Geom_OffsetCurve(new Geom_Circle(THE_AX2, 2.0), 0.5, THE_AX2.Direction());
  const quorvane::handle<Geom_Curve> aHyperbola = new Geom_Hyperbola(THE_AX2, 2.0, 1.0);
  for (const auto& aCase : { std::make_pair(aLine, "GeomConvert: Geom_Line has no B-spline form"),
                             std::make_pair(anOffset, "GeomConvert: Geom_OffsetCurve has no B-spline form"),
                             std::make_pair(trim(anOffset, 0.0, 1.0),
                                            "GeomConvert: Geom_OffsetCurve has no B-spline form"),
                             std::make_pair(aHyperbola, "GeomConvert: Geom_Hyperbola has no B-spline form") })
  {
    try
    {
      GeomConvert::CurveToBSplineCurve(aCase.first);
      ADD_FAILURE() << aCase.second;
    }
    catch (const Standard_DomainError& theErr)
    {
      EXPECT_STREQ(theErr.GetMessageString(), aCase.second);
    }
  }
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(THE_AX2, 2.0);
  EXPECT_THROW(GeomConvert::CurveToBSplineCurve(aCircle, Convert_TgtThetaOver2_2), Standard_DomainError);
  EXPECT_THROW(GeomConvert::CurveToBSplineCurve(trim(aCircle, 0.0, 4.0), Convert_TgtThetaOver2_1),
               Standard_DomainError);
  EXPECT_THROW(GeomConvert::SurfaceToBSplineSurface(new Geom_Plane(gp_Ax3())), Standard_DomainError);
  EXPECT_THROW(GeomConvert::SurfaceToBSplineSurface(new Geom_CylindricalSurface(gp_Ax3(), 1.0)),
               Standard_DomainError);
}

TEST(Geom2dConvertTest, PlaneCurvesFollowTheSameRules)
{
  const quorvane::handle<Geom2d_Circle> aCircle = new Geom2d_Circle(THE_AX22D, 1.5);
  const quorvane::handle<Geom2d_Ellipse> anEllipse = new Geom2d_Ellipse(THE_AX22D, 3.0, 1.0);
  struct Case2d
  {
    const char* Name;
    quorvane::handle<Geom2d_Curve> Source;
    Convert_ParameterisationType Type;
    std::function<Standard_Real(const gp_Pnt2d&)> Parameter;
    Standard_Real Tol;
  };
  const gp_Circ2d aCirc = aCircle->Circ2d();
  const gp_Elips2d anElips = anEllipse->Elips2d();
  auto onCircle = [aCirc](const gp_Pnt2d& theP) { return ElCLib::Parameter(aCirc, theP); };
  auto onEllipse = [anElips](const gp_Pnt2d& theP) { return ElCLib::Parameter(anElips, theP); };
  const Case2d aCases[] = {
    { "WholeCircle", aCircle, Convert_TgtThetaOver2, onCircle, 1e-9 },
    { "ArcQuasiAngular", new Geom2d_TrimmedCurve(aCircle, 1.0, 3.0), Convert_QuasiAngular, onCircle, 1e-9 },
    { "WholeEllipseC1", anEllipse, Convert_RationalC1, onEllipse, 1e-9 },
    { "EllipsePolynomial", new Geom2d_TrimmedCurve(anEllipse, 0.0, 3.0), Convert_Polynomial, onEllipse, 1e-7 },
    { "Segment", new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(1, 1), gp_Dir2d(1, 2)), 0.0, 3.0),
      Convert_TgtThetaOver2, nullptr, 1e-9 },
    { "Parabola", new Geom2d_TrimmedCurve(new Geom2d_Parabola(THE_AX22D, 0.5), -1.0, 2.0), Convert_TgtThetaOver2,
      nullptr, 1e-9 },
    { "Hyperbola", new Geom2d_TrimmedCurve(new Geom2d_Hyperbola(THE_AX22D, 1.0, 2.0), -1.0, 2.0),
      Convert_TgtThetaOver2,
      [](const gp_Pnt2d& theP) { return ElCLib::Parameter(gp_Hypr2d(THE_AX22D, 1.0, 2.0), theP); }, 1e-9 },
  };
  for (const Case2d& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Geom2d_BSplineCurve> aSpline = Geom2dConvert::CurveToBSplineCurve(aCase.Source, aCase.Type);
    EXPECT_NEAR(aSpline->FirstParameter(), aCase.Source->FirstParameter(), 1e-12);
    EXPECT_NEAR(aSpline->LastParameter(), aCase.Source->LastParameter(), 1e-12);
    Standard_Real aWorst = 0.0;
    for (Standard_Integer i = 0; i <= 100; ++i)
    {
      const Standard_Real u =
        aSpline->FirstParameter() + (aSpline->LastParameter() - aSpline->FirstParameter()) * i / 100.0;
      const gp_Pnt2d aP = aSpline->Value(u);
      aWorst = std::max(aWorst, aP.Distance(aCase.Source->Value(aCase.Parameter ? aCase.Parameter(aP) : u)));
    }
    EXPECT_LE(aWorst, aCase.Tol);
  }
  EXPECT_TRUE(Geom2dConvert::CurveToBSplineCurve(aCircle)->IsPeriodic());
  try
  {
    Geom2dConvert::CurveToBSplineCurve(new Geom2d_OffsetCurve(aCircle, 0.1));
    ADD_FAILURE();
  }
  catch (const Standard_DomainError& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "Geom2dConvert: Geom2d_OffsetCurve has no B-spline form");
  }
}

namespace
{
  struct SurfaceCase
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Source;
    //! (u, v) of a point on the source: null when the B-spline keeps the source's parameters.
    std::function<void(const gp_Pnt&, Standard_Real&, Standard_Real&)> Parameters;
    Standard_Boolean UPeriodic;
  };

  void PrintTo(const SurfaceCase& theCase, std::ostream* theOs) { *theOs << theCase.Name; }

  std::vector<SurfaceCase> surfaceCases()
  {
    gp_Ax3 aLeft(THE_AX2);
    aLeft.YReverse();
    const gp_Cylinder aCyl(aLeft, 2.0);
    const gp_Cone aCone(gp_Ax3(THE_AX2), 0.4, 1.0);
    const gp_Sphere aSphere(gp_Ax3(THE_AX2), 1.5);
    const gp_Torus aTorus(aLeft, 4.0, 1.0);
    TColgp_Array2OfPnt aPoles(1, 3, 1, 2);
    for (Standard_Integer i = 1; i <= 3; ++i)
      for (Standard_Integer j = 1; j <= 2; ++j)
        aPoles(i, j) = gp_Pnt(i, j, 0.2 * i * j);
    const quorvane::handle<Geom_Curve> aProfile =
      trim(new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, 1, 0)), 1.0), 0.5, 2.0);
    const quorvane::handle<Geom_SurfaceOfRevolution> aRevolution =
      new Geom_SurfaceOfRevolution(aProfile, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
    const quorvane::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
      new Geom_SurfaceOfLinearExtrusion(new Geom_Ellipse(THE_AX2, 2.0, 1.0), gp_Dir(0, 0, 1));
    return {
      { "PlanePart", new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Ax3(THE_AX2)), -1.0, 2.0, 0.5, 3.0),
        nullptr, Standard_False },
      { "CylinderLeftHanded", new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(aCyl), -1.0, 2.0, false),
        [aCyl](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(aCyl, p, u, v); },
        Standard_True },
      { "CylinderPart", new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(aCyl), 0.5, 2.5, -1.0, 2.0),
        [aCyl](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(aCyl, p, u, v); },
        Standard_False },
      { "ConeBothNappes", new Geom_RectangularTrimmedSurface(new Geom_ConicalSurface(aCone), -5.0, 3.0, false),
        [aCone](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(aCone, p, u, v); },
        Standard_True },
      { "Sphere", new Geom_SphericalSurface(aSphere),
        [aSphere](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(aSphere, p, u, v); },
        Standard_True },
      { "Torus", new Geom_ToroidalSurface(aTorus),
        [aTorus](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) { ElSLib::Parameters(aTorus, p, u, v); },
        Standard_True },
      { "OffsetSphere", new Geom_OffsetSurface(new Geom_SphericalSurface(aSphere), 0.5),
        [aSphere](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) {
          ElSLib::Parameters(gp_Sphere(aSphere.Position(), 2.0), p, u, v);
        },
        Standard_True },
      { "Revolution", aRevolution,
        [aRevolution](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) {
          // The profile circle's parameter from the point turned back into its plane.
          u = std::atan2(p.Y(), p.X());
          if (u < 0.0)
            u += 2.0 * M_PI;
          const gp_Pnt aBack(std::hypot(p.X(), p.Y()), 0.0, p.Z());
          v = ElCLib::Parameter(gp_Circ(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, 1, 0)), 1.0), aBack);
        },
        Standard_True },
      { "Extrusion", new Geom_RectangularTrimmedSurface(anExtrusion, -2.0, 5.0, false),
        [](const gp_Pnt& p, Standard_Real& u, Standard_Real& v) {
          // Back along the extrusion to the ellipse's plane.
          const gp_XYZ& aN = THE_AX2.Direction().XYZ();
          v = ((p.XYZ() - THE_AX2.Location().XYZ()) * aN) / (gp_XYZ(0, 0, 1) * aN);
          u = ElCLib::Parameter(gp_Elips(THE_AX2, 2.0, 1.0), p.Translated(gp_Vec(0, 0, -v)));
        },
        Standard_True },
      { "Bezier", new Geom_BezierSurface(aPoles), nullptr, Standard_False },
      { "BezierPart", new Geom_RectangularTrimmedSurface(new Geom_BezierSurface(aPoles), 0.2, 0.7, 0.1, 0.9), nullptr,
        Standard_False },
    };
  }

  class GeomConvert_SurfaceTest : public testing::TestWithParam<SurfaceCase> {};
}

TEST_P(GeomConvert_SurfaceTest, KeepsTheBoundsAndLiesOnTheSource)
{
  const SurfaceCase& aCase = GetParam();
  const quorvane::handle<Geom_BSplineSurface> aSpline = GeomConvert::SurfaceToBSplineSurface(aCase.Source);
  Standard_Real aU1, aU2, aV1, aV2, aSU1, aSU2, aSV1, aSV2;
  aSpline->Bounds(aU1, aU2, aV1, aV2);
  aCase.Source->Bounds(aSU1, aSU2, aSV1, aSV2);
  EXPECT_NEAR(aU1, aSU1, 1e-12);
  EXPECT_NEAR(aU2, aSU2, 1e-12);
  EXPECT_NEAR(aV1, aSV1, 1e-12);
  EXPECT_NEAR(aV2, aSV2, 1e-12);
  EXPECT_EQ(aSpline->IsUPeriodic(), aCase.UPeriodic);
  Standard_Real aWorst = 0.0;
  for (Standard_Integer i = 0; i <= 20; ++i)
    for (Standard_Integer j = 0; j <= 20; ++j)
    {
      const Standard_Real u = aU1 + (aU2 - aU1) * i / 20.0, v = aV1 + (aV2 - aV1) * j / 20.0;
      const gp_Pnt aP = aSpline->Value(u, v);
      Standard_Real su = u, sv = v;
      if (aCase.Parameters)
        aCase.Parameters(aP, su, sv);
      aWorst = std::max(aWorst, aP.Distance(aCase.Source->Value(su, sv)));
    }
  EXPECT_LE(aWorst, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeomConvert_SurfaceTest, testing::ValuesIn(surfaceCases()),
                         [](const testing::TestParamInfo<SurfaceCase>& theInfo) { return theInfo.param.Name; });
