#include <GeomPlate_PointConstraint.hxx>

GeomPlate_PointConstraint::GeomPlate_PointConstraint(const gp_Pnt& thePt, const Standard_Integer theOrder,
                                                     const Standard_Real theTolDist)
    : myPoint(thePt), myOrder(theOrder), myTolDist(theTolDist)
{
}

GeomPlate_PointConstraint::GeomPlate_PointConstraint(const Standard_Real theU, const Standard_Real theV,
                                                     const quorvane::handle<Geom_Surface>& theSurf,
                                                     const Standard_Integer theOrder, const Standard_Real theTolDist,
                                                     const Standard_Real theTolAng, const Standard_Real theTolCurv)
    : myOrder(theOrder), myTolDist(theTolDist), myTolAng(theTolAng), myTolCurv(theTolCurv)
{
  if (theSurf.IsNull())
  {
    // No point to take: the plate builder refuses the constraint.
    myOrder = -1;
    return;
  }
  gp_Vec aD1U, aD1V;
  theSurf->D1(theU, theV, myPoint, aD1U, aD1V);
  myNormal = aD1U.Crossed(aD1V);
  const double aLength = myNormal.Magnitude();
  myHasNormal = aLength > 1e-12 * aD1U.Magnitude() * aD1V.Magnitude() && aLength > 0.0;
  if (myHasNormal)
    myNormal /= aLength;
}
