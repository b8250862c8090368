#include <ShapeAnalysis_Geom.hxx>

#include <Standard_Failure.hxx>

#include <cmath>

Standard_Boolean ShapeAnalysis_Geom::PositionTrsf(const quorvane::handle<TColStd_HArray2OfReal>& theCoefs,
                                                  gp_Trsf& theTrsf, const Standard_Real theUnit,
                                                  const Standard_Real thePrec)
{
  if (theCoefs.IsNull() || theCoefs->NbRows() != 3 || (theCoefs->NbColumns() != 3 && theCoefs->NbColumns() != 4)
      || !std::isfinite(theUnit) || !std::isfinite(thePrec))
    return Standard_False;
  const Standard_Integer aRow0 = theCoefs->LowerRow(), aCol0 = theCoefs->LowerCol();
  auto aValue = [&](const int theRow, const int theCol) { return theCoefs->Value(aRow0 + theRow, aCol0 + theCol); };
  gp_XYZ aCols[3];
  for (int j = 0; j < 3; ++j)
    aCols[j].SetCoord(aValue(0, j), aValue(1, j), aValue(2, j));
  gp_XYZ aShift(0.0, 0.0, 0.0);
  if (theCoefs->NbColumns() == 4)
    aShift.SetCoord(aValue(0, 3), aValue(1, 3), aValue(2, 3));
  for (int j = 0; j < 3; ++j)
    for (int i = 1; i <= 3; ++i)
      if (!std::isfinite(aCols[j].Coord(i)) || !std::isfinite(aShift.Coord(i)))
        return Standard_False;

  // A rotation, possibly mirrored, times one scale: columns of one length,
  // pairwise orthogonal, both within thePrec relative to that length.
  const Standard_Real aLength = aCols[0].Modulus();
  const Standard_Real aPrec = thePrec > 0.0 ? thePrec : 1.0e-7;
  if (!(aLength > 0.0))
    return Standard_False;
  for (int j = 0; j < 3; ++j)
  {
    if (std::fabs(aCols[j].Modulus() - aLength) > aPrec * aLength)
      return Standard_False;
    if (std::fabs(aCols[j].Dot(aCols[(j + 1) % 3])) > aPrec * aLength * aLength)
      return Standard_False;
  }
  const gp_XYZ aT = aShift * theUnit;
  gp_Trsf aTrsf;
  try
  {
    aTrsf.SetValues(aCols[0].X(), aCols[1].X(), aCols[2].X(), aT.X(), aCols[0].Y(), aCols[1].Y(), aCols[2].Y(),
                    aT.Y(), aCols[0].Z(), aCols[1].Z(), aCols[2].Z(), aT.Z());
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
  theTrsf = aTrsf;
  return Standard_True;
}
