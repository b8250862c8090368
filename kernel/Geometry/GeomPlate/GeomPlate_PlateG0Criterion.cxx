#include <GeomPlate_PlateG0Criterion.hxx>

#include <Geom_BSplineSurface.hxx>

#include <algorithm>
#include <limits>

GeomPlate_PlateG0Criterion::GeomPlate_PlateG0Criterion(const TColgp_SequenceOfXY& theData,
                                                       const TColgp_SequenceOfXYZ& theG0Data,
                                                       const Standard_Real theMaximum,
                                                       const AdvApp2Var_CriterionType theType,
                                                       const AdvApp2Var_CriterionRepartition theRepart)
    : myData(theData), myG0Data(theG0Data)
{
  myMaxValue = theMaximum;
  myType = theType;
  myRepartition = theRepart;
}

Standard_Real GeomPlate_PlateG0Criterion::Value(const Geom_BSplineSurface& theApproximation) const
{
  if (myData.Length() != myG0Data.Length())
    return std::numeric_limits<double>::infinity();
  double anError = 0.0;
  gp_XYZ aLow(1e300, 1e300, 1e300), aHigh(-1e300, -1e300, -1e300);
  for (int anIndex = 1; anIndex <= myData.Length(); ++anIndex)
  {
    const gp_XY& aUV = myData.Value(anIndex);
    const gp_XYZ& aTarget = myG0Data.Value(anIndex);
    anError = std::max(anError, (theApproximation.Value(aUV.X(), aUV.Y()).XYZ() - aTarget).Modulus());
    for (int c = 1; c <= 3; ++c)
    {
      aLow.SetCoord(c, std::min(aLow.Coord(c), aTarget.Coord(c)));
      aHigh.SetCoord(c, std::max(aHigh.Coord(c), aTarget.Coord(c)));
    }
  }
  if (myType == AdvApp2Var_Relative && myData.Length() > 0)
  {
    const double aSize = (aHigh - aLow).Modulus();
    return aSize > 0.0 ? anError / aSize : anError;
  }
  return anError;
}
