// B-curves, B-surfaces and the 2D B-curves of SP-curves. Their counts are
// checked against the arrays the file gives before any kernel array is
// made, so that a damaged count can neither read beyond the data nor ask
// for memory the file cannot fill.

#include "XtToGeom_MakeBSplineCurve.h"
#include "XtToGeom_MakeBSplineSurf.h"
#include "XtToGeom_MakeSPCurve.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_BCurve.h"
#include "XtGeom_BSplineVertices.h"
#include "XtGeom_BSurface.h"
#include "XtGeom_KnotMult.h"
#include "XtGeom_KnotSet.h"
#include "XtGeom_NurbsCurve.h"
#include "XtGeom_NurbsSurf.h"
#include "XtGeom_SPCurve.h"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <ShapeCustom_Curve.hxx>
#include <ShapeCustom_Surface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

using namespace XtToGeom_Tools;

namespace
{
  constexpr int THE_MAX_DEGREE = 25;

  //! The arrays of one knot vector, checked: n_knots values and
  //! multiplicities, each finite.
  struct KnotVector
  {
    quorvane::handle<TColStd_HArray1OfReal> Knots;
    quorvane::handle<TColStd_HArray1OfInteger> Mults;

    bool Init(const quorvane::handle<XtData_Object>& theKnots, const quorvane::handle<XtData_Object>& theMults,
              const int theNbKnots)
    {
      const quorvane::handle<XtGeom_KnotSet> aSet = quorvane::handle<XtGeom_KnotSet>::DownCast(theKnots);
      const quorvane::handle<XtGeom_KnotMult> aMult = quorvane::handle<XtGeom_KnotMult>::DownCast(theMults);
      if (aSet.IsNull() || aMult.IsNull() || aSet->knots.IsNull() || aMult->mult.IsNull() || theNbKnots < 2
          || theNbKnots > aSet->knots->Length() || theNbKnots > aMult->mult->Length())
        return false;
      Knots = new TColStd_HArray1OfReal(1, theNbKnots);
      Mults = new TColStd_HArray1OfInteger(1, theNbKnots);
      for (int i = 1; i <= theNbKnots; ++i)
      {
        const double aKnot = aSet->knots->Value(aSet->knots->Lower() + i - 1);
        const int aMultiplicity = aMult->mult->Value(aMult->mult->Lower() + i - 1);
        if (!std::isfinite(aKnot) || IsNull(aKnot) || aMultiplicity < 1)
          return false;
        Knots->SetValue(i, aKnot);
        Mults->SetValue(i, aMultiplicity);
      }
      return true;
    }
  };

  //! The vertex array when it holds theNbVertices vertices of theDim values,
  //! each vertex at least theMinDim long.
  quorvane::handle<TColStd_HArray1OfReal> vertices(const quorvane::handle<XtData_Object>& theVertices,
                                                   const long long theNbVertices, const int theDim, const int theMinDim)
  {
    const quorvane::handle<XtGeom_BSplineVertices> aVertices =
      quorvane::handle<XtGeom_BSplineVertices>::DownCast(theVertices);
    if (aVertices.IsNull() || aVertices->vertices.IsNull() || theNbVertices < 2 || theDim < theMinDim
        || theNbVertices * theDim > aVertices->vertices->Length())
      return nullptr;
    for (int i = aVertices->vertices->Lower(); i <= aVertices->vertices->Upper(); ++i)
    {
      const double aValue = aVertices->vertices->Value(i);
      if (!std::isfinite(aValue) || IsNull(aValue))
        return nullptr;
    }
    return aVertices->vertices;
  }

  bool isDegreeValid(const int theDegree)
  {
    return theDegree >= 1 && theDegree <= THE_MAX_DEGREE;
  }

  //! Value theIndex (from 1) of theArray.
  double at(const quorvane::handle<TColStd_HArray1OfReal>& theArray, const long long theIndex)
  {
    return theArray->Value(theArray->Lower() + int(theIndex) - 1);
  }

  //! The pole at theBase of a 3D vertex array, scaled, and its weight.
  gp_Pnt pole3d(const quorvane::handle<TColStd_HArray1OfReal>& theValues, const long long theBase,
                const bool theIsRational, double& theWeight)
  {
    gp_XYZ aPoint(at(theValues, theBase + 1), at(theValues, theBase + 2), at(theValues, theBase + 3));
    aPoint *= LengthFactor();
    theWeight = 1.0;
    if (theIsRational)
    {
      // Rational coordinates are stored multiplied by the weight.
      theWeight = at(theValues, theBase + 4);
      if (theWeight > THE_PARAM_TOLERANCE)
        aPoint /= theWeight;
    }
    return gp_Pnt(aPoint);
  }
}

quorvane::handle<Geom_Curve> XtToGeom_MakeBSplineCurve::Build(const quorvane::handle<XtGeom_BCurve>& theCurve)
{
  const quorvane::handle<XtGeom_NurbsCurve> aNurbs =
    theCurve.IsNull() ? nullptr : quorvane::handle<XtGeom_NurbsCurve>::DownCast(theCurve->nurbs);
  if (aNurbs.IsNull() || !isDegreeValid(aNurbs->degree))
    return nullptr;
  KnotVector aKnots;
  const int aDim = aNurbs->vertex_dim;
  const int aNbVertices = aNurbs->n_vertices;
  const quorvane::handle<TColStd_HArray1OfReal> aValues =
    vertices(aNurbs->bspline_vertices, aNbVertices, aDim, aNurbs->rational ? 4 : 3);
  if (aValues.IsNull() || !aKnots.Init(aNurbs->knots, aNurbs->knot_mult, aNurbs->n_knots))
    return nullptr;
  TColgp_Array1OfPnt aPoles(1, aNbVertices);
  TColStd_Array1OfReal aWeights(1, aNbVertices);
  for (int i = 1; i <= aNbVertices; ++i)
  {
    double aWeight = 1.0;
    aPoles.SetValue(i, pole3d(aValues, (long long)(i - 1) * aDim, aNurbs->rational, aWeight));
    aWeights.SetValue(i, aWeight);
  }
  quorvane::handle<Geom_BSplineCurve> aResult =
    aNurbs->rational ? new Geom_BSplineCurve(aPoles, aWeights, aKnots.Knots->Array1(), aKnots.Mults->Array1(),
                                             aNurbs->degree, false, true)
                     : new Geom_BSplineCurve(aPoles, aKnots.Knots->Array1(), aKnots.Mults->Array1(), aNurbs->degree,
                                             false);
  if (aNurbs->periodic)
  {
    const quorvane::handle<Geom_BSplineCurve> aPeriodic =
      quorvane::handle<Geom_BSplineCurve>::DownCast(ShapeCustom_Curve(aResult).ConvertToPeriodic(false, -1.0));
    if (!aPeriodic.IsNull())
      aResult = aPeriodic;
  }
  return aResult;
}

quorvane::handle<Geom_Surface> XtToGeom_MakeBSplineSurf::Build(const quorvane::handle<XtGeom_BSurface>& theSurface)
{
  const quorvane::handle<XtGeom_NurbsSurf> aNurbs =
    theSurface.IsNull() ? nullptr : quorvane::handle<XtGeom_NurbsSurf>::DownCast(theSurface->nurbs);
  if (aNurbs.IsNull() || !isDegreeValid(aNurbs->u_degree) || !isDegreeValid(aNurbs->v_degree)
      || aNurbs->n_u_vertices < 2 || aNurbs->n_v_vertices < 2)
    return nullptr;
  const int aNbU = aNurbs->n_u_vertices;
  const int aNbV = aNurbs->n_v_vertices;
  const int aDim = aNurbs->vertex_dim;
  const quorvane::handle<TColStd_HArray1OfReal> aValues =
    vertices(aNurbs->bspline_vertices, (long long)aNbU * aNbV, aDim, aNurbs->rational ? 4 : 3);
  KnotVector aUKnots, aVKnots;
  if (aValues.IsNull() || !aUKnots.Init(aNurbs->u_knots, aNurbs->u_knot_mult, aNurbs->n_u_knots)
      || !aVKnots.Init(aNurbs->v_knots, aNurbs->v_knot_mult, aNurbs->n_v_knots))
    return nullptr;
  TColgp_Array2OfPnt aPoles(1, aNbU, 1, aNbV);
  TColStd_Array2OfReal aWeights(1, aNbU, 1, aNbV);
  for (int i = 1; i <= aNbU; ++i)
  {
    for (int j = 1; j <= aNbV; ++j)
    {
      // The v index runs fastest.
      double aWeight = 1.0;
      aPoles.SetValue(i, j, pole3d(aValues, ((long long)(i - 1) * aNbV + (j - 1)) * aDim, aNurbs->rational, aWeight));
      aWeights.SetValue(i, j, aWeight);
    }
  }
  quorvane::handle<Geom_BSplineSurface> aResult =
    aNurbs->rational
      ? new Geom_BSplineSurface(aPoles, aWeights, aUKnots.Knots->Array1(), aVKnots.Knots->Array1(),
                                aUKnots.Mults->Array1(), aVKnots.Mults->Array1(), aNurbs->u_degree, aNurbs->v_degree,
                                false, false)
      : new Geom_BSplineSurface(aPoles, aUKnots.Knots->Array1(), aVKnots.Knots->Array1(), aUKnots.Mults->Array1(),
                                aVKnots.Mults->Array1(), aNurbs->u_degree, aNurbs->v_degree, false, false);
  if (aNurbs->u_periodic || aNurbs->v_periodic)
  {
    const quorvane::handle<Geom_BSplineSurface> aPeriodic =
      quorvane::handle<Geom_BSplineSurface>::DownCast(ShapeCustom_Surface(aResult).ConvertToPeriodic(false, -1.0));
    if (!aPeriodic.IsNull())
      aResult = aPeriodic;
  }
  return aResult;
}

quorvane::handle<Geom2d_Curve> XtToGeom_MakeSPCurve::Build(const quorvane::handle<XtGeom_SPCurve>& theCurve)
{
  const quorvane::handle<XtGeom_BCurve> aBCurve =
    theCurve.IsNull() ? nullptr : quorvane::handle<XtGeom_BCurve>::DownCast(theCurve->b_curve);
  const quorvane::handle<XtGeom_NurbsCurve> aNurbs =
    aBCurve.IsNull() ? nullptr : quorvane::handle<XtGeom_NurbsCurve>::DownCast(aBCurve->nurbs);
  if (aNurbs.IsNull() || !isDegreeValid(aNurbs->degree))
    return nullptr;
  const int aDim = aNurbs->vertex_dim;
  const int aNbVertices = aNurbs->n_vertices;
  const quorvane::handle<TColStd_HArray1OfReal> aValues =
    vertices(aNurbs->bspline_vertices, aNbVertices, aDim, aNurbs->rational ? 3 : 2);
  KnotVector aKnots;
  if (aValues.IsNull() || !aKnots.Init(aNurbs->knots, aNurbs->knot_mult, aNurbs->n_knots))
    return nullptr;
  TColgp_Array1OfPnt2d aPoles(1, aNbVertices);
  TColStd_Array1OfReal aWeights(1, aNbVertices);
  for (int i = 1; i <= aNbVertices; ++i)
  {
    // Parameters are not lengths: no scaling.
    const long long aBase = (long long)(i - 1) * aDim;
    gp_XY aPoint(at(aValues, aBase + 1), at(aValues, aBase + 2));
    double aWeight = 1.0;
    if (aNurbs->rational)
    {
      aWeight = at(aValues, aBase + 3);
      if (aWeight > THE_PARAM_TOLERANCE)
        aPoint /= aWeight;
    }
    aPoles.SetValue(i, gp_Pnt2d(aPoint));
    aWeights.SetValue(i, aWeight);
  }
  const quorvane::handle<Geom2d_BSplineCurve> aResult =
    aNurbs->rational
      ? new Geom2d_BSplineCurve(aPoles, aWeights, aKnots.Knots->Array1(), aKnots.Mults->Array1(), aNurbs->degree, false)
      : new Geom2d_BSplineCurve(aPoles, aKnots.Knots->Array1(), aKnots.Mults->Array1(), aNurbs->degree, false);
  if (aNurbs->periodic)
  {
    try
    {
      QRV_CATCH_SIGNALS
      aResult->SetPeriodic();
    }
    catch (const Standard_Failure&)
    {
      // Poles that allow no periodic form: the curve stays open.
    }
  }
  return aResult;
}
