#include <ShapeFix_Projections.hxx>

#include <Standard_Failure.hxx>

#include <cmath>

namespace
{
  //! Numbers that order (a NaN would break the map).
  bool isKey(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real thePrec)
  {
    return std::isfinite(theFirst) && std::isfinite(theLast) && std::isfinite(thePrec);
  }
}

Standard_Boolean ShapeFix_Projections::Project(ShapeConstruct_ProjectCurveOnSurface& theProjector,
                                               const quorvane::handle<Geom_Curve>& theCurve,
                                               const Standard_Real theFirst, const Standard_Real theLast,
                                               const Standard_Real thePrec, Result& theResult)
{
  theResult = Result();
  try
  {
    theProjector.SetPrecision(thePrec);
    theResult.IsDone = theProjector.Perform(theCurve, theFirst, theLast, theResult.PCurve);
    theResult.Gap = theProjector.Gap();
  }
  catch (const Standard_Failure&)
  {
    theResult = Result();
    return Standard_False;
  }
  return Standard_True;
}

void ShapeFix_Projections::Add(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst,
                               const Standard_Real theLast, const quorvane::handle<Geom_Surface>& theSurface,
                               const Standard_Real thePrec, const Result& theResult)
{
  if (theCurve.IsNull() || theSurface.IsNull() || !isKey(theFirst, theLast, thePrec))
    return;
  myResults.emplace(Key(theCurve.get(), theSurface.get(), theFirst, theLast, thePrec),
                    Kept{theCurve, theSurface, theResult});
}

Standard_Boolean ShapeFix_Projections::Take(const quorvane::handle<Geom_Curve>& theCurve,
                                            const Standard_Real theFirst, const Standard_Real theLast,
                                            const quorvane::handle<Geom_Surface>& theSurface,
                                            const Standard_Real thePrec, Result& theResult)
{
  if (!isKey(theFirst, theLast, thePrec))
    return Standard_False;
  const auto aFound = myResults.find(Key(theCurve.get(), theSurface.get(), theFirst, theLast, thePrec));
  if (aFound == myResults.end())
    return Standard_False;
  theResult = aFound->second.Value;
  myResults.erase(aFound);
  ++myNbTaken;
  return Standard_True;
}
