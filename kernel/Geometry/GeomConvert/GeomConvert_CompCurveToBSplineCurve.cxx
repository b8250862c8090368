#include <GeomConvert_CompCurveToBSplineCurve.hxx>

#include <GeomConvert_CompCurve.pxx>
#include <GeomConvert.hxx>
#include <GeomConvert_Traits.pxx>

using Joiner = GeomConvert_CompCurve<GeomConvert_Traits>;

GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve(
  const Convert_ParameterisationType theParameterisation)
: myType(theParameterisation)
{
}

GeomConvert_CompCurveToBSplineCurve::GeomConvert_CompCurveToBSplineCurve(
  const quorvane::handle<Geom_BoundedCurve>& theBasisCurve, const Convert_ParameterisationType theParameterisation)
: myType(theParameterisation)
{
  Add(theBasisCurve, 0.0);
}

Standard_Boolean GeomConvert_CompCurveToBSplineCurve::Add(const quorvane::handle<Geom_BoundedCurve>& theNewCurve,
                                                      const Standard_Real theTolerance,
                                                      const Standard_Boolean theAfter,
                                                      const Standard_Boolean theWithRatio,
                                                      const Standard_Integer theMinM)
{
  const quorvane::handle<Geom_BSplineCurve> aPiece =
    Joiner::Clamped(GeomConvert::CurveToBSplineCurve(theNewCurve, myType));
  if (myCurve.IsNull())
  {
    myCurve = aPiece;
    return Standard_True;
  }
  const quorvane::handle<Geom_BSplineCurve> aJoined =
    Joiner::Join(myCurve, aPiece, theTolerance, theAfter, theWithRatio, theMinM);
  if (aJoined.IsNull())
    return Standard_False;
  myCurve = aJoined;
  return Standard_True;
}

quorvane::handle<Geom_BSplineCurve> GeomConvert_CompCurveToBSplineCurve::BSplineCurve() const
{
  if (myCurve.IsNull())
    return nullptr;
  return quorvane::handle<Geom_BSplineCurve>::DownCast(myCurve->Copy());
}

void GeomConvert_CompCurveToBSplineCurve::Clear()
{
  myCurve.Nullify();
}
