#include <GeomPlate_CurveConstraint.hxx>

#include <Adaptor3d_HCurveOnSurface.hxx>

GeomPlate_CurveConstraint::GeomPlate_CurveConstraint(const quorvane::handle<Adaptor3d_HCurve>& theBoundary,
                                                     const Standard_Integer theOrder, const Standard_Integer theNPt,
                                                     const Standard_Real theTolDist, const Standard_Real theTolAng,
                                                     const Standard_Real theTolCurv)
    : myCurve(theBoundary), myOrder(theOrder), myNbPoints(theNPt), myTolDist(theTolDist), myTolAng(theTolAng),
      myTolCurv(theTolCurv)
{
}

Standard_Real GeomPlate_CurveConstraint::FirstParameter() const
{
  return myCurve.IsNull() ? 0.0 : myCurve->FirstParameter();
}

Standard_Real GeomPlate_CurveConstraint::LastParameter() const
{
  return myCurve.IsNull() ? 0.0 : myCurve->LastParameter();
}

gp_Pnt GeomPlate_CurveConstraint::Value(const Standard_Real theU) const
{
  return myCurve->Value(theU);
}

Standard_Boolean GeomPlate_CurveConstraint::Normal(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theNormal) const
{
  const auto anOnSurface = quorvane::handle<Adaptor3d_HCurveOnSurface>::DownCast(myCurve);
  if (anOnSurface.IsNull())
    return Standard_False;
  const Adaptor3d_CurveOnSurface& aCurve = anOnSurface->ChangeCurve();
  if (aCurve.GetCurve().IsNull() || aCurve.GetSurface().IsNull())
    return Standard_False;
  const gp_Pnt2d aUV = aCurve.GetCurve()->Value(theU);
  gp_Vec aD1U, aD1V;
  aCurve.GetSurface()->D1(aUV.X(), aUV.Y(), theP, aD1U, aD1V);
  theNormal = aD1U.Crossed(aD1V);
  const double aLength = theNormal.Magnitude();
  if (!(aLength > 1e-12 * (aD1U.Magnitude() * aD1V.Magnitude())) || !(aLength > 0.0))
    return Standard_False;
  theNormal /= aLength;
  return Standard_True;
}
