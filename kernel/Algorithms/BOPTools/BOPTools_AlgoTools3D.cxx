#include <BOPTools_AlgoTools3D.hxx>

#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! D1U x D1V at (u, v); false when it vanishes or is not finite.
  bool crossAt(const quorvane::handle<Geom_Surface>& theSurface, const Standard_Real theU, const Standard_Real theV,
               gp_Vec& theNormal)
  {
    gp_Pnt aP;
    gp_Vec aDu, aDv;
    theSurface->D1(theU, theV, aP, aDu, aDv);
    theNormal = aDu.Crossed(aDv);
    const Standard_Real aMag = theNormal.Magnitude();
    // Relative to the larger derivative: at a pole one of them collapses
    // and the product is rounding noise even when it is not exactly zero.
    const Standard_Real aLarger = std::max(aDu.Magnitude(), aDv.Magnitude());
    return std::isfinite(aMag) && aMag > 1.0e-12 * aLarger * aLarger && aMag > gp::Resolution();
  }

  //! A step of theFraction of a parameter range towards its middle; an
  //! unbounded range steps by theFraction itself.
  Standard_Real inward(const Standard_Real theP, const Standard_Real theFirst, const Standard_Real theLast,
                       const Standard_Real theFraction)
  {
    if (Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
      return theP + theFraction;
    const Standard_Real aMid = 0.5 * (theFirst + theLast);
    const Standard_Real aStep = theFraction * (theLast - theFirst);
    return theP <= aMid ? theP + aStep : theP - aStep;
  }
}

Standard_Boolean BOPTools_AlgoTools3D::GetNormalToSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                                          const Standard_Real theU, const Standard_Real theV,
                                                          gp_Dir& theDir)
{
  if (theSurface.IsNull() || !std::isfinite(theU) || !std::isfinite(theV))
    return Standard_False;
  try
  {
    gp_Vec aNormal;
    if (crossAt(theSurface, theU, theV, aNormal))
    {
      theDir = gp_Dir(aNormal);
      return Standard_True;
    }
    // A pole or an apex: the normal's limit, taken from points ever closer
    // inside the bounds (the first regular one from 1e-9 of the range up).
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface->Bounds(aU1, aU2, aV1, aV2);
    for (Standard_Real aFraction = 1.0e-9; aFraction <= 1.0e-3; aFraction *= 10.0)
    {
      const Standard_Real aCandidates[3][2] = {{theU, inward(theV, aV1, aV2, aFraction)},
                                               {inward(theU, aU1, aU2, aFraction), theV},
                                               {inward(theU, aU1, aU2, aFraction), inward(theV, aV1, aV2, aFraction)}};
      for (const auto& aUV : aCandidates)
        if (crossAt(theSurface, aUV[0], aUV[1], aNormal))
        {
          theDir = gp_Dir(aNormal);
          return Standard_True;
        }
    }
  }
  catch (const Standard_Failure&)
  {
  }
  return Standard_False;
}
