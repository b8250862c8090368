#include <GeomAPI.hxx>

#include <ElCLib.hxx>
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
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ProjLib.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>

namespace
{
  //! The plane's frame as a right-handed gp_Ax2 whose X and Y are the
  //! plane's own (its normal reversed for an indirect plane).
  gp_Ax2 planeFrame(const gp_Pln& thePlane)
  {
    const gp_Dir aX = thePlane.Position().XDirection();
    return gp_Ax2(thePlane.Location(), aX.Crossed(thePlane.Position().YDirection()), aX);
  }

  TColgp_Array1OfPnt2d projectedPoles(const TColgp_Array1OfPnt& thePoles, const gp_Pln& thePlane)
  {
    TColgp_Array1OfPnt2d aPoles(thePoles.Lower(), thePoles.Upper());
    for (Standard_Integer i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
      aPoles(i) = ProjLib::Project(thePlane, thePoles(i));
    return aPoles;
  }

  TColgp_Array1OfPnt liftedPoles(const TColgp_Array1OfPnt2d& thePoles, const gp_Ax2& theFrame)
  {
    TColgp_Array1OfPnt aPoles(thePoles.Lower(), thePoles.Upper());
    for (Standard_Integer i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
      aPoles(i) = ElCLib::To3d(theFrame, thePoles(i));
    return aPoles;
  }

  quorvane::handle<Geom2d_Curve> bsplineTo2d(const Geom_BSplineCurve& theC, const gp_Pln& thePlane)
  {
    const TColgp_Array1OfPnt2d aPoles = projectedPoles(theC.Poles(), thePlane);
    if (const TColStd_Array1OfReal* aWeights = theC.Weights())
      return new Geom2d_BSplineCurve(aPoles, *aWeights, theC.Knots(), theC.Multiplicities(), theC.Degree(),
                                     theC.IsPeriodic());
    return new Geom2d_BSplineCurve(aPoles, theC.Knots(), theC.Multiplicities(), theC.Degree(), theC.IsPeriodic());
  }

  //! The image of a conic lying in a plane parallel to thePlane, or null.
  quorvane::handle<Geom2d_Curve> parallelConicTo2d(const quorvane::handle<Geom_Curve>& theC, const gp_Pln& thePlane)
  {
    if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(theC))
    {
      if (aCircle->Position().Direction().IsParallel(thePlane.Axis().Direction(), Precision::Angular()))
        return new Geom2d_Circle(ProjLib::Project(thePlane, aCircle->Circ()));
    }
    else if (const quorvane::handle<Geom_Ellipse> anEllipse = quorvane::handle<Geom_Ellipse>::DownCast(theC))
    {
      if (anEllipse->Position().Direction().IsParallel(thePlane.Axis().Direction(), Precision::Angular()))
        return new Geom2d_Ellipse(ProjLib::Project(thePlane, anEllipse->Elips()));
    }
    else if (const quorvane::handle<Geom_Conic> aConic = quorvane::handle<Geom_Conic>::DownCast(theC))
    {
      const gp_Ax2& aPos = aConic->Position();
      if (!aPos.Direction().IsParallel(thePlane.Axis().Direction(), Precision::Angular()))
        return nullptr;
      const gp_Ax22d aFrame(ProjLib::Project(thePlane, aPos.Location()),
                            gp_Dir2d(ProjLib::Project(thePlane, gp_Lin(aPos.Location(), aPos.XDirection())).Direction()),
                            gp_Dir2d(ProjLib::Project(thePlane, gp_Lin(aPos.Location(), aPos.YDirection())).Direction()));
      if (const quorvane::handle<Geom_Hyperbola> aHyperbola = quorvane::handle<Geom_Hyperbola>::DownCast(theC))
        return new Geom2d_Hyperbola(aFrame, aHyperbola->MajorRadius(), aHyperbola->MinorRadius());
      if (const quorvane::handle<Geom_Parabola> aParabola = quorvane::handle<Geom_Parabola>::DownCast(theC))
        return new Geom2d_Parabola(aFrame, aParabola->Focal());
    }
    return nullptr;
  }

  //! The image by a rule of its own kind, or null (B-spline form needed).
  quorvane::handle<Geom2d_Curve> directTo2d(const quorvane::handle<Geom_Curve>& theC, const gp_Pln& thePlane)
  {
    if (const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(theC))
    {
      const gp_Dir& aD = aLine->Position().Direction();
      const gp_Vec2d aDir(aD.Dot(thePlane.XAxis().Direction()), aD.Dot(thePlane.YAxis().Direction()));
      if (aDir.Magnitude() <= Precision::Angular())
        return nullptr;
      return new Geom2d_Line(ProjLib::Project(thePlane, aLine->Position().Location()), gp_Dir2d(aDir));
    }
    if (const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theC))
      return bsplineTo2d(*aBSpline, thePlane);
    if (const quorvane::handle<Geom_BezierCurve> aBezier = quorvane::handle<Geom_BezierCurve>::DownCast(theC))
    {
      const TColgp_Array1OfPnt2d aPoles = projectedPoles(aBezier->Poles(), thePlane);
      if (const TColStd_Array1OfReal* aWeights = aBezier->Weights())
        return new Geom2d_BezierCurve(aPoles, *aWeights);
      return new Geom2d_BezierCurve(aPoles);
    }
    if (const quorvane::handle<Geom_OffsetCurve> anOffset = quorvane::handle<Geom_OffsetCurve>::DownCast(theC))
    {
      const gp_Dir aNormal = planeFrame(thePlane).Direction();
      if (!anOffset->Direction().IsParallel(aNormal, Precision::Angular()))
        return nullptr;
      const quorvane::handle<Geom2d_Curve> aBasis = GeomAPI::To2d(anOffset->BasisCurve(), thePlane);
      if (aBasis.IsNull())
        return nullptr;
      // The 3D offset runs along T x V, the 2D one to the right of T: the same
      // side when V is the normal of the plane's (X, Y) frame.
      const Standard_Real aSign = anOffset->Direction().Dot(aNormal) > 0.0 ? 1.0 : -1.0;
      return new Geom2d_OffsetCurve(aBasis, aSign * anOffset->Offset(), Standard_True);
    }
    return parallelConicTo2d(theC, thePlane);
  }

  quorvane::handle<Geom2d_Curve> bsplineFormTo2d(const quorvane::handle<Geom_Curve>& theC, const gp_Pln& thePlane)
  {
    try
    {
      const quorvane::handle<Geom_BSplineCurve> aBSpline = GeomConvert::CurveToBSplineCurve(theC);
      return aBSpline.IsNull() ? nullptr : bsplineTo2d(*aBSpline, thePlane);
    }
    catch (const Standard_Failure&)
    {
      return nullptr;
    }
  }
}

quorvane::handle<Geom2d_Curve> GeomAPI::To2d(const quorvane::handle<Geom_Curve>& theC, const gp_Pln& thePlane)
{
  if (theC.IsNull())
    return nullptr;
  if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theC))
  {
    const quorvane::handle<Geom2d_Curve> aBasis = directTo2d(aTrimmed->BasisCurve(), thePlane);
    const quorvane::handle<Geom2d_Line> aLine = quorvane::handle<Geom2d_Line>::DownCast(aBasis);
    const quorvane::handle<Geom_Line> aLine3d = quorvane::handle<Geom_Line>::DownCast(aTrimmed->BasisCurve());
    // A segment out of the plane's parallels keeps its parameters as the
    // degree 1 B-spline of its range, not as a line running at another speed.
    const Standard_Boolean isSlower =
      !aLine.IsNull()
      && std::fabs(gp_Vec2d(aLine3d->Position().Direction().Dot(thePlane.Position().XDirection()),
                            aLine3d->Position().Direction().Dot(thePlane.Position().YDirection()))
                     .Magnitude()
                   - 1.0)
           > Precision::PConfusion();
    if (aBasis.IsNull() || isSlower)
      // The B-spline form of the trimmed arc, not of its basis, so that no
      // parameter of the basis has to be found on a converted curve.
      return bsplineFormTo2d(theC, thePlane);
    return new Geom2d_TrimmedCurve(aBasis, aTrimmed->FirstParameter(), aTrimmed->LastParameter(), Standard_True,
                                   Standard_False);
  }
  if (!quorvane::handle<Geom_Line>::DownCast(theC).IsNull())
    return directTo2d(theC, thePlane);
  const quorvane::handle<Geom2d_Curve> aDirect = directTo2d(theC, thePlane);
  return aDirect.IsNull() ? bsplineFormTo2d(theC, thePlane) : aDirect;
}

quorvane::handle<Geom_Curve> GeomAPI::To3d(const quorvane::handle<Geom2d_Curve>& theC, const gp_Pln& thePlane)
{
  if (theC.IsNull())
    return nullptr;
  const gp_Ax2 aFrame = planeFrame(thePlane);
  if (const quorvane::handle<Geom2d_Line> aLine = quorvane::handle<Geom2d_Line>::DownCast(theC))
    return new Geom_Line(ElCLib::To3d(aFrame, aLine->Lin2d()));
  if (const quorvane::handle<Geom2d_Circle> aCircle = quorvane::handle<Geom2d_Circle>::DownCast(theC))
    return new Geom_Circle(ElCLib::To3d(aFrame, aCircle->Circ2d()));
  if (const quorvane::handle<Geom2d_Ellipse> anEllipse = quorvane::handle<Geom2d_Ellipse>::DownCast(theC))
    return new Geom_Ellipse(ElCLib::To3d(aFrame, anEllipse->Elips2d()));
  if (const quorvane::handle<Geom2d_Hyperbola> aHyperbola = quorvane::handle<Geom2d_Hyperbola>::DownCast(theC))
    return new Geom_Hyperbola(ElCLib::To3d(aFrame, aHyperbola->Hypr2d()));
  if (const quorvane::handle<Geom2d_Parabola> aParabola = quorvane::handle<Geom2d_Parabola>::DownCast(theC))
    return new Geom_Parabola(ElCLib::To3d(aFrame, aParabola->Parab2d()));
  if (const quorvane::handle<Geom2d_TrimmedCurve> aTrimmed = quorvane::handle<Geom2d_TrimmedCurve>::DownCast(theC))
  {
    const quorvane::handle<Geom_Curve> aBasis = To3d(aTrimmed->BasisCurve(), thePlane);
    if (aBasis.IsNull())
      return nullptr;
    return new Geom_TrimmedCurve(aBasis, aTrimmed->FirstParameter(), aTrimmed->LastParameter(), Standard_True,
                                 Standard_False);
  }
  if (const quorvane::handle<Geom2d_OffsetCurve> anOffset = quorvane::handle<Geom2d_OffsetCurve>::DownCast(theC))
  {
    const quorvane::handle<Geom_Curve> aBasis = To3d(anOffset->BasisCurve(), thePlane);
    if (aBasis.IsNull())
      return nullptr;
    return new Geom_OffsetCurve(aBasis, anOffset->Offset(), aFrame.Direction(), Standard_True);
  }
  if (const quorvane::handle<Geom2d_BSplineCurve> aBSpline = quorvane::handle<Geom2d_BSplineCurve>::DownCast(theC))
  {
    const TColgp_Array1OfPnt aPoles = liftedPoles(aBSpline->Poles(), aFrame);
    if (const TColStd_Array1OfReal* aWeights = aBSpline->Weights())
      return new Geom_BSplineCurve(aPoles, *aWeights, aBSpline->Knots(), aBSpline->Multiplicities(),
                                   aBSpline->Degree(), aBSpline->IsPeriodic());
    return new Geom_BSplineCurve(aPoles, aBSpline->Knots(), aBSpline->Multiplicities(), aBSpline->Degree(),
                                 aBSpline->IsPeriodic());
  }
  if (const quorvane::handle<Geom2d_BezierCurve> aBezier = quorvane::handle<Geom2d_BezierCurve>::DownCast(theC))
  {
    const TColgp_Array1OfPnt aPoles = liftedPoles(aBezier->Poles(), aFrame);
    if (const TColStd_Array1OfReal* aWeights = aBezier->Weights())
      return new Geom_BezierCurve(aPoles, *aWeights);
    return new Geom_BezierCurve(aPoles);
  }
  return nullptr;
}
