// Curves of the plane: closed forms, derivatives against differences,
// reversals and transformations (mirrors included) that keep the points,
// trimming rules and the normal of offsets.
#include "Geom_DerivativeChecks.hxx"

#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2d_UndefinedValue.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using GeomTest::near;
using GeomTest::xyz;

namespace
{
  const Standard_Real THE_2PI = 2.0 * M_PI;
  const gp_Ax22d THE_AX(gp_Pnt2d(1, -2), gp_Dir2d(3, 4), Standard_True);
  const gp_Ax22d THE_INDIRECT(gp_Pnt2d(1, -2), gp_Dir2d(3, 4), Standard_False);

  //! The curve (t^2, t^3): a cusp at t = 0.
  class Cusp2d : public Geom2d_Curve
  {
  public:
    void Reverse() override {}
    Standard_Real ReversedParameter(const Standard_Real theU) const override { return theU; }
    Standard_Real FirstParameter() const override { return -1.0; }
    Standard_Real LastParameter() const override { return 1.0; }
    Standard_Boolean IsClosed() const override { return Standard_False; }
    Standard_Boolean IsPeriodic() const override { return Standard_False; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
    Standard_Boolean IsCN(const Standard_Integer) const override { return Standard_True; }
    void D0(const Standard_Real t, gp_Pnt2d& theP) const override { theP.SetCoord(t * t, t * t * t); }
    void D1(const Standard_Real t, gp_Pnt2d& theP, gp_Vec2d& theV1) const override
    {
      D0(t, theP);
      theV1.SetCoord(2.0 * t, 3.0 * t * t);
    }
    void D2(const Standard_Real t, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override
    {
      D1(t, theP, theV1);
      theV2.SetCoord(2.0, 6.0 * t);
    }
    void D3(const Standard_Real t, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const override
    {
      D2(t, theP, theV1, theV2);
      theV3.SetCoord(0.0, 6.0);
    }
    gp_Vec2d DN(const Standard_Real, const Standard_Integer) const override { return gp_Vec2d(); }
    void Transform(const gp_Trsf2d&) override {}
    quorvane::handle<Geom2d_Geometry> Copy() const override { return new Cusp2d(); }
  };

  //! A line of the plane that reports itself only C0.
  class C0Line2d : public Geom2d_Line
  {
  public:
    C0Line2d() : Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)) {}
    GeomAbs_Shape Continuity() const override { return GeomAbs_C0; }
    quorvane::handle<Geom2d_Geometry> Copy() const override { return new C0Line2d(); }
  };

  struct CurveCase
  {
    const char* Name;
    quorvane::handle<Geom2d_Curve> Curve;
    std::function<gp_XY(Standard_Real)> ClosedForm;
    std::vector<Standard_Real> Params;
  };

  std::vector<CurveCase> curves()
  {
    const gp_XY aC = THE_AX.Location().XY(), aX = THE_AX.XDirection().XY(), aY = THE_AX.YDirection().XY();
    const gp_XY aYi = THE_INDIRECT.YDirection().XY();
    const std::vector<Standard_Real> aPeriodic = { 0.0, 1.3, THE_2PI, -1.0, 8.0 };
    const std::vector<Standard_Real> anOpen = { 0.0, 1.3, -2.5 };
    const quorvane::handle<Geom2d_Curve> anEllipse = new Geom2d_Ellipse(THE_AX, 3.0, 1.0);
    // The offset's normal: the tangent turned by -PI/2, to the right of the travel.
    auto anOffset = [](const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theD) {
      return [theC, theD](Standard_Real u) {
        gp_Pnt2d aP;
        gp_Vec2d aT;
        theC->D1(u, aP, aT);
        return aP.XY() + gp_XY(aT.Y(), -aT.X()) * (theD / aT.Magnitude());
      };
    };
    const quorvane::handle<Geom2d_Curve> aParabola = new Geom2d_Parabola(THE_AX, 0.5);
    return {
      { "Line", new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(3, -4)),
        [](Standard_Real u) { return gp_XY(1, 2) + gp_XY(0.6, -0.8) * u; }, anOpen },
      { "Circle", new Geom2d_Circle(THE_AX, 2.0),
        [=](Standard_Real u) { return aC + (aX * std::cos(u) + aY * std::sin(u)) * 2.0; }, aPeriodic },
      { "ClockwiseCircle", new Geom2d_Circle(THE_INDIRECT, 2.0),
        [=](Standard_Real u) { return aC + (aX * std::cos(u) + aYi * std::sin(u)) * 2.0; }, aPeriodic },
      { "Ellipse", anEllipse, [=](Standard_Real u) { return aC + aX * (3.0 * std::cos(u)) + aY * std::sin(u); },
        aPeriodic },
      { "Hyperbola", new Geom2d_Hyperbola(THE_AX, 2.0, 1.0),
        [=](Standard_Real u) { return aC + aX * (2.0 * std::cosh(u)) + aY * std::sinh(u); }, anOpen },
      { "Parabola", aParabola, [=](Standard_Real u) { return aC + aX * (u * u / 2.0) + aY * u; }, anOpen },
      { "NullFocalParabola", new Geom2d_Parabola(THE_AX, 0.0), [=](Standard_Real u) { return aC + aX * u; }, anOpen },
      { "TrimmedEllipse", new Geom2d_TrimmedCurve(anEllipse, -1.0, 1.0),
        [=](Standard_Real u) { return aC + aX * (3.0 * std::cos(u)) + aY * std::sin(u); }, { 0.0, 1.0, 5.5, 7.0 } },
      { "OffsetEllipse", new Geom2d_OffsetCurve(anEllipse, 0.4), anOffset(anEllipse, 0.4), aPeriodic },
      { "OffsetParabola", new Geom2d_OffsetCurve(aParabola, -0.7), anOffset(aParabola, -0.7), anOpen },
    };
  }

  std::vector<std::pair<const char*, gp_Trsf2d>> transformations()
  {
    gp_Trsf2d aTurn;
    aTurn.SetRotation(gp_Pnt2d(1, 1), 0.8);
    gp_Trsf2d aShift;
    aShift.SetTranslation(gp_Vec2d(-2, 3));
    aTurn.PreMultiply(aShift);
    gp_Trsf2d aMirror;
    aMirror.SetMirror(gp_Ax2d(gp_Pnt2d(0.5, -1), gp_Dir2d(1, 2)));
    gp_Trsf2d aScale;
    aScale.SetScale(gp_Pnt2d(2, 0), 1.5);
    aMirror.PreMultiply(aScale);
    gp_Trsf2d aPointMirror;
    aPointMirror.SetMirror(gp_Pnt2d(1, 1));
    gp_Trsf2d aShrink;
    aShrink.SetScale(gp_Pnt2d(-1, 2), -0.5);
    return { { "turn", aTurn }, { "scaled line mirror", aMirror }, { "point mirror", aPointMirror },
             { "negative scale", aShrink } };
  }
}

TEST(Geom2d_Curves, FollowTheirClosedFormsAndDerivatives)
{
  for (const CurveCase& aCase : curves())
  {
    SCOPED_TRACE(aCase.Name);
    for (const Standard_Real aU : aCase.Params)
    {
      EXPECT_TRUE(near(gp_XYZ(aCase.ClosedForm(aU).X(), aCase.ClosedForm(aU).Y(), 0.0), xyz(aCase.Curve->Value(aU)),
                       1e-14))
        << "at " << aU;
      GeomTest::checkCurveDerivatives<Geom2d_Curve, gp_Pnt2d, gp_Vec2d>(*aCase.Curve, aU, aCase.Name, 1e-6);
    }
    EXPECT_TRUE(std::isnan(aCase.Curve->Value(std::numeric_limits<Standard_Real>::quiet_NaN()).X()));
    EXPECT_THROW(aCase.Curve->DN(0.5, 0), Standard_RangeError);
  }
}

TEST(Geom2d_Curves, KeepTheirPointsWhenReversedOrTransformed)
{
  for (const CurveCase& aCase : curves())
    for (const auto& aT : transformations())
    {
      SCOPED_TRACE(std::string(aCase.Name) + ", " + aT.first);
      const quorvane::handle<Geom2d_Curve> aRev = aCase.Curve->Reversed();
      const quorvane::handle<Geom2d_Curve> aMoved =
        quorvane::handle<Geom2d_Curve>::DownCast(aCase.Curve->Transformed(aT.second));
      for (const Standard_Real aU : aCase.Params)
      {
        const gp_Pnt2d aP = aCase.Curve->Value(aU);
        EXPECT_TRUE(near(xyz(aP), xyz(aRev->Value(aCase.Curve->ReversedParameter(aU))), 1e-12)) << "reversed at " << aU;
        EXPECT_TRUE(near(xyz(aP.Transformed(aT.second)),
                         xyz(aMoved->Value(aCase.Curve->TransformedParameter(aU, aT.second))), 1e-12))
          << "transformed at " << aU;
      }
    }
}

TEST(Geom2d_Curves, ConicPlacementsAndProperties)
{
  // The axis and sense forms build the same systems.
  const Geom2d_Circle aClockwise(gp_Ax2d(gp_Pnt2d(1, -2), gp_Dir2d(3, 4)), 2.0, Standard_False);
  EXPECT_FALSE(aClockwise.Position().IsDirect());
  EXPECT_TRUE(near(xyz(Geom2d_Circle(THE_INDIRECT, 2.0).Value(1.0)), xyz(aClockwise.Value(1.0)), 1e-15));
  // Reversal keeps the X direction and turns the sense over.
  quorvane::handle<Geom2d_Ellipse> anEllipse = new Geom2d_Ellipse(THE_AX, 3.0, 2.0);
  anEllipse->Reverse();
  EXPECT_TRUE(anEllipse->Position().XDirection().IsEqual(THE_AX.XDirection(), 1e-15));
  EXPECT_FALSE(anEllipse->Position().IsDirect());
  EXPECT_DOUBLE_EQ(THE_2PI - 1.0, anEllipse->ReversedParameter(1.0));
  EXPECT_DOUBLE_EQ(std::sqrt(5.0), anEllipse->Focal());
  EXPECT_DOUBLE_EQ(std::sqrt(5.0) / 3.0, anEllipse->Eccentricity());
  EXPECT_DOUBLE_EQ(5.0, Geom2d_Hyperbola(THE_AX, 4.0, 3.0).Focal());
  EXPECT_TRUE(near(xyz(gp_Pnt2d(THE_AX.Location().XY() + THE_AX.XDirection().XY() * 0.25)),
                   xyz(Geom2d_Parabola(THE_AX, 0.25).Focus()), 1e-15));
  EXPECT_DOUBLE_EQ(5.0, Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)).Distance(gp_Pnt2d(3, -5)));
  // Periodic conics and the rest.
  EXPECT_TRUE(anEllipse->IsPeriodic() && anEllipse->IsClosed());
  EXPECT_DOUBLE_EQ(THE_2PI, anEllipse->Period());
  EXPECT_EQ(-Precision::Infinite(), Geom2d_Hyperbola(THE_AX, 1, 1).FirstParameter());
  EXPECT_THROW(Geom2d_Parabola(THE_AX, 1).Period(), Standard_NoSuchObject);
  EXPECT_EQ(GeomAbs_CN, Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)).Continuity());
  // Lengths follow the scale factor.
  gp_Trsf2d aScale;
  aScale.SetScale(gp_Pnt2d(0, 0), -2.0);
  EXPECT_DOUBLE_EQ(3.0, Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)).TransformedParameter(1.5, aScale));
  EXPECT_DOUBLE_EQ(2.0, Geom2d_Parabola(THE_AX, 1).ParametricTransformation(aScale));

  const std::vector<std::pair<const char*, std::function<void()>>> aRefusals = {
    { "negative radius", [] { Geom2d_Circle(THE_AX, -1.0); } },
    { "major below minor", [] { Geom2d_Ellipse(THE_AX, 1.0, 2.0); } },
    { "negative hyperbola radius", [] { Geom2d_Hyperbola(THE_AX, 1.0, -2.0); } },
    { "negative focal length", [] { Geom2d_Parabola(THE_AX, -1.0); } },
    { "NaN radius", [] { Geom2d_Circle(THE_AX, std::numeric_limits<Standard_Real>::quiet_NaN()); } },
  };
  for (const auto& aCase : aRefusals)
    EXPECT_THROW(aCase.second(), Standard_ConstructionError) << aCase.first;
}

TEST(Geom2d_Curves, TrimmedCurveRules)
{
  const quorvane::handle<Geom2d_Curve> aCircle = new Geom2d_Circle(THE_AX, 2.0);
  const quorvane::handle<Geom2d_Curve> aLine = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1));
  const Geom2d_TrimmedCurve aWrapped(aCircle, -1.0, 1.0);
  EXPECT_DOUBLE_EQ(THE_2PI - 1.0, aWrapped.FirstParameter());
  EXPECT_DOUBLE_EQ(THE_2PI + 1.0, aWrapped.LastParameter());
  const Geom2d_TrimmedCurve aWhole(aCircle, 2.0, 2.0);
  EXPECT_DOUBLE_EQ(2.0 + THE_2PI, aWhole.LastParameter());
  EXPECT_TRUE(aWhole.IsClosed());
  const quorvane::handle<Geom2d_TrimmedCurve> aReversed = new Geom2d_TrimmedCurve(aLine, 1.0, 3.0, Standard_False);
  EXPECT_DOUBLE_EQ(-3.0, aReversed->FirstParameter());
  EXPECT_TRUE(near(xyz(aLine->Value(3.0)), xyz(aReversed->StartPoint()), 1e-15));
  // A trimmed basis is replaced by its own, so the new range may leave it.
  const Geom2d_TrimmedCurve aFlat(aReversed, -10.0, 10.0);
  EXPECT_TRUE(aFlat.BasisCurve()->IsInstance(QRV_TYPE(Geom2d_Line)));
  // Evaluation outside the range follows the basis.
  EXPECT_TRUE(near(xyz(gp_Pnt2d(0, 0)), xyz(Geom2d_TrimmedCurve(aLine, 1.0, 2.0).Value(0.0)), 0.0));

  const quorvane::handle<Geom2d_Curve> aBounded =
    new Geom2d_OffsetCurve(new Geom2d_TrimmedCurve(aLine, 0.0, 1.0), 1.0);
  const std::vector<std::pair<const char*, std::function<void()>>> aRefusals = {
    { "Geom2d_TrimmedCurve: parameters are equal", [&] { Geom2d_TrimmedCurve(aLine, 1.0, 1.0); } },
    { "Geom2d_TrimmedCurve: parameters out of range", [&] { Geom2d_TrimmedCurve(aBounded, 0.5, 2.0); } },
    { "Geom2d_TrimmedCurve: parameters out of range",
      [&] { Geom2d_TrimmedCurve(aCircle, std::numeric_limits<Standard_Real>::quiet_NaN(), 2.0); } },
  };
  for (const auto& aCase : aRefusals)
  {
    try
    {
      aCase.second();
      ADD_FAILURE() << aCase.first << ": accepted";
    }
    catch (const Standard_ConstructionError& theErr)
    {
      EXPECT_STREQ(aCase.first, theErr.GetMessageString());
    }
  }
  EXPECT_THROW(Geom2d_TrimmedCurve(nullptr, 0.0, 1.0), Standard_NullObject);
}

TEST(Geom2d_Curves, OffsetCurveRules)
{
  // Right of the travel: out of a counter-clockwise circle, into a clockwise one.
  EXPECT_TRUE(near(xyz(Geom2d_Circle(THE_AX, 2.5).Value(1.0)),
                   xyz(Geom2d_OffsetCurve(new Geom2d_Circle(THE_AX, 2.0), 0.5).Value(1.0)), 1e-15));
  EXPECT_TRUE(near(xyz(Geom2d_Circle(THE_INDIRECT, 1.5).Value(1.0)),
                   xyz(Geom2d_OffsetCurve(new Geom2d_Circle(THE_INDIRECT, 2.0), 0.5).Value(1.0)), 1e-15));
  // No normal at a cusp.
  const Geom2d_OffsetCurve aCusp(new Cusp2d(), 1.0);
  EXPECT_THROW(aCusp.Value(0.0), Geom2d_UndefinedValue);
  EXPECT_NO_THROW(aCusp.Value(0.5));
  // C0 bases are refused unless the check is skipped.
  try
  {
    Geom2d_OffsetCurve(new C0Line2d(), 1.0);
    ADD_FAILURE() << "C0 basis accepted";
  }
  catch (const Standard_ConstructionError& theErr)
  {
    EXPECT_STREQ("Geom2d_OffsetCurve: basis curve is only C0", theErr.GetMessageString());
  }
  EXPECT_EQ(GeomAbs_C0, Geom2d_OffsetCurve(new C0Line2d(), 1.0, Standard_True).Continuity());
  // Offsets of offsets merge; reversal and mirrors turn the distance over.
  const Geom2d_OffsetCurve aMerged(new Geom2d_OffsetCurve(new Geom2d_Circle(THE_AX, 2.0), 0.5), 0.25);
  EXPECT_TRUE(aMerged.BasisCurve()->IsInstance(QRV_TYPE(Geom2d_Circle)));
  EXPECT_DOUBLE_EQ(0.75, aMerged.Offset());
  quorvane::handle<Geom2d_OffsetCurve> aCurve = new Geom2d_OffsetCurve(new Geom2d_Circle(THE_AX, 2.0), 0.5);
  aCurve->Reverse();
  EXPECT_DOUBLE_EQ(-0.5, aCurve->Offset());
  aCurve->Mirror(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  EXPECT_DOUBLE_EQ(0.5, aCurve->Offset());
  aCurve->Mirror(gp_Pnt2d(1, 1));
  EXPECT_DOUBLE_EQ(0.5, aCurve->Offset());
  EXPECT_TRUE(aCurve->IsPeriodic() && aCurve->IsClosed());
}
