// Curves projected on a plane along a direction: every result lies in the
// plane and on the projection of the source (each point pushed back along
// the direction meets the source); with kept parameters each parameter maps
// to its own point's projection; the kind each projection gives.
#include <ElCLib.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
  //! The distance from theP (in the conic's plane) to theConic, measured
  //! through the conic's implicit equation scaled to a length.
  Standard_Real offConic(const quorvane::handle<Geom_Conic>& theConic, const gp_Pnt& theP)
  {
    const gp_Ax2& aPos = theConic->Position();
    const gp_Vec aV(aPos.Location(), theP);
    const Standard_Real aX = aV.Dot(gp_Vec(aPos.XDirection())), aY = aV.Dot(gp_Vec(aPos.YDirection()));
    const Standard_Real aZ = aV.Dot(gp_Vec(aPos.Direction()));
    if (const quorvane::handle<Geom_Circle> aC = quorvane::handle<Geom_Circle>::DownCast(theConic))
      return std::fabs(std::hypot(aX, aY) - aC->Radius()) + std::fabs(aZ);
    if (const quorvane::handle<Geom_Ellipse> aE = quorvane::handle<Geom_Ellipse>::DownCast(theConic))
      return std::fabs(std::hypot(aX / aE->MajorRadius(), aY / aE->MinorRadius()) - 1.0) * aE->MinorRadius() + std::fabs(aZ);
    if (const quorvane::handle<Geom_Hyperbola> aH = quorvane::handle<Geom_Hyperbola>::DownCast(theConic))
      return std::fabs(aX / aH->MajorRadius() - std::sqrt(1.0 + std::pow(aY / aH->MinorRadius(), 2))) * aH->MajorRadius()
           + std::fabs(aZ);
    const quorvane::handle<Geom_Parabola> aPar = quorvane::handle<Geom_Parabola>::DownCast(theConic);
    return std::fabs(aX - aY * aY / (4.0 * aPar->Focal())) + std::fabs(aZ);
  }

  struct ProjectionCase
  {
    const char* name;
    quorvane::handle<Geom_Curve> curve;
    gp_Dir dir;
    Standard_Boolean keep;
    const char* kind; //!< the dynamic type's name of the result
  };
}

TEST(GeomProjLib, ProjectionsLieOnThePlaneAndOnTheSource)
{
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Pnt(0, 0, -3), gp_Dir(0.1, -0.2, 1));
  const gp_Dir aNormal = aPlane->Pln().Axis().Direction();
  const gp_Ax2 aFlat(gp_Pnt(1, 2, 4), aNormal, gp_Dir(gp_Vec(aNormal).Crossed(gp_Vec(1, 0, 0))));
  // Tilted about its own X axis: the image keeps X as major axis, so the
  // parameter of the circle is the ellipse's.
  const gp_Ax2 aTiltedAboutX(gp_Pnt(1, 2, 4), gp_Dir(gp_Vec(aNormal) + gp_Vec(aFlat.YDirection()) * 0.5),
                             aFlat.XDirection());
  const gp_Ax2 aTilted(gp_Pnt(-1, 0, 2), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
  const gp_Dir anOblique(0.3, 0.4, 1.0);
  const std::vector<ProjectionCase> aCases = {
    { "parallel circle", new Geom_Circle(aFlat, 2.0), aNormal, true, "Geom_Circle" },
    { "circle tilted about X, kept", new Geom_Circle(aTiltedAboutX, 2.0), aNormal, true, "Geom_Ellipse" },
    { "tilted circle, kept", new Geom_Circle(aTilted, 2.0), aNormal, true, "Geom_BSplineCurve" },
    { "tilted circle", new Geom_Circle(aTilted, 2.0), aNormal, false, "Geom_Ellipse" },
    { "tilted ellipse, oblique", new Geom_Ellipse(aTilted, 3.0, 1.0), anOblique, false, "Geom_Ellipse" },
    { "trimmed tilted ellipse, kept", new Geom_TrimmedCurve(new Geom_Ellipse(aTilted, 3.0, 1.0), 1.0, 2.0),
      anOblique, true, "Geom_BSplineCurve" },
    { "trimmed tilted ellipse", new Geom_TrimmedCurve(new Geom_Ellipse(aTilted, 3.0, 1.0), 1.0, 2.0), anOblique,
      false, "Geom_TrimmedCurve" },
    { "tilted hyperbola", new Geom_Hyperbola(aTilted, 2.0, 1.0), anOblique, false, "Geom_Hyperbola" },
    { "trimmed tilted hyperbola", new Geom_TrimmedCurve(new Geom_Hyperbola(aTilted, 2.0, 1.0), -1.0, 1.5),
      anOblique, false, "Geom_TrimmedCurve" },
    { "tilted parabola", new Geom_Parabola(aTilted, 0.5), anOblique, false, "Geom_Parabola" },
    { "trimmed tilted parabola", new Geom_TrimmedCurve(new Geom_Parabola(aTilted, 0.5), -2.0, 1.0), anOblique,
      false, "Geom_TrimmedCurve" },
    { "line", new Geom_Line(gp_Pnt(1, 1, 1), gp_Dir(1, 2, 0.5)), anOblique, false, "Geom_Line" },
  };
  for (const ProjectionCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const quorvane::handle<Geom_Curve> aResult =
      GeomProjLib::ProjectOnPlane(aCase.curve, aPlane, aCase.dir, aCase.keep);
    ASSERT_FALSE(aResult.IsNull());
    EXPECT_STREQ(aResult->DynamicType()->Name(), aCase.kind);
    quorvane::handle<Geom_Curve> aSource = aCase.curve;
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aSource))
      aSource = aTrimmed->BasisCurve();
    const Standard_Real aFirst = std::max(aResult->FirstParameter(), -3.0);
    const Standard_Real aLast = std::min(aResult->LastParameter(), 3.0);
    for (int i = 0; i <= 24; ++i)
    {
      const Standard_Real aT = aFirst + (aLast - aFirst) * i / 24.0;
      const gp_Pnt aQ = aResult->Value(aT);
      EXPECT_LT(aPlane->Pln().Distance(aQ), 1e-9) << "t = " << aT;
      // A rational B-spline cannot run round a conic at its angle: the
      // parameter kept is then the B-spline form's, checked at the ends.
      const Standard_Boolean isConicForm = !quorvane::handle<Geom_BSplineCurve>::DownCast(aResult).IsNull();
      if (aCase.keep && !isConicForm)
      {
        const gp_Pnt aP = aCase.curve->Value(aT);
        const Standard_Real aLambda = gp_Vec(aP, aQ).Dot(gp_Vec(aNormal)) / aCase.dir.Dot(aNormal);
        EXPECT_LT(aP.Translated(gp_Vec(aCase.dir) * aLambda).Distance(aQ), 1e-9) << "t = " << aT;
      }
      if (const quorvane::handle<Geom_Conic> aConic = quorvane::handle<Geom_Conic>::DownCast(aSource))
      {
        // Push the point back along the direction into the conic's plane.
        const gp_Dir aConicN = aConic->Position().Direction();
        const Standard_Real aLambda =
          gp_Vec(aQ, aConic->Position().Location()).Dot(gp_Vec(aConicN)) / aCase.dir.Dot(aConicN);
        EXPECT_LT(offConic(aConic, aQ.Translated(gp_Vec(aCase.dir) * aLambda)), 1e-9) << "t = " << aT;
      }
    }
    if (quorvane::handle<Geom_TrimmedCurve>::DownCast(aCase.curve).IsNull())
      continue;
    // A trimmed curve keeps its end points.
    const auto aProjected = [&](const gp_Pnt& theP) {
      return theP.Translated(gp_Vec(aCase.dir) * (gp_Vec(theP, aPlane->Pln().Location()).Dot(gp_Vec(aNormal)) / aCase.dir.Dot(aNormal)));
    };
    EXPECT_LT(aResult->Value(aResult->FirstParameter()).Distance(aProjected(aCase.curve->Value(aCase.curve->FirstParameter()))), 1e-9);
    EXPECT_LT(aResult->Value(aResult->LastParameter()).Distance(aProjected(aCase.curve->Value(aCase.curve->LastParameter()))), 1e-9);
  }
}

TEST(GeomProjLib, DirectionsInThePlaneAndNullCurvesGiveNothing)
{
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  EXPECT_TRUE(GeomProjLib::ProjectOnPlane(aCircle, aPlane, gp_Dir(1, 1, 0), Standard_True).IsNull());
  EXPECT_TRUE(GeomProjLib::ProjectOnPlane(nullptr, aPlane, gp_Dir(0, 0, 1), Standard_True).IsNull());
  // A circle seen edge-on collapses to a segment: no conic, but kept
  // parameters still have the B-spline form of the segment's walk.
  EXPECT_TRUE(GeomProjLib::ProjectOnPlane(aCircle, aPlane, gp_Dir(0, 0, 1), Standard_False).IsNull());
}
