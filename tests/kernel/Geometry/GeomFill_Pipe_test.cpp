// Pipes against closed forms: a circle carried without turning along a
// line is a cylinder (exactly) and along an arc a moved circle (within the
// tolerance); tubes along a line, a circle and a helix keep their radius
// in the plane normal to the path; the Frenet and the corrected Frenet
// trihedrons along a helix carry the section in their closed-form frames;
// a section guided by a helix about a line sweeps the helicoid; a rolling
// ball between a circle on a plane and a circle on a cylinder is the
// fillet's torus; bad paths, contacts, radii and frames are not done.
#include <GeomFill_Pipe.hxx>

#include <GeomConvert.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  quorvane::handle<Geom_Curve> circle(const gp_Pnt& theCentre, const gp_Dir& theAxis, const double theRadius,
                                      const double theFirst, const double theLast)
  {
    return new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(theCentre, theAxis), theRadius), theFirst, theLast);
  }

  //! The helix of radius a and rise b per radian about z, over [0, last].
  class Helix : public Geom_Curve
  {
  public:
    Helix(const double theA, const double theB, const double theLast) : a(theA), b(theB), myLast(theLast) {}

    gp_Pnt At(const double t) const { return gp_Pnt(a * std::cos(t), a * std::sin(t), b * t); }
    gp_Vec T(const double t) const { return gp_Vec(-a * std::sin(t), a * std::cos(t), b) / std::hypot(a, b); }
    gp_Vec N(const double t) const { return gp_Vec(-std::cos(t), -std::sin(t), 0.0); }
    gp_Vec B(const double t) const { return T(t).Crossed(N(t)); }

    void Reverse() override {}
    Standard_Real ReversedParameter(const Standard_Real theU) const override { return myLast - theU; }
    Standard_Real FirstParameter() const override { return 0.0; }
    Standard_Real LastParameter() const override { return myLast; }
    Standard_Boolean IsClosed() const override { return Standard_False; }
    Standard_Boolean IsPeriodic() const override { return Standard_False; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
    Standard_Boolean IsCN(const Standard_Integer) const override { return Standard_True; }
    void D0(const Standard_Real t, gp_Pnt& theP) const override { theP = At(t); }
    void D1(const Standard_Real t, gp_Pnt& theP, gp_Vec& theV1) const override
    {
      theP = At(t);
      theV1 = DN(t, 1);
    }
    void D2(const Standard_Real t, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override
    {
      D1(t, theP, theV1);
      theV2 = DN(t, 2);
    }
    void D3(const Standard_Real t, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override
    {
      D2(t, theP, theV1, theV2);
      theV3 = DN(t, 3);
    }
    gp_Vec DN(const Standard_Real t, const Standard_Integer n) const override
    {
      // The n-th derivative of (cos, sin) is the pair turned by n quarters.
      const double c = std::cos(t + n * M_PI / 2.0), s = std::sin(t + n * M_PI / 2.0);
      return gp_Vec(a * c, a * s, n == 1 ? b : 0.0);
    }
    void Transform(const gp_Trsf&) override {}
    quorvane::handle<Geom_Geometry> Copy() const override { return new Helix(a, b, myLast); }

    const double a, b;

  private:
    const double myLast;
  };

  //! Largest value of theOff over a grid of the surface's bounds.
  template <typename Off> double worst(const quorvane::handle<Geom_Surface>& theS, Off theOff, const int theNb = 100)
  {
    double aU1, aU2, aV1, aV2;
    theS->Bounds(aU1, aU2, aV1, aV2);
    double aWorst = 0.0;
    for (int i = 0; i <= theNb; ++i)
      for (int j = 0; j <= theNb; ++j)
      {
        const double u = aU1 + (aU2 - aU1) * i / theNb, v = aV1 + (aV2 - aV1) * j / theNb;
        aWorst = std::max(aWorst, theOff(theS->Value(u, v), u, v));
      }
    return aWorst;
  }
}

TEST(GeomFillPipe, FixedCircleAlongALineIsTheCylinder)
{
  // The circle drawn at the line's parameter 2 (an unbounded line) and at
  // the first point of a segment from 2 to 9: V is the line's parameter.
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(1, 1, 2), gp_Dir(0, 0, 1)), 2.0);
  const quorvane::handle<Geom_Line> aLine = new Geom_Line(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1));
  for (const quorvane::handle<Geom_Curve>& aPath :
       {quorvane::handle<Geom_Curve>(aLine), quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(aLine, 2.0, 9.0))})
  {
    GeomFill_Pipe aPipe(aPath, aCircle, GeomFill_IsFixed);
    aPipe.Perform(true, false);
    ASSERT_TRUE(aPipe.IsDone());
    EXPECT_EQ(0.0, aPipe.ErrorOnSurf());
    const quorvane::handle<Geom_Surface>& aS = aPipe.Surface();
    for (const double v : {2.0, 5.0, 9.0})
      for (const double u : {0.0, 1.0, 4.0})
      {
        const gp_Pnt p = aS->Value(u, v);
        EXPECT_NEAR(v, p.Z(), 1e-12);
        EXPECT_NEAR(2.0, std::hypot(p.X() - 1, p.Y() - 1), 1e-12);
        EXPECT_LT(p.Distance(aCircle->Value(u).Translated(gp_Vec(0, 0, v - 2.0))), 1e-12);
      }
  }
}

TEST(GeomFillPipe, FixedCircleAlongAnArcIsTheCircleMoved)
{
  const quorvane::handle<Geom_Curve> aPath = circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 20.0, 0.0, 2.0);
  const quorvane::handle<Geom_Curve> aSection = new Geom_Circle(gp_Ax2(gp_Pnt(20, 0, 0), gp_Dir(0, 1, 0)), 3.0);
  GeomFill_Pipe aPipe(aPath, aSection, GeomFill_IsFixed);
  aPipe.Perform(1e-7, false, GeomAbs_C1, 11, 50);
  ASSERT_TRUE(aPipe.IsDone());
  const quorvane::handle<Geom_Surface>& aS = aPipe.Surface();
  // Moved back by the path's displacement, every point lies on the section
  // circle (centre (20, 0, 0), radius 3, in the plane y = 0).
  EXPECT_LE(worst(aS, [&](const gp_Pnt& p, double, double v) {
              const gp_Pnt q = p.Translated(gp_Vec(aPath->Value(v), aPath->Value(0.0)));
              return std::abs(std::hypot(q.X() - 20.0, q.Z()) - 3.0) + std::abs(q.Y());
            }),
            1e-7);
}

TEST(GeomFillPipe, RollingBallBetweenPlateAndCylinderIsTheTorus)
{
  // A cylinder of radius 10 about z standing on z = 0, a fillet of radius
  // 3: the ball's centre runs on the circle of radius 13 at height 3, and
  // touches the plate on the circle of radius 13 at z = 0 and the cylinder
  // on the circle of radius 10 at z = 3.
  const double a = 10.0, r = 3.0;
  for (const double aSpan : {M_PI / 2.0, 2.0 * M_PI})
  {
    SCOPED_TRACE(aSpan);
    const quorvane::handle<Geom_Curve> aSpine = circle(gp_Pnt(0, 0, r), gp_Dir(0, 0, 1), a + r, 0.0, aSpan);
    const quorvane::handle<Geom_Curve> aOnPlate = circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), a + r, 0.0, aSpan);
    const quorvane::handle<Geom_Curve> aOnCylinder = circle(gp_Pnt(0, 0, r), gp_Dir(0, 0, 1), a, 0.0, aSpan);
    GeomFill_Pipe aPipe(aSpine, aOnPlate, aOnCylinder, r);
    aPipe.Perform(1e-7, false, GeomAbs_C1, 14, 1000);
    ASSERT_TRUE(aPipe.IsDone());
    const quorvane::handle<Geom_Surface>& aS = aPipe.Surface();
    ASSERT_TRUE(aS->IsKind(Geom_BSplineSurface::get_type_descriptor()));
    // On the torus, in the quarter facing the corner, at the spine's angle.
    EXPECT_LE(worst(aS,
                    [&](const gp_Pnt& p, double, double v) {
                      const double aRho = std::hypot(p.X(), p.Y());
                      const double anOff = std::abs(std::hypot(aRho - (a + r), p.Z() - r) - r);
                      const double aTurn = std::abs(std::remainder(std::atan2(p.Y(), p.X()) - v, 2.0 * M_PI));
                      const double aSide = std::max(0.0, aRho - (a + r)) + std::max(0.0, p.Z() - r);
                      return anOff + aRho * aTurn + aSide;
                    }),
              1e-5);
    // U runs from the first contact to the second.
    for (const double v : {0.0, 0.3 * aSpan, aSpan})
    {
      double aU1, aU2, aV1, aV2;
      aS->Bounds(aU1, aU2, aV1, aV2);
      EXPECT_LT(aS->Value(aU1, v).Distance(aOnPlate->Value(v)), 1e-7);
      EXPECT_LT(aS->Value(aU2, v).Distance(aOnCylinder->Value(v)), 1e-7);
    }
  }
}

TEST(GeomFillPipe, TubesKeepTheirRadiusAcrossThePath)
{
  // A line, a circle (the torus) and a helix, the helix as a B-spline.
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Path;
  } THE_ROWS[] = {
      {"line: the cylinder", new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), -4.0, 6.0)},
      {"circle: the torus", new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 13.0)},
      {"helix", new Helix(8.0, 2.0, 4.0 * M_PI)},
  };
  const double r = 3.0;
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    GeomFill_Pipe aPipe(aRow.Path, r);
    aPipe.Perform(1e-7, false, GeomAbs_C1, 14, 1000);
    ASSERT_TRUE(aPipe.IsDone());
    // V is the path's parameter: each point is r from the path point of
    // its V, in the plane normal to the path there (10,000 samples).
    EXPECT_LE(worst(aPipe.Surface(),
                    [&](const gp_Pnt& p, double, double v) {
                      gp_Pnt c;
                      gp_Vec d;
                      aRow.Path->D1(v, c, d);
                      const gp_Vec cp(c, p);
                      return std::abs(cp.Magnitude() - r) + std::abs(cp.Dot(d.Normalized()));
                    }),
              1e-7);
  }
}

TEST(GeomFillPipe, TurningTrihedronsAlongAHelixCarryTheSectionInTheirFrames)
{
  // A segment in the normal plane at the helix's start, from 1 to 2 along
  // the principal normal. With the Frenet trihedron it stays along the
  // normal; with the corrected one it turns against the torsion, by
  // -tau s from the normal towards the binormal (s the arc length).
  const quorvane::handle<Helix> aPath = new Helix(8.0, 2.0, 3.0 * M_PI);
  const Helix& aHelix = *aPath;
  const gp_Pnt aStart = aHelix.At(0.0);
  const quorvane::handle<Geom_Curve> aSection =
    new Geom_TrimmedCurve(new Geom_Line(aStart.Translated(aHelix.N(0.0)), gp_Dir(aHelix.N(0.0))), 0.0, 1.0);
  const double aSpeed = std::hypot(aHelix.a, aHelix.b), aTorsion = aHelix.b / (aSpeed * aSpeed);
  for (const GeomFill_Trihedron anOption : {GeomFill_IsFrenet, GeomFill_IsCorrectedFrenet})
  {
    SCOPED_TRACE(anOption);
    GeomFill_Pipe aPipe(aPath, aSection, anOption);
    aPipe.Perform(1e-7, false, GeomAbs_C1, 14, 1000);
    ASSERT_TRUE(aPipe.IsDone());
    EXPECT_LE(worst(aPipe.Surface(),
                    [&](const gp_Pnt& p, double u, double v) {
                      const double anAngle = anOption == GeomFill_IsFrenet ? 0.0 : -aTorsion * aSpeed * v;
                      const gp_Vec aDir = aHelix.N(v) * std::cos(anAngle) + aHelix.B(v) * std::sin(anAngle);
                      return p.Distance(aHelix.At(v).Translated(aDir * (1.0 + u)));
                    },
                    31),
              1e-6);
  }
}

TEST(GeomFillPipe, GuidedSectionSweepsTheHelicoid)
{
  // The z axis from 0 to 10 guided by a helix of radius 5 turning 0.3 rad
  // per mm about it: a segment from x = 1 to x = 5 sweeps the helicoid,
  // the guide's crossing and its point by arc length being the same.
  const double w = 0.3;
  const quorvane::handle<Geom_Curve> aGuideCurve = new Helix(5.0, 1.0 / w, 10.0 * w);
  const quorvane::handle<Geom_Curve> aPath = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(), gp_Dir(0, 0, 1)), 0.0, 10.0);
  const quorvane::handle<Geom_Curve> aSection =
    new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)), 0.0, 4.0);
  for (const bool isByArcLength : {false, true})
  {
    SCOPED_TRACE(isByArcLength);
    GeomFill_Pipe aPipe(aPath, new GeomAdaptor_HCurve(aGuideCurve), aSection, isByArcLength, false);
    aPipe.Perform(1e-7, false, GeomAbs_C1, 14, 1000);
    ASSERT_TRUE(aPipe.IsDone());
    EXPECT_LE(worst(aPipe.Surface(),
                    [&](const gp_Pnt& p, double u, double v) {
                      return p.Distance(gp_Pnt((1.0 + u) * std::cos(w * v), (1.0 + u) * std::sin(w * v), v));
                    },
                    31),
              1e-6);
  }
  GeomFill_Pipe aRotated(aPath, new GeomAdaptor_HCurve(aGuideCurve), aSection, false, true);
  aRotated.Perform(true, false);
  EXPECT_FALSE(aRotated.IsDone());
}

TEST(GeomFillPipe, PipesThatCannotBeMadeAreNotDone)
{
  const quorvane::handle<Geom_Curve> aSpine = circle(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1), 13.0, 0.0, 1.0);
  const quorvane::handle<Geom_Curve> aC1 = circle(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 13.0, 0.0, 1.0);
  const quorvane::handle<Geom_Curve> aC2 = circle(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1), 10.0, 0.0, 1.0);
  // Contacts on opposite sides of the centre, and contacts at the centre.
  const quorvane::handle<Geom_Curve> aOpposite = circle(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1), 16.0, 0.0, 1.0);
  TColgp_Array1OfPnt aPoles(1, 2);
  aPoles.Init(gp_Pnt(5, 5, 5));
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0, aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(2);
  const quorvane::handle<Geom_Curve> aPoint = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0));
  aPoles(2) = gp_Pnt(5, 9, 5);
  const quorvane::handle<Geom_Curve> aStraight = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  struct Case
  {
    const char* Name;
    GeomFill_Pipe Pipe;
  };
  Case aCases[] = {
      {"radius 0", GeomFill_Pipe(aSpine, aC1, aC2, 0.0)},
      {"negative radius", GeomFill_Pipe(aSpine, aC1, aC2, -3.0)},
      {"radius not a number", GeomFill_Pipe(aSpine, aC1, aC2, NAN)},
      {"no path", GeomFill_Pipe(nullptr, aC1, aC2, 3.0)},
      {"no contact curve", GeomFill_Pipe(aSpine, aC1, nullptr, 3.0)},
      {"contacts on one line through the centre", GeomFill_Pipe(aSpine, aC2, aOpposite, 3.0)},
      {"contacts at the centre", GeomFill_Pipe(aSpine, aSpine, aC2, 3.0)},
      {"unbounded path", GeomFill_Pipe(aLine, aC1, aC2, 3.0)},
      {"path standing on a point", GeomFill_Pipe(aPoint, aC1, aC2, 3.0)},
      {"Frenet trihedron along a straight B-spline", GeomFill_Pipe(aStraight, aC1, GeomFill_IsFrenet)},
      {"tube of radius 0", GeomFill_Pipe(aSpine, 0.0)},
      {"tube of negative radius", GeomFill_Pipe(aSpine, -1.0)},
      {"tube of a radius not a number", GeomFill_Pipe(aSpine, NAN)},
      {"tube along a path standing on a point", GeomFill_Pipe(aPoint, 1.0)},
      {"tube along an unbounded path", GeomFill_Pipe(aLine, 1.0)},
      {"guided section without guide", GeomFill_Pipe(aSpine, quorvane::handle<Adaptor3d_HCurve>(), aC1, false, false)},
      {"unbounded section", GeomFill_Pipe(aSpine, aLine, GeomFill_IsFixed)},
      {"fixed section along a path standing on a point", GeomFill_Pipe(aPoint, aC1, GeomFill_IsFixed)},
  };
  for (Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    c.Pipe.Perform(1e-7, false, GeomAbs_C1, 14, 1000);
    EXPECT_FALSE(c.Pipe.IsDone());
    EXPECT_TRUE(c.Pipe.Surface().IsNull());
  }
}
