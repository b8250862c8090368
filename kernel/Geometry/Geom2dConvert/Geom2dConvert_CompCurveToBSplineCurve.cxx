#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>

#include <GeomConvert_CompCurve.pxx>
#include <Geom2dConvert.hxx>
#include <Geom2dConvert_Traits.pxx>

using Joiner = GeomConvert_CompCurve<Geom2dConvert_Traits>;

Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve(
  const Convert_ParameterisationType theParameterisation)
: myType(theParameterisation)
{
}

Geom2dConvert_CompCurveToBSplineCurve::Geom2dConvert_CompCurveToBSplineCurve(
  const quorvane::handle<Geom2d_BoundedCurve>& theBasisCurve, const Convert_ParameterisationType theParameterisation)
: myType(theParameterisation)
{
  Add(theBasisCurve, 0.0);
}

Standard_Boolean Geom2dConvert_CompCurveToBSplineCurve::Add(const quorvane::handle<Geom2d_BoundedCurve>& theNewCurve,
                                                      const Standard_Real theTolerance,
                                                      const Standard_Boolean theAfter,
                                                      const Standard_Boolean theWithRatio,
                                                      const Standard_Integer theMinM)
{
  const quorvane::handle<Geom2d_BSplineCurve> aPiece =
    Joiner::Clamped(Geom2dConvert::CurveToBSplineCurve(theNewCurve, myType));
  if (myCurve.IsNull())
  {
    myCurve = aPiece;
    return Standard_True;
  }
  const quorvane::handle<Geom2d_BSplineCurve> aJoined =
    Joiner::Join(myCurve, aPiece, theTolerance, theAfter, theWithRatio, theMinM);
  if (aJoined.IsNull())
    return Standard_False;
  myCurve = aJoined;
  return Standard_True;
}

quorvane::handle<Geom2d_BSplineCurve> Geom2dConvert_CompCurveToBSplineCurve::BSplineCurve() const
{
  if (myCurve.IsNull())
    return nullptr;
  return quorvane::handle<Geom2d_BSplineCurve>::DownCast(myCurve->Copy());
}

void Geom2dConvert_CompCurveToBSplineCurve::Clear()
{
  myCurve.Nullify();
}
