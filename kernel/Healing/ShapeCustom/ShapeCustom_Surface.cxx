#include <ShapeCustom_Surface.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The largest distance between the first and last rows of poles across
  //! u (theAlongU) or v, and whether their weights agree; NaN poles give
  //! RealLast().
  Standard_Real closureGap(const Geom_BSplineSurface& theS, const bool theAlongU, bool& theSameWeights)
  {
    const Standard_Integer aNbU = theS.NbUPoles(), aNbV = theS.NbVPoles();
    const Standard_Integer aNbRow = theAlongU ? aNbV : aNbU;
    Standard_Real aGap = 0.0;
    theSameWeights = true;
    for (Standard_Integer k = 1; k <= aNbRow; ++k)
    {
      const Standard_Integer aU1 = theAlongU ? 1 : k, aU2 = theAlongU ? aNbU : k;
      const Standard_Integer aV1 = theAlongU ? k : 1, aV2 = theAlongU ? k : aNbV;
      const Standard_Real aD = theS.Pole(aU1, aV1).Distance(theS.Pole(aU2, aV2));
      if (!std::isfinite(aD))
        return RealLast();
      aGap = std::max(aGap, aD);
      theSameWeights = theSameWeights && std::fabs(theS.Weight(aU1, aV1) - theS.Weight(aU2, aV2)) <= 1.0e-12;
    }
    return aGap;
  }

  //! Makes the first and last rows meet at their middles.
  void joinRows(Geom_BSplineSurface& theS, const bool theAlongU)
  {
    const Standard_Integer aNbU = theS.NbUPoles(), aNbV = theS.NbVPoles();
    const Standard_Integer aNbRow = theAlongU ? aNbV : aNbU;
    for (Standard_Integer k = 1; k <= aNbRow; ++k)
    {
      const Standard_Integer aU1 = theAlongU ? 1 : k, aU2 = theAlongU ? aNbU : k;
      const Standard_Integer aV1 = theAlongU ? k : 1, aV2 = theAlongU ? k : aNbV;
      const gp_Pnt aMid((theS.Pole(aU1, aV1).XYZ() + theS.Pole(aU2, aV2).XYZ()) * 0.5);
      theS.SetPole(aU1, aV1, aMid);
      theS.SetPole(aU2, aV2, aMid);
    }
  }
}

quorvane::handle<Geom_Surface> ShapeCustom_Surface::ConvertToPeriodic(const Standard_Boolean theSubstitute,
                                                                     const Standard_Real thePreci)
{
  myGap = 0.0;
  const quorvane::handle<Geom_BSplineSurface> aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(mySurf);
  if (aSpline.IsNull())
    return nullptr;
  const Standard_Real aPreci = thePreci > 0.0 ? thePreci : 1.0e-7;
  try
  {
    quorvane::handle<Geom_BSplineSurface> aCopy;
    for (const bool isU : {true, false})
    {
      if ((isU ? aSpline->IsUPeriodic() : aSpline->IsVPeriodic()) || (isU ? aSpline->NbUPoles() : aSpline->NbVPoles()) < 3)
        continue;
      bool isSameWeights = true;
      const Standard_Real aGap = closureGap(*aSpline, isU, isSameWeights);
      if (!(aGap <= aPreci) || !isSameWeights)
        continue;
      myGap = std::max(myGap, aGap);
      if (aCopy.IsNull())
        aCopy = quorvane::handle<Geom_BSplineSurface>::DownCast(aSpline->Copy());
      joinRows(*aCopy, isU);
      if (isU)
        aCopy->SetUPeriodic();
      else
        aCopy->SetVPeriodic();
    }
    if (aCopy.IsNull() || !(aCopy->IsUPeriodic() || aCopy->IsVPeriodic()))
      return nullptr;
    if (theSubstitute)
      mySurf = aCopy;
    return aCopy;
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
}
