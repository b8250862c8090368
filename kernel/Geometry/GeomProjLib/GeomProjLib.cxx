#include <GeomProjLib.hxx>

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>

namespace
{
  //! The projection along a direction onto a plane: an affine map.
  struct Projector
  {
    gp_XYZ Origin, Normal, Dir;
    Standard_Real DirDotNormal = 0.0;

    gp_XYZ Point(const gp_XYZ& theP) const
    {
      return theP - Dir * ((theP - Origin).Dot(Normal) / DirDotNormal);
    }
    gp_XYZ Vector(const gp_XYZ& theV) const { return theV - Dir * (theV.Dot(Normal) / DirDotNormal); }
  };

  //! Relative size below which an image vector counts as collapsed.
  constexpr Standard_Real THE_COLLAPSED = 1e-12;

  //! A curve of the same kind as the image of a conic, with the shift
  //! theShift such that the image at t is the result at t - theShift; null
  //! when the image is degenerate. theKeep asks for a shift of 0 (null otherwise).
  quorvane::handle<Geom_Curve> projectConic(const quorvane::handle<Geom_Conic>& theC, const Projector& theProj,
                                            const Standard_Boolean theKeep, Standard_Real& theShift)
  {
    theShift = 0.0;
    const gp_Ax2& aPos = theC->Position();
    const gp_XYZ aCentre = theProj.Point(aPos.Location().XYZ());
    const gp_XYZ aX = theProj.Vector(aPos.XDirection().XYZ());
    const gp_XYZ aY = theProj.Vector(aPos.YDirection().XYZ());
    const gp_XYZ aNormal = aX.Crossed(aY);
    if (aNormal.Modulus() <= THE_COLLAPSED)
      return nullptr;
    if (const quorvane::handle<Geom_Parabola> aParabola = quorvane::handle<Geom_Parabola>::DownCast(theC))
    {
      // Image C + t^2 A + t B: the axis runs along A, the vertex is where the
      // tangent is normal to it.
      const gp_XYZ anA = aX / (4.0 * aParabola->Focal());
      const Standard_Real aT = -aY.Dot(anA) / (2.0 * anA.SquareModulus());
      const gp_XYZ aPerp = aY + anA * (2.0 * aT);
      const Standard_Real aB = aPerp.Modulus();
      if (theKeep && (std::fabs(aT) > Precision::PConfusion() || std::fabs(aB - 1.0) > Precision::PConfusion()))
        return nullptr;
      // The canonical parameter s = b (t - t_v) runs at the image's speed along the axis.
      theShift = aT;
      const gp_Ax2 anAxes{ gp_Pnt(aCentre + anA * (aT * aT) + aY * aT), gp_Dir(aNormal), gp_Dir(anA) };
      return new Geom_Parabola(anAxes, aB * aB / (4.0 * anA.Modulus()));
    }
    Standard_Real aMajor = 0.0, aMinor = 0.0;
    if (const quorvane::handle<Geom_Ellipse> anEllipse = quorvane::handle<Geom_Ellipse>::DownCast(theC))
    {
      aMajor = anEllipse->MajorRadius();
      aMinor = anEllipse->MinorRadius();
    }
    else if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(theC))
      aMajor = aMinor = aCircle->Radius();
    else if (const quorvane::handle<Geom_Hyperbola> aHyperbola = quorvane::handle<Geom_Hyperbola>::DownCast(theC))
    {
      // Conjugate semi-diameters A, B: the principal ones are reached by
      // shifting the parameter by t0 with tanh(2 t0) = -2 A.B / (|A|^2 + |B|^2).
      const gp_XYZ anA = aX * aHyperbola->MajorRadius(), aB = aY * aHyperbola->MinorRadius();
      const Standard_Real aT0 = 0.5 * std::atanh(-2.0 * anA.Dot(aB) / (anA.SquareModulus() + aB.SquareModulus()));
      if (!std::isfinite(aT0) || (theKeep && std::fabs(aT0) > Precision::PConfusion()))
        return nullptr;
      const gp_XYZ aMaj = anA * std::cosh(aT0) + aB * std::sinh(aT0);
      const gp_XYZ aMin = anA * std::sinh(aT0) + aB * std::cosh(aT0);
      theShift = aT0;
      return new Geom_Hyperbola(gp_Ax2(gp_Pnt(aCentre), gp_Dir(aNormal), gp_Dir(aMaj)), aMaj.Modulus(),
                                aMin.Modulus());
    }
    else
      return nullptr;
    // Ellipse: principal semi-diameters at tan(2 t0) = 2 A.B / (|A|^2 - |B|^2).
    const gp_XYZ anA = aX * aMajor, aB = aY * aMinor;
    const Standard_Real aScale = anA.Modulus() + aB.Modulus();
    const Standard_Real aDot2 = 2.0 * anA.Dot(aB), aDiff = anA.SquareModulus() - aB.SquareModulus();
    // A circle's image that is a circle has no principal direction: keep A.
    const Standard_Real aRound = THE_COLLAPSED * aScale * aScale;
    const Standard_Real aT0 =
      std::fabs(aDot2) <= aRound && std::fabs(aDiff) <= aRound ? 0.0 : 0.5 * std::atan2(aDot2, aDiff);
    if (theKeep && std::fabs(aT0) * aScale > Precision::Confusion())
      return nullptr;
    const gp_XYZ aMaj = anA * std::cos(aT0) + aB * std::sin(aT0);
    const gp_XYZ aMin = aB * std::cos(aT0) - anA * std::sin(aT0);
    const Standard_Real aMajR = aMaj.Modulus(), aMinR = aMin.Modulus();
    if (aMinR <= THE_COLLAPSED * aScale)
      return nullptr;
    theShift = aT0;
    const gp_Ax2 anAxes{ gp_Pnt(aCentre), gp_Dir(aNormal), gp_Dir(aMaj) };
    if (aMajR - aMinR <= Precision::Confusion())
      return new Geom_Circle(anAxes, aMajR);
    return new Geom_Ellipse(anAxes, aMajR, aMinR);
  }

  quorvane::handle<Geom_Curve> projectPoles(const quorvane::handle<Geom_Curve>& theC, const Projector& theProj)
  {
    const auto aMapped = [&theProj](const TColgp_Array1OfPnt& thePoles) {
      TColgp_Array1OfPnt aPoles(thePoles.Lower(), thePoles.Upper());
      for (Standard_Integer i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
        aPoles(i) = gp_Pnt(theProj.Point(thePoles(i).XYZ()));
      return aPoles;
    };
    if (const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theC))
    {
      if (const TColStd_Array1OfReal* aWeights = aBSpline->Weights())
        return new Geom_BSplineCurve(aMapped(aBSpline->Poles()), *aWeights, aBSpline->Knots(),
                                     aBSpline->Multiplicities(), aBSpline->Degree(), aBSpline->IsPeriodic());
      return new Geom_BSplineCurve(aMapped(aBSpline->Poles()), aBSpline->Knots(), aBSpline->Multiplicities(),
                                   aBSpline->Degree(), aBSpline->IsPeriodic());
    }
    if (const quorvane::handle<Geom_BezierCurve> aBezier = quorvane::handle<Geom_BezierCurve>::DownCast(theC))
    {
      if (const TColStd_Array1OfReal* aWeights = aBezier->Weights())
        return new Geom_BezierCurve(aMapped(aBezier->Poles()), *aWeights);
      return new Geom_BezierCurve(aMapped(aBezier->Poles()));
    }
    return nullptr;
  }

  quorvane::handle<Geom_Curve> projectBSplineForm(const quorvane::handle<Geom_Curve>& theC, const Projector& theProj)
  {
    try
    {
      return projectPoles(GeomConvert::CurveToBSplineCurve(theC), theProj);
    }
    catch (const Standard_Failure&)
    {
      return nullptr;
    }
  }

  //! The image of an untrimmed curve with the parameter shift of projectConic;
  //! null where the kind gives no image under the rule.
  quorvane::handle<Geom_Curve> projectBasis(const quorvane::handle<Geom_Curve>& theC, const Projector& theProj,
                                            const Standard_Boolean theKeep, Standard_Real& theShift)
  {
    theShift = 0.0;
    if (const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(theC))
    {
      const gp_XYZ aDir = theProj.Vector(aLine->Position().Direction().XYZ());
      if (aDir.Modulus() <= THE_COLLAPSED)
        return nullptr;
      return new Geom_Line(gp_Pnt(theProj.Point(aLine->Position().Location().XYZ())), gp_Dir(aDir));
    }
    if (const quorvane::handle<Geom_Conic> aConic = quorvane::handle<Geom_Conic>::DownCast(theC))
      return projectConic(aConic, theProj, theKeep, theShift);
    const quorvane::handle<Geom_Curve> aPoles = projectPoles(theC, theProj);
    return aPoles.IsNull() ? projectBSplineForm(theC, theProj) : aPoles;
  }

  Standard_Boolean lineKeepsSpeed(const quorvane::handle<Geom_Curve>& theC, const Projector& theProj)
  {
    const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(theC);
    return aLine.IsNull()
        || std::fabs(theProj.Vector(aLine->Position().Direction().XYZ()).Modulus() - 1.0) <= Precision::PConfusion();
  }
}

quorvane::handle<Geom_Curve> GeomProjLib::ProjectOnPlane(const quorvane::handle<Geom_Curve>& theCurve,
                                                         const quorvane::handle<Geom_Plane>& thePlane,
                                                         const gp_Dir& theDir,
                                                         const Standard_Boolean theKeepParametrization)
{
  if (theCurve.IsNull() || thePlane.IsNull())
    return nullptr;
  Projector aProj;
  aProj.Origin = thePlane->Pln().Location().XYZ();
  aProj.Normal = thePlane->Pln().Axis().Direction().XYZ();
  aProj.Dir = theDir.XYZ();
  aProj.DirDotNormal = aProj.Dir.Dot(aProj.Normal);
  if (std::fabs(aProj.DirDotNormal) <= Precision::Angular())
    return nullptr;

  if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve))
  {
    const quorvane::handle<Geom_Curve>& aBasisCurve = aTrimmed->BasisCurve();
    Standard_Real aShift = 0.0;
    const quorvane::handle<Geom_Curve> aBasis = projectBasis(aBasisCurve, aProj, theKeepParametrization, aShift);
    const Standard_Boolean isExact =
      !aBasis.IsNull() && (!theKeepParametrization || lineKeepsSpeed(aBasisCurve, aProj));
    if (isExact && quorvane::handle<Geom_Parabola>::DownCast(aBasis).IsNull())
      return new Geom_TrimmedCurve(aBasis, aTrimmed->FirstParameter() - aShift, aTrimmed->LastParameter() - aShift,
                                   Standard_True, Standard_False);
    if (isExact)
    {
      // A parabola's canonical parameter runs at a speed of its own.
      const quorvane::handle<Geom_Parabola> aParabola = quorvane::handle<Geom_Parabola>::DownCast(aBasis);
      const gp_Ax2& aPos = aParabola->Position();
      const gp_XYZ aStart = aProj.Point(aTrimmed->StartPoint().XYZ()) - aPos.Location().XYZ();
      const gp_XYZ anEnd = aProj.Point(aTrimmed->EndPoint().XYZ()) - aPos.Location().XYZ();
      return new Geom_TrimmedCurve(aBasis, aStart.Dot(aPos.YDirection().XYZ()), anEnd.Dot(aPos.YDirection().XYZ()),
                                   Standard_True, Standard_False);
    }
    // The arc's own B-spline form, whose parameters are the arc's.
    return projectBSplineForm(theCurve, aProj);
  }

  Standard_Real aShift = 0.0;
  const quorvane::handle<Geom_Curve> anImage = projectBasis(theCurve, aProj, theKeepParametrization, aShift);
  if (!anImage.IsNull() || !theKeepParametrization)
    return anImage;
  // Kept parameters of a conic not in canonical form: its B-spline form when it is bounded.
  if (!quorvane::handle<Geom_Circle>::DownCast(theCurve).IsNull()
      || !quorvane::handle<Geom_Ellipse>::DownCast(theCurve).IsNull())
    return projectBSplineForm(theCurve, aProj);
  // Unbounded conics have none: their canonical image, with its own parameter.
  return projectBasis(theCurve, aProj, Standard_False, aShift);
}
