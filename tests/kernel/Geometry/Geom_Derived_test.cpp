// Geometry made from other geometry: trimmed and offset curves, extrusions,
// revolutions, trimmed and offset surfaces. Ranges and their errors, the
// derivatives against differences, the points kept by reversals and
// transformations, iso-curves, the normals of offsets at singular points,
// and the run-time type names of every class.
#include "Geom_DerivativeChecks.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_Transformation.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CartesianPoint.hxx>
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
#include <Geom_Transformation.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_UndefinedDerivative.hxx>
#include <Geom_UndefinedValue.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_NullObject.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using GeomTest::near;

namespace
{
  const Standard_Real THE_2PI = 2.0 * M_PI;
  const Standard_Real THE_NAN = std::numeric_limits<Standard_Real>::quiet_NaN();
  const gp_Ax2 THE_AX2(gp_Pnt(1, -1, 2), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
  const gp_Ax3 THE_AX3(gp_Pnt(1, 2, -1), gp_Dir(0, 1, 2), gp_Dir(1, 0, 0));

  //! The curve (t^2, t^3, 0): a cusp at t = 0, where its tangent vanishes.
  class CuspCurve : public Geom_Curve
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
    void D0(const Standard_Real t, gp_Pnt& theP) const override { theP.SetCoord(t * t, t * t * t, 0.0); }
    void D1(const Standard_Real t, gp_Pnt& theP, gp_Vec& theV1) const override
    {
      D0(t, theP);
      theV1.SetCoord(2.0 * t, 3.0 * t * t, 0.0);
    }
    void D2(const Standard_Real t, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override
    {
      D1(t, theP, theV1);
      theV2.SetCoord(2.0, 6.0 * t, 0.0);
    }
    void D3(const Standard_Real t, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override
    {
      D2(t, theP, theV1, theV2);
      theV3.SetCoord(0.0, 6.0, 0.0);
    }
    gp_Vec DN(const Standard_Real, const Standard_Integer) const override { return gp_Vec(); }
    void Transform(const gp_Trsf&) override {}
    quorvane::handle<Geom_Geometry> Copy() const override { return new CuspCurve(); }
  };

  //! A line that reports itself only C0 (as a polyline would).
  class C0Line : public Geom_Line
  {
  public:
    C0Line() : Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)) {}
    GeomAbs_Shape Continuity() const override { return GeomAbs_C0; }
    quorvane::handle<Geom_Geometry> Copy() const override { return new C0Line(); }
  };

  quorvane::handle<Geom_Curve> circle(const Standard_Real theR = 2.0) { return new Geom_Circle(THE_AX2, theR); }

  //! Distance of the points of two surfaces over a grid of parameters.
  Standard_Real maxDistance(const Geom_Surface& theA, const Geom_Surface& theB, const Standard_Real theU1,
                            const Standard_Real theU2, const Standard_Real theV1, const Standard_Real theV2)
  {
    Standard_Real aMax = 0.0;
    for (Standard_Integer i = 0; i <= 6; ++i)
      for (Standard_Integer j = 0; j <= 6; ++j)
      {
        const Standard_Real aU = theU1 + (theU2 - theU1) * i / 6.0, aV = theV1 + (theV2 - theV1) * j / 6.0;
        aMax = std::max(aMax, theA.Value(aU, aV).Distance(theB.Value(aU, aV)));
      }
    return aMax;
  }
}

TEST(Geom_Derived, TrimmedCurveRanges)
{
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Curve> aBoundedOffset =
    new Geom_OffsetCurve(new Geom_TrimmedCurve(aLine, 0.0, 1.0), 1.0, gp_Dir(1, 0, 0));
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Basis;
    Standard_Real U1, U2;
    Standard_Boolean Sense, Adjust;
    Standard_Real First, Last;
    Standard_Real StartOnBasis, EndOnBasis; // parameters on the basis given
  };
  const std::vector<Case> aCases = {
    { "quarter circle", circle(), 0.0, M_PI / 2, true, true, 0.0, M_PI / 2, 0.0, M_PI / 2 },
    { "across the seam", circle(), -M_PI / 2, M_PI / 2, true, true, 1.5 * M_PI, 2.5 * M_PI, -M_PI / 2, M_PI / 2 },
    { "equal ends: whole turn", circle(), M_PI, M_PI, true, true, M_PI, 3.0 * M_PI, M_PI, M_PI },
    { "start just below the end of the period", circle(), THE_2PI - 1e-12, M_PI, true, true, -1e-12, M_PI, 0.0, M_PI },
    { "ends in reverse order", circle(), 3.0, 1.0, true, true, 3.0, 1.0 + THE_2PI, 3.0, 1.0 },
    { "no adjustment", circle(), -1.0, 1.0, true, false, -1.0, 1.0, -1.0, 1.0 },
    { "reversed arc", circle(), 0.0, M_PI / 2, false, true, 1.5 * M_PI, THE_2PI, M_PI / 2, 0.0 },
    { "segment", aLine, 1.0, 3.0, true, true, 1.0, 3.0, 1.0, 3.0 },
    { "segment given backwards", aLine, 3.0, 1.0, true, true, 1.0, 3.0, 1.0, 3.0 },
    { "reversed segment", aLine, 1.0, 3.0, false, true, -3.0, -1.0, 3.0, 1.0 },
    { "bounded basis, end within the confusion", aBoundedOffset, -1e-10, 0.5, true, true, -1e-10, 0.5, -1e-10, 0.5 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Geom_TrimmedCurve aTrimmed(aCase.Basis, aCase.U1, aCase.U2, aCase.Sense, aCase.Adjust);
    EXPECT_NEAR(aCase.First, aTrimmed.FirstParameter(), 1e-14);
    EXPECT_NEAR(aCase.Last, aTrimmed.LastParameter(), 1e-14);
    EXPECT_TRUE(near(aCase.Basis->Value(aCase.StartOnBasis).XYZ(), aTrimmed.StartPoint().XYZ(), 1e-11));
    EXPECT_TRUE(near(aCase.Basis->Value(aCase.EndOnBasis).XYZ(), aTrimmed.EndPoint().XYZ(), 1e-11));
    EXPECT_EQ(aCase.Basis->IsPeriodic(), aTrimmed.IsPeriodic());
  }

  struct Refusal
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Basis;
    Standard_Real U1, U2;
    const char* Message;
  };
  const std::vector<Refusal> aRefusals = {
    { "equal ends", aLine, 2.0, 2.0, "Geom_TrimmedCurve: parameters are equal" },
    { "end outside a bounded basis", aBoundedOffset, -1.0, 0.5, "Geom_TrimmedCurve: parameters out of range" },
    { "NaN end", aLine, THE_NAN, 1.0, "Geom_TrimmedCurve: parameters out of range" },
    { "NaN end on a periodic basis", circle(), 0.0, THE_NAN, "Geom_TrimmedCurve: parameters out of range" },
    { "infinite end on a periodic basis", circle(), 0.0, std::numeric_limits<Standard_Real>::infinity(),
      "Geom_TrimmedCurve: parameters out of range" },
  };
  for (const Refusal& aCase : aRefusals)
  {
    try
    {
      Geom_TrimmedCurve(aCase.Basis, aCase.U1, aCase.U2);
      ADD_FAILURE() << aCase.Name << ": accepted";
    }
    catch (const Standard_ConstructionError& theErr)
    {
      EXPECT_STREQ(aCase.Message, theErr.GetMessageString()) << aCase.Name;
    }
  }
  EXPECT_THROW(Geom_TrimmedCurve(nullptr, 0.0, 1.0), Standard_NullObject);

  // A refused change keeps the curve as it was.
  Geom_TrimmedCurve aTrimmed(aLine, 1.0, 2.0);
  EXPECT_THROW(aTrimmed.SetTrim(5.0, 5.0, Standard_False), Standard_ConstructionError);
  EXPECT_DOUBLE_EQ(1.0, aTrimmed.FirstParameter());
  EXPECT_TRUE(near(aLine->Value(1.0).XYZ(), aTrimmed.StartPoint().XYZ(), 0.0));
}

TEST(Geom_Derived, TrimmedCurvesFlattenCopyAndExtendAlongTheirBasis)
{
  const quorvane::handle<Geom_Line> aLine = new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_TrimmedCurve> anInner = new Geom_TrimmedCurve(aLine, 5.0, 10.0);
  const quorvane::handle<Geom_TrimmedCurve> anOuter = new Geom_TrimmedCurve(anInner, 6.0, 7.0);
  EXPECT_TRUE(anOuter->BasisCurve()->IsInstance(QRV_TYPE(Geom_Line)));
  // The basis is a copy: changing the source later changes nothing.
  aLine->SetLocation(gp_Pnt(0, 0, 0));
  EXPECT_TRUE(near(gp_XYZ(1, 2, 9), anInner->Value(6.0).XYZ(), 0.0));
  // Evaluated outside its range, a trimmed curve follows its basis (a
  // spine evaluated at parameter 0.0 outside [5, 10], for example).
  EXPECT_TRUE(near(gp_XYZ(1, 2, 3), anInner->Value(0.0).XYZ(), 0.0));
  GeomTest::checkCurveDerivatives<Geom_Curve, gp_Pnt, gp_Vec>(*anInner, 0.0, "trimmed line outside");
  const Geom_TrimmedCurve anArc(circle(), 0.5, 1.0);
  for (const Standard_Real aU : { 0.75, -2.0, 9.0 })
    GeomTest::checkCurveDerivatives<Geom_Curve, gp_Pnt, gp_Vec>(anArc, aU, "trimmed circle");
  // Reversing a trimmed curve leaves the curve it was made from alone.
  const quorvane::handle<Geom_Curve> aCircle = circle();
  const quorvane::handle<Geom_TrimmedCurve> aTrimmed = new Geom_TrimmedCurve(aCircle, 0.5, 1.0);
  aTrimmed->Reverse();
  EXPECT_TRUE(near(circle()->Value(1.0).XYZ(), aCircle->Value(1.0).XYZ(), 0.0));
  EXPECT_DOUBLE_EQ(THE_2PI - 1.0, aTrimmed->FirstParameter());
  // A copy keeps the range exactly.
  const quorvane::handle<Geom_TrimmedCurve> aWrapped = new Geom_TrimmedCurve(aCircle, -0.3, 0.3);
  const quorvane::handle<Geom_TrimmedCurve> aCopy = quorvane::handle<Geom_TrimmedCurve>::DownCast(aWrapped->Copy());
  EXPECT_EQ(aWrapped->FirstParameter(), aCopy->FirstParameter());
  EXPECT_EQ(aWrapped->LastParameter(), aCopy->LastParameter());
  EXPECT_NE(aWrapped->BasisCurve().get(), aCopy->BasisCurve().get());
}

TEST(Geom_Derived, TrimmedCurvePropertiesFollowTheBasis)
{
  const Geom_TrimmedCurve aWhole(circle(), 1.0, 1.0);
  EXPECT_TRUE(aWhole.IsClosed());
  EXPECT_TRUE(aWhole.IsPeriodic());
  EXPECT_DOUBLE_EQ(THE_2PI, aWhole.Period());
  const Geom_TrimmedCurve aHalf(circle(), 0.0, M_PI);
  EXPECT_FALSE(aHalf.IsClosed());
  EXPECT_EQ(GeomAbs_CN, aHalf.Continuity());
  const Geom_TrimmedCurve aSegment(new Geom_Line(gp::OX()), 0.0, 1.0);
  EXPECT_THROW(aSegment.Period(), Standard_NoSuchObject);
  for (const auto& aT : GeomTest::transformations())
  {
    GeomTest::checkCurveTransforms(new Geom_TrimmedCurve(circle(), -0.5, 2.0), aT.second, { 0.0, 1.0, 2.0 },
                                   "trimmed circle, " + aT.first);
    GeomTest::checkCurveTransforms(new Geom_TrimmedCurve(new Geom_Line(gp::OY()), -2.0, 3.0, false), aT.second,
                                   { -1.0, 0.5, 2.0 }, "reversed segment, " + aT.first);
    GeomTest::checkCurveTransforms(new Geom_TrimmedCurve(new Geom_Parabola(THE_AX2, 1.0), -2.0, 3.0), aT.second,
                                   { -1.0, 0.5, 2.0 }, "parabola arc, " + aT.first);
  }
}

TEST(Geom_Derived, OffsetCurvesFollowTheirDefinition)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Basis;
    Standard_Real Offset;
    gp_Dir Direction;
    std::vector<Standard_Real> Params;
  };
  const std::vector<Case> aCases = {
    { "circle outwards", circle(), 0.5, THE_AX2.Direction(), { 0.0, 1.0, THE_2PI, 8.0 } },
    { "circle past its centre", circle(), -3.0, THE_AX2.Direction(), { 0.0, 2.0 } },
    { "ellipse", new Geom_Ellipse(THE_AX2, 3.0, 1.0), 0.4, THE_AX2.Direction(), { 0.0, 0.7, 2.0, 4.0 } },
    { "hyperbola, tilted direction", new Geom_Hyperbola(THE_AX2, 2.0, 1.0), 0.3, gp_Dir(0.2, 1, 0.9),
      { -1.0, 0.0, 1.5 } },
    { "parabola", new Geom_Parabola(THE_AX2, 0.5), -0.7, THE_AX2.Direction(), { -2.0, 0.0, 1.0 } },
    { "line", new Geom_Line(gp_Pnt(0, 1, 2), gp_Dir(1, 1, 0)), 2.0, gp_Dir(0, 0, 1), { -3.0, 4.0 } },
    { "helix-like trimmed", new Geom_TrimmedCurve(new Geom_Ellipse(THE_AX2, 2.0, 2.0), 0.0, 3.0), 1.0,
      gp_Dir(1, 0, 0), { 0.5, 2.5 } },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Geom_OffsetCurve> anOffset =
      new Geom_OffsetCurve(aCase.Basis, aCase.Offset, aCase.Direction);
    for (const Standard_Real aU : aCase.Params)
    {
      gp_Pnt aC;
      gp_Vec aT;
      aCase.Basis->D1(aU, aC, aT);
      const gp_Vec aW = aT.Crossed(gp_Vec(aCase.Direction));
      EXPECT_TRUE(near(aC.XYZ() + aW.XYZ() * (aCase.Offset / aW.Magnitude()), anOffset->Value(aU).XYZ(), 1e-14));
      GeomTest::checkCurveDerivatives<Geom_Curve, gp_Pnt, gp_Vec>(*anOffset, aU, aCase.Name, 1e-6);
    }
    EXPECT_EQ(aCase.Basis->FirstParameter(), anOffset->FirstParameter());
    EXPECT_EQ(aCase.Basis->IsPeriodic(), anOffset->IsPeriodic());
    for (const auto& aTrsf : GeomTest::transformations())
      GeomTest::checkCurveTransforms(anOffset, aTrsf.second, { aCase.Params.front(), aCase.Params.back() },
                                     std::string(aCase.Name) + ", " + aTrsf.first);
    EXPECT_TRUE(std::isnan(anOffset->Value(THE_NAN).X()));
  }
  // An offset circle is the concentric circle.
  const Geom_OffsetCurve aRing(circle(2.0), 0.5, THE_AX2.Direction());
  EXPECT_TRUE(near(Geom_Circle(THE_AX2, 2.5).Value(1.2).XYZ(), aRing.Value(1.2).XYZ(), 1e-14));
  EXPECT_TRUE(aRing.IsClosed());
}

TEST(Geom_Derived, OffsetCurveRules)
{
  // No normal where the tangent vanishes or runs along the direction.
  const Geom_OffsetCurve aCusp(new CuspCurve(), 1.0, gp_Dir(0, 0, 1));
  EXPECT_THROW(aCusp.Value(0.0), Geom_UndefinedValue);
  EXPECT_NO_THROW(aCusp.Value(0.5));
  const Geom_OffsetCurve anAlong(new Geom_Line(gp::OZ()), 1.0, gp_Dir(0, 0, 1));
  EXPECT_THROW(anAlong.Value(1.0), Geom_UndefinedValue);
  gp_Pnt aP;
  gp_Vec aV;
  EXPECT_THROW(anAlong.D1(1.0, aP, aV), Geom_UndefinedValue);

  // C0 bases are refused unless the check is skipped.
  try
  {
    Geom_OffsetCurve(new C0Line(), 1.0, gp_Dir(0, 0, 1));
    ADD_FAILURE() << "C0 basis accepted";
  }
  catch (const Standard_ConstructionError& theErr)
  {
    EXPECT_STREQ("Geom_OffsetCurve: basis curve is only C0", theErr.GetMessageString());
  }
  const Geom_OffsetCurve aSkipped(new C0Line(), 1.0, gp_Dir(0, 0, 1), Standard_True);
  EXPECT_EQ(GeomAbs_C0, aSkipped.Continuity());
  EXPECT_EQ(GeomAbs_C0, aSkipped.GetBasisCurveContinuity());
  EXPECT_THROW(Geom_OffsetCurve(nullptr, 1.0, gp_Dir(0, 0, 1)), Standard_NullObject);

  // Offsets along one direction merge; along another they stack.
  const quorvane::handle<Geom_OffsetCurve> anInner = new Geom_OffsetCurve(circle(), 0.5, THE_AX2.Direction());
  const Geom_OffsetCurve aMerged(anInner, 0.25, THE_AX2.Direction());
  EXPECT_TRUE(aMerged.BasisCurve()->IsInstance(QRV_TYPE(Geom_Circle)));
  EXPECT_DOUBLE_EQ(0.75, aMerged.Offset());
  const Geom_OffsetCurve aStacked(anInner, 0.25, gp_Dir(1, 0, 0));
  EXPECT_TRUE(aStacked.BasisCurve()->IsInstance(QRV_TYPE(Geom_OffsetCurve)));

  // One order of continuity is lost; reversal turns the distance over.
  const quorvane::handle<Geom_OffsetCurve> aCurve = new Geom_OffsetCurve(circle(), 0.5, THE_AX2.Direction());
  EXPECT_EQ(GeomAbs_CN, aCurve->Continuity());
  aCurve->Reverse();
  EXPECT_DOUBLE_EQ(-0.5, aCurve->Offset());
  EXPECT_DOUBLE_EQ(THE_2PI, aCurve->Period());
}

TEST(Geom_Derived, SweptSurfacesFollowTheirDefinition)
{
  const quorvane::handle<Geom_Curve> anEllipse = new Geom_Ellipse(THE_AX2, 3.0, 1.0);
  const gp_Dir aD(1, 1, 1);
  const quorvane::handle<Geom_SurfaceOfLinearExtrusion> anExtr = new Geom_SurfaceOfLinearExtrusion(anEllipse, aD);
  // A circle in a plane through the axis, off the axis: a torus-like revolution.
  const gp_Ax1 anAxis(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Curve> aProfile = new Geom_Circle(gp_Ax2(gp_Pnt(4, 0, 2), gp_Dir(0, 1, 0)), 1.0);
  const quorvane::handle<Geom_SurfaceOfRevolution> aRev = new Geom_SurfaceOfRevolution(aProfile, anAxis);
  // A semicircle about its diameter: a sphere with its poles on the axis.
  const quorvane::handle<Geom_Curve> aHalf =
    new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, -1, 0), gp_Dir(0, 0, -1)), 2.0), 0.0,
                          M_PI);
  const quorvane::handle<Geom_SurfaceOfRevolution> aBall = new Geom_SurfaceOfRevolution(aHalf, anAxis);
  // A line crossing the axis.
  const quorvane::handle<Geom_SurfaceOfRevolution> aDoubleCone =
    new Geom_SurfaceOfRevolution(new Geom_Line(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 1)), anAxis);

  auto aRevolved = [](const gp_Ax1& theAxis, const gp_Pnt& theC, const Standard_Real theU) {
    const gp_XYZ aO = theAxis.Location().XYZ(), aDir = theAxis.Direction().XYZ();
    const gp_XYZ aQ = theC.XYZ() - aO;
    const gp_XYZ aQp = aQ - aDir * aQ.Dot(aDir);
    return aO + aDir * aQ.Dot(aDir) + aQp * std::cos(theU) + aDir.Crossed(aQ) * std::sin(theU);
  };
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    std::function<gp_XYZ(Standard_Real, Standard_Real)> ClosedForm;
    std::vector<std::pair<Standard_Real, Standard_Real>> Params;
  };
  const std::vector<Case> aCases = {
    { "extrusion", anExtr,
      [&](Standard_Real u, Standard_Real v) { return anEllipse->Value(u).XYZ() + aD.XYZ() * v; },
      { { 0.0, 0.0 }, { THE_2PI, 2.0 }, { 1.0, -3.0 }, { -1.0, 0.5 } } },
    { "revolution", aRev, [&](Standard_Real u, Standard_Real v) { return aRevolved(anAxis, aProfile->Value(v), u); },
      { { 0.0, 0.0 }, { 1.0, 2.0 }, { THE_2PI, 4.0 }, { 8.0, -1.0 } } },
    { "revolution with poles", aBall,
      [&](Standard_Real u, Standard_Real v) { return aRevolved(anAxis, aHalf->Value(v), u); },
      { { 0.5, 0.0 }, { 1.0, M_PI }, { 2.0, 1.0 } } },
    { "revolution through the axis", aDoubleCone,
      [&](Standard_Real u, Standard_Real v) { return aRevolved(anAxis, gp_Pnt(gp_XYZ(0, 0, 1) + gp_XYZ(1, 0, 1) * (v / std::sqrt(2.0))), u); },
      { { 0.5, 0.0 }, { 1.0, 2.0 }, { 4.0, -3.0 } } },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    for (const auto& aUV : aCase.Params)
    {
      EXPECT_TRUE(near(aCase.ClosedForm(aUV.first, aUV.second), aCase.Surface->Value(aUV.first, aUV.second).XYZ(),
                       1e-14));
      GeomTest::checkSurfaceDerivatives(*aCase.Surface, aUV.first, aUV.second, aCase.Name);
      // Isos: u fixed runs along v and the reverse.
      const quorvane::handle<Geom_Curve> aUIso = aCase.Surface->UIso(aUV.first);
      const quorvane::handle<Geom_Curve> aVIso = aCase.Surface->VIso(aUV.second);
      EXPECT_TRUE(near(aCase.ClosedForm(aUV.first, aUV.second), aUIso->Value(aUV.second).XYZ(), 1e-13));
      EXPECT_TRUE(near(aCase.ClosedForm(aUV.first, aUV.second), aVIso->Value(aUV.first).XYZ(), 1e-13));
    }
    for (const auto& aT : GeomTest::transformations())
      GeomTest::checkSurfaceTransforms(aCase.Surface, aT.second, { aCase.Params.front(), aCase.Params.back() },
                                       std::string(aCase.Name) + ", " + aT.first);
    EXPECT_TRUE(std::isnan(aCase.Surface->Value(THE_NAN, 0.5).X()));
  }

  // Bounds, periods and kinds of the isos.
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  anExtr->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_EQ(0.0, aU1);
  EXPECT_EQ(THE_2PI, aU2);
  EXPECT_EQ(-Precision::Infinite(), aV1);
  EXPECT_TRUE(anExtr->IsUPeriodic() && anExtr->IsUClosed() && !anExtr->IsVClosed());
  EXPECT_DOUBLE_EQ(THE_2PI, anExtr->UPeriod());
  EXPECT_TRUE(anExtr->UIso(1.0)->IsInstance(QRV_TYPE(Geom_Line)));
  EXPECT_TRUE(anExtr->VIso(1.0)->IsInstance(QRV_TYPE(Geom_Ellipse)));
  aBall->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_EQ(THE_2PI, aU2);
  EXPECT_EQ(M_PI, aV2);
  EXPECT_TRUE(aRev->IsUPeriodic() && aRev->IsVPeriodic() && aRev->IsVClosed());
  EXPECT_DOUBLE_EQ(THE_2PI, aRev->VPeriod());
  EXPECT_FALSE(aBall->IsVPeriodic());
  // On the axis the parallel is a point.
  EXPECT_NEAR(0.0, quorvane::handle<Geom_Circle>::DownCast(aDoubleCone->VIso(0.0))->Radius(), 1e-15);
  EXPECT_NEAR(2.0, quorvane::handle<Geom_Circle>::DownCast(aBall->VIso(M_PI / 2))->Radius(), 1e-14);
  // The reference plane: X towards the profile's start, Y along the axis.
  const gp_Ax2 aPlane = aRev->ReferencePlane();
  EXPECT_TRUE(aPlane.XDirection().IsEqual(gp_Dir(1, 0, 0), 1e-15));
  EXPECT_TRUE(aPlane.YDirection().IsEqual(anAxis.Direction(), 1e-15));
  // Reversals change the documented parts.
  const quorvane::handle<Geom_SurfaceOfRevolution> aURev =
    quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(aRev->UReversed());
  EXPECT_TRUE(aURev->Direction().IsOpposite(anAxis.Direction(), 1e-15));
  EXPECT_DOUBLE_EQ(THE_2PI - 1.0, aRev->UReversedParameter(1.0));
  const quorvane::handle<Geom_SurfaceOfLinearExtrusion> aVRev =
    quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(anExtr->VReversed());
  EXPECT_TRUE(aVRev->Direction().IsOpposite(aD, 1e-15));
  EXPECT_THROW(Geom_SurfaceOfLinearExtrusion(nullptr, aD), Standard_NullObject);
  EXPECT_THROW(Geom_SurfaceOfRevolution(nullptr, anAxis), Standard_NullObject);
  // The continuity is the curve's.
  EXPECT_EQ(GeomAbs_C0, Geom_SurfaceOfLinearExtrusion(new C0Line(), aD).Continuity());
}

TEST(Geom_Derived, RectangularTrimmedSurfaceBounds)
{
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(THE_AX3, 2.0);
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(THE_AX3, 3.0);
  const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(THE_AX3, 1.0, 2.0);
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(THE_AX3);
  const Standard_Real anAlpha = std::acos(0.5);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_RectangularTrimmedSurface> Surface;
    Standard_Real Bounds[4];
    Standard_Boolean UPeriodic, UClosed, VPeriodic, VClosed;
  };
  const std::vector<Case> aCases = {
    { "cylinder across the seam", new Geom_RectangularTrimmedSurface(aCylinder, -M_PI / 2, M_PI / 2, -1.0, 2.0),
      { 1.5 * M_PI, 2.5 * M_PI, -1.0, 2.0 }, false, false, false, false },
    { "apple part of a torus", new Geom_RectangularTrimmedSurface(aTorus, 0.0, THE_2PI, M_PI + anAlpha, 3.0 * M_PI - anAlpha),
      { 0.0, THE_2PI, M_PI + anAlpha, 3.0 * M_PI - anAlpha }, true, true, false, false },
    { "southern half of a sphere", new Geom_RectangularTrimmedSurface(aSphere, 0.0, THE_2PI, -M_PI / 2, 0.0),
      { 0.0, THE_2PI, -M_PI / 2, 0.0 }, true, true, false, false },
    { "plane, u reversed", new Geom_RectangularTrimmedSurface(aPlane, 1.0, 3.0, -1.0, 1.0, false, true),
      { -3.0, -1.0, -1.0, 1.0 }, false, false, false, false },
    { "cylinder trimmed in v only", new Geom_RectangularTrimmedSurface(aCylinder, 0.0, 5.0, false),
      { 0.0, THE_2PI, 0.0, 5.0 }, true, true, false, false },
    { "sphere trimmed in u only", new Geom_RectangularTrimmedSurface(aSphere, 1.0, 2.0, true),
      { 1.0, 2.0, -M_PI / 2, M_PI / 2 }, false, false, false, false },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Standard_Real aBounds[4];
    aCase.Surface->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
    for (Standard_Integer i = 0; i < 4; ++i)
      EXPECT_NEAR(aCase.Bounds[i], aBounds[i], 1e-14) << "bound " << i;
    EXPECT_EQ(aCase.UPeriodic, aCase.Surface->IsUPeriodic());
    EXPECT_EQ(aCase.UClosed, aCase.Surface->IsUClosed());
    EXPECT_EQ(aCase.VPeriodic, aCase.Surface->IsVPeriodic());
    EXPECT_EQ(aCase.VClosed, aCase.Surface->IsVClosed());
    const Standard_Real aU = 0.3 * aBounds[0] + 0.7 * aBounds[1], aV = 0.6 * aBounds[2] + 0.4 * aBounds[3];
    GeomTest::checkSurfaceDerivatives(*aCase.Surface, aU, aV, aCase.Name);
    // The isos are the basis's, trimmed to the bounds with the surface's parameters.
    const quorvane::handle<Geom_Curve> aUIso = aCase.Surface->UIso(aU), aVIso = aCase.Surface->VIso(aV);
    if (aUIso->IsKind(QRV_TYPE(Geom_TrimmedCurve)))
    {
      EXPECT_NEAR(aBounds[2], aUIso->FirstParameter(), 1e-14);
    }
    if (aVIso->IsKind(QRV_TYPE(Geom_TrimmedCurve)))
    {
      EXPECT_NEAR(aBounds[1], aVIso->LastParameter(), 1e-14);
    }
    EXPECT_TRUE(near(aCase.Surface->Value(aU, aV).XYZ(), aUIso->Value(aV).XYZ(), 1e-13));
    EXPECT_TRUE(near(aCase.Surface->Value(aU, aV).XYZ(), aVIso->Value(aU).XYZ(), 1e-13));
    for (const auto& aT : GeomTest::transformations())
      GeomTest::checkSurfaceTransforms(aCase.Surface, aT.second, { { aU, aV }, { aBounds[0], aBounds[3] } },
                                       std::string(aCase.Name) + ", " + aT.first);
  }
  // The reversed plane keeps its points.
  const Geom_RectangularTrimmedSurface aFlipped(aPlane, 1.0, 3.0, -1.0, 1.0, false, true);
  EXPECT_TRUE(near(aPlane->Value(2.5, 0.5).XYZ(), aFlipped.Value(-2.5, 0.5).XYZ(), 1e-15));

  const std::vector<std::pair<const char*, std::function<void()>>> aRefusals = {
    { "Geom_RectangularTrimmedSurface: parameters are equal",
      [&] { Geom_RectangularTrimmedSurface(aCylinder, 0.0, 1.0, 2.0, 2.0); } },
    { "Geom_RectangularTrimmedSurface: parameters out of range",
      [&] { Geom_RectangularTrimmedSurface(aSphere, 0.0, 1.0, 0.0, 2.0); } },
    { "Geom_RectangularTrimmedSurface: parameters out of range",
      [&] { Geom_RectangularTrimmedSurface(aCylinder, THE_NAN, 1.0, 0.0, 1.0); } },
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
  EXPECT_THROW(Geom_RectangularTrimmedSurface(nullptr, 0.0, 1.0, true), Standard_NullObject);
}

TEST(Geom_Derived, RectangularTrimmedSurfacesFlattenAndCopy)
{
  const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(THE_AX3, 2.0);
  const quorvane::handle<Geom_RectangularTrimmedSurface> aVOnly =
    new Geom_RectangularTrimmedSurface(aCylinder, 0.0, 5.0, false);
  // Trimming u of a surface trimmed in v keeps its v bounds, on the
  // elementary basis.
  const Geom_RectangularTrimmedSurface aBoth(aVOnly, 1.0, 2.0, true);
  EXPECT_TRUE(aBoth.BasisSurface()->IsInstance(QRV_TYPE(Geom_CylindricalSurface)));
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aBoth.Bounds(aU1, aU2, aV1, aV2);
  EXPECT_EQ(1.0, aU1);
  EXPECT_EQ(2.0, aU2);
  EXPECT_EQ(0.0, aV1);
  EXPECT_EQ(5.0, aV2);
  // The basis is a copy.
  aCylinder->SetRadius(7.0);
  EXPECT_DOUBLE_EQ(2.0, quorvane::handle<Geom_CylindricalSurface>::DownCast(aVOnly->BasisSurface())->Radius());
  const quorvane::handle<Geom_RectangularTrimmedSurface> aCopy =
    quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aVOnly->Copy());
  EXPECT_NE(aCopy->BasisSurface().get(), aVOnly->BasisSurface().get());
  aCopy->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_EQ(THE_2PI, aU2);
  EXPECT_TRUE(aCopy->IsUPeriodic());
  // Reversing u of the trimmed surface reverses its bounds.
  aCopy->UReverse();
  aCopy->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_DOUBLE_EQ(0.0, aU1);
  EXPECT_DOUBLE_EQ(THE_2PI, aU2);
  const quorvane::handle<Geom_RectangularTrimmedSurface> aPatch =
    new Geom_RectangularTrimmedSurface(new Geom_Plane(THE_AX3), 1.0, 2.0, 3.0, 5.0);
  aPatch->VReverse();
  aPatch->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_EQ(-5.0, aV1);
  EXPECT_EQ(-3.0, aV2);
}

TEST(Geom_Derived, OffsetSurfacesAndTheirElementaryForms)
{
  gp_Ax3 aLeft = THE_AX3;
  aLeft.YReverse();
  const Standard_Real anAlpha = std::acos(0.5);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Basis;
    Standard_Real Offset;
    const quorvane::handle<Standard_Type> Kind; // null: no elementary form
    Standard_Real U1, U2, V1, V2;               // where to compare
  };
  const std::vector<Case> aCases = {
    { "plane", new Geom_Plane(THE_AX3), 1.5, QRV_TYPE(Geom_Plane), -2, 2, -1, 3 },
    { "left-handed plane", new Geom_Plane(aLeft), 1.5, QRV_TYPE(Geom_Plane), -2, 2, -1, 3 },
    { "cylinder", new Geom_CylindricalSurface(THE_AX3, 2.0), 0.5, QRV_TYPE(Geom_CylindricalSurface), 0, 6, -2, 2 },
    { "left-handed cylinder", new Geom_CylindricalSurface(aLeft, 2.0), 0.5, QRV_TYPE(Geom_CylindricalSurface), 0, 6,
      -2, 2 },
    { "cylinder shrunk to nothing", new Geom_CylindricalSurface(THE_AX3, 2.0), -2.5, nullptr, 0, 6, -2, 2 },
    { "cone", new Geom_ConicalSurface(THE_AX3, 0.4, 1.5), 0.7, QRV_TYPE(Geom_ConicalSurface), 0, 6, -1, 3 },
    { "cone inwards", new Geom_ConicalSurface(THE_AX3, 0.4, 1.5), -0.7, QRV_TYPE(Geom_ConicalSurface), 0, 6, -1, 3 },
    { "other nappe of a cone",
      new Geom_RectangularTrimmedSurface(new Geom_ConicalSurface(THE_AX3, 0.4, 1.5), -10.0, -5.0, false), 0.7,
      QRV_TYPE(Geom_RectangularTrimmedSurface), 0, 6, -10, -5 },
    { "cone across its apex",
      new Geom_RectangularTrimmedSurface(new Geom_ConicalSurface(THE_AX3, 0.4, 1.5), -10.0, 5.0, false), 0.7, nullptr,
      0, 6, 0, 5 },
    { "sphere", new Geom_SphericalSurface(THE_AX3, 3.0), -1.0, QRV_TYPE(Geom_SphericalSurface), 0, 6, -1.5, 1.5 },
    { "torus", new Geom_ToroidalSurface(THE_AX3, 5.0, 1.0), 0.5, QRV_TYPE(Geom_ToroidalSurface), 0, 6, 0, 6 },
    { "lemon part of a torus",
      new Geom_RectangularTrimmedSurface(new Geom_ToroidalSurface(THE_AX3, 1.0, 2.0), 0.0, THE_2PI, M_PI - anAlpha,
                                         M_PI + anAlpha),
      0.5, QRV_TYPE(Geom_RectangularTrimmedSurface), 0, 6, M_PI - anAlpha + 0.1, M_PI + anAlpha - 0.1 },
    { "torus across its self-intersection",
      new Geom_RectangularTrimmedSurface(new Geom_ToroidalSurface(THE_AX3, 1.0, 2.0), 0.0, THE_2PI, 0.0, M_PI), 0.5,
      nullptr, 0, 6, 0.1, 1.0 },
    { "trimmed cylinder", new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(THE_AX3, 2.0), 1.0, 2.0, 0.0, 1.0),
      0.5, QRV_TYPE(Geom_RectangularTrimmedSurface), 1, 2, 0, 1 },
    { "extrusion", new Geom_SurfaceOfLinearExtrusion(new Geom_Ellipse(THE_AX2, 3.0, 1.0), gp_Dir(1, 1, 1)), 0.5,
      nullptr, 0, 6, -1, 1 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<Geom_OffsetSurface> anOffset = new Geom_OffsetSurface(aCase.Basis, aCase.Offset);
    // The definition: S + d N.
    for (const Standard_Real aU : { aCase.U1, 0.5 * (aCase.U1 + aCase.U2) })
      for (const Standard_Real aV : { aCase.V2, 0.3 * aCase.V1 + 0.7 * aCase.V2 })
      {
        gp_Pnt aP;
        gp_Vec aDu, aDv;
        aCase.Basis->D1(aU, aV, aP, aDu, aDv);
        const gp_Vec aN = aDu.Crossed(aDv).Normalized();
        EXPECT_TRUE(near(aP.XYZ() + aN.XYZ() * aCase.Offset, anOffset->Value(aU, aV).XYZ(), 1e-14));
        GeomTest::checkSurfaceDerivatives(*anOffset, aU, aV, aCase.Name, 1e-6);
      }
    const quorvane::handle<Geom_Surface> anElem = anOffset->Surface();
    if (aCase.Kind.IsNull())
    {
      EXPECT_TRUE(anElem.IsNull());
      continue;
    }
    ASSERT_FALSE(anElem.IsNull());
    EXPECT_TRUE(anElem->IsInstance(aCase.Kind));
    EXPECT_LT(maxDistance(*anOffset, *anElem, aCase.U1, aCase.U2, aCase.V1, aCase.V2), 1e-13);
    // Its isos are the offset's.
    const quorvane::handle<Geom_Curve> anIso = anOffset->UIso(aCase.U1);
    EXPECT_TRUE(near(anOffset->Value(aCase.U1, aCase.V2).XYZ(), anIso->Value(aCase.V2).XYZ(), 1e-13));
  }
}

TEST(Geom_Derived, OffsetSurfaceNormalsAtSingularPoints)
{
  // At a pole of a sphere, and the same pole of a sphere made by revolution,
  // the offset and its derivatives are those of the grown sphere.
  const quorvane::handle<Geom_SphericalSurface> aSphere = new Geom_SphericalSurface(THE_AX3, 3.0);
  const Geom_SphericalSurface aGrown(THE_AX3, 4.0);
  const Geom_OffsetSurface anOffset(aSphere, 1.0);
  const gp_Ax1 anAxis = THE_AX3.Axis();
  const gp_Ax2 aMeridian(THE_AX3.Location(), THE_AX3.YDirection().Reversed(), THE_AX3.Direction().Reversed());
  const quorvane::handle<Geom_Surface> aBall = new Geom_SurfaceOfRevolution(
    new Geom_TrimmedCurve(new Geom_Circle(aMeridian, 3.0), 0.0, M_PI), anAxis);
  const Geom_OffsetSurface aBallOffset(aBall, 1.0);
  for (const Standard_Real aU : { 0.0, 1.0, 4.0 })
    for (const Standard_Real aV : { -M_PI / 2, M_PI / 2 })
    {
      SCOPED_TRACE("pole at u = " + std::to_string(aU) + ", v = " + std::to_string(aV));
      for (Standard_Integer i = 0; i <= 2; ++i)
        for (Standard_Integer j = 0; i + j <= 2; ++j)
          EXPECT_TRUE(near(GeomTest::partial(aGrown, aU, aV, i, j), GeomTest::partial(anOffset, aU, aV, i, j), 1e-9))
            << "partial (" << i << ", " << j << ")";
      // The revolution runs from the south pole (v = 0) to the north one.
      const Standard_Real aVBall = aV < 0.0 ? 0.0 : M_PI;
      EXPECT_TRUE(near(aGrown.Value(aU, aV).XYZ(), aBallOffset.Value(aU, aVBall).XYZ(), 1e-14));
    }
  // The apex of a cone bounded there has the limit normal of its nappe;
  // inside an unbounded cone the two nappes disagree: no normal.
  const quorvane::handle<Geom_ConicalSurface> aCone = new Geom_ConicalSurface(THE_AX3, 0.4, 1.5);
  const Standard_Real anApex = -1.5 / std::sin(0.4);
  const quorvane::handle<Geom_RectangularTrimmedSurface> aNappe =
    new Geom_RectangularTrimmedSurface(aCone, anApex, 5.0, false);
  const Geom_OffsetSurface aNappeOffset(aNappe, 0.5);
  const quorvane::handle<Geom_Surface> anElem = aNappeOffset.Surface();
  ASSERT_FALSE(anElem.IsNull());
  for (Standard_Integer i = 0; i <= 1; ++i)
    for (Standard_Integer j = 0; i + j <= 1; ++j)
      EXPECT_TRUE(near(GeomTest::partial(*anElem, 1.0, anApex, i, j), GeomTest::partial(aNappeOffset, 1.0, anApex, i, j),
                       1e-9));
  EXPECT_THROW(Geom_OffsetSurface(aCone, 0.5).Value(1.0, anApex), Geom_UndefinedValue);
  // A folded surface (an extrusion along the tangent of its curve) has none either.
  const Geom_OffsetSurface aFold(new Geom_SurfaceOfLinearExtrusion(new Geom_Line(gp::OX()), gp_Dir(1, 0, 0)), 1.0);
  EXPECT_THROW(aFold.Value(0.0, 0.0), Geom_UndefinedValue);
  EXPECT_TRUE(std::isnan(anOffset.Value(THE_NAN, 0.5).X()));
}

TEST(Geom_Derived, OffsetSurfaceRules)
{
  const quorvane::handle<Geom_Surface> aC0 = new Geom_SurfaceOfLinearExtrusion(new C0Line(), gp_Dir(0, 1, 0));
  try
  {
    Geom_OffsetSurface(aC0, 1.0);
    ADD_FAILURE() << "C0 basis accepted";
  }
  catch (const Standard_ConstructionError& theErr)
  {
    EXPECT_STREQ("Geom_OffsetSurface: basis surface is only C0", theErr.GetMessageString());
  }
  const Geom_OffsetSurface aSkipped(aC0, 1.0, Standard_True);
  EXPECT_EQ(GeomAbs_C0, aSkipped.Continuity());
  EXPECT_TRUE(near(gp_XYZ(2, 3, 1), aSkipped.Value(2, 3).XYZ(), 1e-15));
  EXPECT_THROW(Geom_OffsetSurface(nullptr, 1.0), Standard_NullObject);

  // Offsets of offsets merge.
  const quorvane::handle<Geom_OffsetSurface> anInner =
    new Geom_OffsetSurface(new Geom_CylindricalSurface(THE_AX3, 2.0), 0.5);
  const Geom_OffsetSurface aMerged(anInner, 0.25);
  EXPECT_TRUE(aMerged.BasisSurface()->IsInstance(QRV_TYPE(Geom_CylindricalSurface)));
  EXPECT_DOUBLE_EQ(0.75, aMerged.Offset());
  EXPECT_EQ(GeomAbs_CN, aMerged.Continuity());
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aMerged.Bounds(aU1, aU2, aV1, aV2);
  EXPECT_EQ(THE_2PI, aU2);
  EXPECT_TRUE(aMerged.IsUPeriodic());

  // Reversals and transformations keep the points.
  const quorvane::handle<Geom_Surface> aTorusOffset = new Geom_OffsetSurface(new Geom_ToroidalSurface(THE_AX3, 5.0, 1.0), 0.5);
  const quorvane::handle<Geom_Surface> anExtrOffset = new Geom_OffsetSurface(
    new Geom_SurfaceOfLinearExtrusion(new Geom_Ellipse(THE_AX2, 3.0, 1.0), gp_Dir(1, 1, 1)), -0.5);
  for (const auto& aT : GeomTest::transformations())
  {
    GeomTest::checkSurfaceTransforms(aTorusOffset, aT.second, { { 0.5, 1.0 }, { 4.0, 5.0 } }, "torus offset, " + aT.first);
    GeomTest::checkSurfaceTransforms(anExtrOffset, aT.second, { { 0.5, 1.0 }, { 4.0, -2.0 } },
                                     "extrusion offset, " + aT.first);
  }
  const quorvane::handle<Geom_OffsetSurface> aReversed =
    quorvane::handle<Geom_OffsetSurface>::DownCast(aTorusOffset->UReversed());
  EXPECT_DOUBLE_EQ(-0.5, aReversed->Offset());
}

TEST(Geom_Derived, OffsetSurfaceIsoCurvesOfSweptBases)
{
  const quorvane::handle<Geom_Curve> anEllipse = new Geom_Ellipse(THE_AX2, 3.0, 1.0);
  const Geom_OffsetSurface anExtrusion(new Geom_SurfaceOfLinearExtrusion(anEllipse, gp_Dir(1, 1, 1)), 0.5);
  const Geom_OffsetSurface aRevolution(
    new Geom_SurfaceOfRevolution(new Geom_Circle(gp_Ax2(gp_Pnt(4, 0, 2), gp_Dir(0, 1, 0)), 1.0), gp::OZ()), -0.3);
  const Geom_OffsetSurface aTrimmedExtrusion(
    new Geom_RectangularTrimmedSurface(new Geom_SurfaceOfLinearExtrusion(anEllipse, gp_Dir(0, 0, 1)), 1.0, 2.0, -1.0, 3.0),
    0.5);
  EXPECT_TRUE(anExtrusion.UIso(1.0)->IsInstance(QRV_TYPE(Geom_Line)));
  EXPECT_TRUE(anExtrusion.VIso(1.0)->IsInstance(QRV_TYPE(Geom_OffsetCurve)));
  EXPECT_TRUE(aRevolution.VIso(1.0)->IsInstance(QRV_TYPE(Geom_Circle)));
  for (const Standard_Real aU : { 0.3, 1.5 })
    for (const Standard_Real aV : { -1.0, 2.0 })
    {
      EXPECT_TRUE(near(anExtrusion.Value(aU, aV).XYZ(), anExtrusion.UIso(aU)->Value(aV).XYZ(), 1e-13));
      EXPECT_TRUE(near(anExtrusion.Value(aU, aV).XYZ(), anExtrusion.VIso(aV)->Value(aU).XYZ(), 1e-13));
      EXPECT_TRUE(near(aRevolution.Value(aU, aV).XYZ(), aRevolution.VIso(aV)->Value(aU).XYZ(), 1e-13));
      EXPECT_TRUE(near(aTrimmedExtrusion.Value(aU, aV).XYZ(), aTrimmedExtrusion.VIso(aV)->Value(aU).XYZ(), 1e-13));
    }
  // Isos of a trimmed basis are trimmed alike.
  const quorvane::handle<Geom_Curve> anIso = aTrimmedExtrusion.UIso(1.5);
  EXPECT_DOUBLE_EQ(-1.0, anIso->FirstParameter());
  EXPECT_DOUBLE_EQ(3.0, anIso->LastParameter());
  EXPECT_DOUBLE_EQ(2.0, aTrimmedExtrusion.VIso(0.0)->LastParameter());
}

TEST(Geom_Derived, RunTimeTypeNamesAndParents)
{
  const std::vector<std::pair<quorvane::handle<Standard_Type>, const char*>> aTypes = {
    { QRV_TYPE(Geom_Geometry), "Standard_Transient" },
    { QRV_TYPE(Geom_Point), "Geom_Geometry" },
    { QRV_TYPE(Geom_CartesianPoint), "Geom_Point" },
    { QRV_TYPE(Geom_Curve), "Geom_Geometry" },
    { QRV_TYPE(Geom_Line), "Geom_Curve" },
    { QRV_TYPE(Geom_Conic), "Geom_Curve" },
    { QRV_TYPE(Geom_Circle), "Geom_Conic" },
    { QRV_TYPE(Geom_Ellipse), "Geom_Conic" },
    { QRV_TYPE(Geom_Hyperbola), "Geom_Conic" },
    { QRV_TYPE(Geom_Parabola), "Geom_Conic" },
    { QRV_TYPE(Geom_BoundedCurve), "Geom_Curve" },
    { QRV_TYPE(Geom_BezierCurve), "Geom_BoundedCurve" },
    { QRV_TYPE(Geom_BSplineCurve), "Geom_BoundedCurve" },
    { QRV_TYPE(Geom_TrimmedCurve), "Geom_BoundedCurve" },
    { QRV_TYPE(Geom_OffsetCurve), "Geom_Curve" },
    { QRV_TYPE(Geom_Surface), "Geom_Geometry" },
    { QRV_TYPE(Geom_ElementarySurface), "Geom_Surface" },
    { QRV_TYPE(Geom_Plane), "Geom_ElementarySurface" },
    { QRV_TYPE(Geom_CylindricalSurface), "Geom_ElementarySurface" },
    { QRV_TYPE(Geom_ConicalSurface), "Geom_ElementarySurface" },
    { QRV_TYPE(Geom_SphericalSurface), "Geom_ElementarySurface" },
    { QRV_TYPE(Geom_ToroidalSurface), "Geom_ElementarySurface" },
    { QRV_TYPE(Geom_SweptSurface), "Geom_Surface" },
    { QRV_TYPE(Geom_SurfaceOfLinearExtrusion), "Geom_SweptSurface" },
    { QRV_TYPE(Geom_SurfaceOfRevolution), "Geom_SweptSurface" },
    { QRV_TYPE(Geom_BoundedSurface), "Geom_Surface" },
    { QRV_TYPE(Geom_BezierSurface), "Geom_BoundedSurface" },
    { QRV_TYPE(Geom_BSplineSurface), "Geom_BoundedSurface" },
    { QRV_TYPE(Geom_RectangularTrimmedSurface), "Geom_BoundedSurface" },
    { QRV_TYPE(Geom_OffsetSurface), "Geom_Surface" },
    { QRV_TYPE(Geom_Transformation), "Standard_Transient" },
    { QRV_TYPE(Geom_UndefinedValue), "Standard_DomainError" },
    { QRV_TYPE(Geom_UndefinedDerivative), "Standard_DomainError" },
    { QRV_TYPE(Geom2d_Geometry), "Standard_Transient" },
    { QRV_TYPE(Geom2d_Point), "Geom2d_Geometry" },
    { QRV_TYPE(Geom2d_CartesianPoint), "Geom2d_Point" },
    { QRV_TYPE(Geom2d_Curve), "Geom2d_Geometry" },
    { QRV_TYPE(Geom2d_Line), "Geom2d_Curve" },
    { QRV_TYPE(Geom2d_Conic), "Geom2d_Curve" },
    { QRV_TYPE(Geom2d_Circle), "Geom2d_Conic" },
    { QRV_TYPE(Geom2d_Ellipse), "Geom2d_Conic" },
    { QRV_TYPE(Geom2d_Hyperbola), "Geom2d_Conic" },
    { QRV_TYPE(Geom2d_Parabola), "Geom2d_Conic" },
    { QRV_TYPE(Geom2d_BoundedCurve), "Geom2d_Curve" },
    { QRV_TYPE(Geom2d_BezierCurve), "Geom2d_BoundedCurve" },
    { QRV_TYPE(Geom2d_BSplineCurve), "Geom2d_BoundedCurve" },
    { QRV_TYPE(Geom2d_TrimmedCurve), "Geom2d_BoundedCurve" },
    { QRV_TYPE(Geom2d_OffsetCurve), "Geom2d_Curve" },
    { QRV_TYPE(Geom2d_Transformation), "Standard_Transient" },
  };
  for (const auto& aType : aTypes)
  {
    ASSERT_FALSE(aType.first->Parent().IsNull()) << aType.first->Name();
    EXPECT_STREQ(aType.second, aType.first->Parent()->Name()) << aType.first->Name();
  }
  // Names are the class names, the keys of the exchange tables.
  EXPECT_STREQ("Geom_RectangularTrimmedSurface", QRV_TYPE(Geom_RectangularTrimmedSurface)->Name());
  EXPECT_STREQ("Geom2d_OffsetCurve", QRV_TYPE(Geom2d_OffsetCurve)->Name());
  const quorvane::handle<Geom_Geometry> aCircle = circle();
  EXPECT_STREQ("Geom_Circle", aCircle->DynamicType()->Name());
  EXPECT_TRUE(aCircle->IsKind("Geom_Conic"));
  EXPECT_FALSE(aCircle->IsKind(QRV_TYPE(Geom_BoundedCurve)));
}

TEST(Geom_Derived, OffsetSurfaceIsoCurvesWithoutAnExactForm)
{
  // Offsets with no elementary form whose isos are no simpler curve: the
  // meridian of an offset revolution, isos of a torus offset across its
  // self-intersection. They are cubic B-splines through the iso's points.
  const Geom_OffsetSurface aRevolution(
    new Geom_SurfaceOfRevolution(new Geom_Ellipse(gp_Ax2(gp_Pnt(5, 0, 2), gp_Dir(0, 1, 0)), 2.0, 1.0), gp::OZ()), 0.4);
  const Geom_OffsetSurface aTorus(
    new Geom_RectangularTrimmedSurface(new Geom_ToroidalSurface(THE_AX3, 1.0, 2.0), 0.0, THE_2PI, 0.2, 2.5), 0.3);
  // Over an unbounded range there is no such form.
  const Geom_OffsetSurface aSpun(new Geom_SurfaceOfRevolution(new Geom_Line(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 1)), gp::OZ()),
                                 0.5);
  EXPECT_THROW(aSpun.UIso(1.0), Standard_DomainError);
  EXPECT_TRUE(aSpun.VIso(1.0)->IsInstance(QRV_TYPE(Geom_Circle)));
  struct Case
  {
    const char* Name;
    const Geom_OffsetSurface* Surface;
    Standard_Boolean IsU;
    Standard_Real Fixed;
  };
  const std::vector<Case> aCases = {
    { "meridian of a revolution", &aRevolution, Standard_True, 1.0 },
    { "u iso of a torus", &aTorus, Standard_True, 4.0 },
    { "v iso of a torus", &aTorus, Standard_False, 1.0 },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<Geom_Curve> anIso;
    try
    {
      anIso = aCase.IsU ? aCase.Surface->UIso(aCase.Fixed) : aCase.Surface->VIso(aCase.Fixed);
    }
    catch (const Standard_NotImplemented&)
    {
      GTEST_SKIP() << "B-spline curves are not built in this tree";
    }
    ASSERT_TRUE(anIso->IsKind(QRV_TYPE(Geom_BSplineCurve)));
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aCase.Surface->Bounds(aU1, aU2, aV1, aV2);
    const Standard_Real aFirst = aCase.IsU ? aV1 : aU1, aLast = aCase.IsU ? aV2 : aU2;
    EXPECT_DOUBLE_EQ(aFirst, anIso->FirstParameter());
    EXPECT_DOUBLE_EQ(aLast, anIso->LastParameter());
    EXPECT_TRUE(anIso->IsCN(1));
    Standard_Real aMaxError = 0.0;
    for (Standard_Integer i = 0; i <= 200; ++i)
    {
      const Standard_Real aT = aFirst + (aLast - aFirst) * i / 200.0;
      const gp_Pnt aP = aCase.IsU ? aCase.Surface->Value(aCase.Fixed, aT) : aCase.Surface->Value(aT, aCase.Fixed);
      aMaxError = std::max(aMaxError, aP.Distance(anIso->Value(aT)));
    }
    EXPECT_LE(aMaxError, Precision::Confusion());
  }
}
