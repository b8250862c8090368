#include <ShapeExtend_CompositeSurface.hxx>

#include <Standard_OutOfRange.hxx>

#include <cmath>

ShapeExtend_CompositeSurface::ShapeExtend_CompositeSurface() {}

Standard_Boolean ShapeExtend_CompositeSurface::Init(
  const NCollection_Array2<quorvane::handle<Geom_Surface>>& thePatches, const TColStd_Array1OfReal& theUJoints,
  const TColStd_Array1OfReal& theVJoints)
{
  if (thePatches.RowLength() < 1 || thePatches.ColLength() < 1
      || theUJoints.Length() != thePatches.ColLength() + 1 || theVJoints.Length() != thePatches.RowLength() + 1)
    return Standard_False;
  for (Standard_Integer i = thePatches.LowerRow(); i <= thePatches.UpperRow(); ++i)
    for (Standard_Integer j = thePatches.LowerCol(); j <= thePatches.UpperCol(); ++j)
      if (thePatches.Value(i, j).IsNull())
        return Standard_False;
  auto isIncreasing = [](const TColStd_Array1OfReal& theJoints) {
    for (Standard_Integer i = theJoints.Lower(); i <= theJoints.Upper(); ++i)
      if (!std::isfinite(theJoints.Value(i)) || (i > theJoints.Lower() && theJoints.Value(i) <= theJoints.Value(i - 1)))
        return false;
    return true;
  };
  if (!isIncreasing(theUJoints) || !isIncreasing(theVJoints))
    return Standard_False;

  myPatches.Resize(1, thePatches.ColLength(), 1, thePatches.RowLength(), Standard_False);
  for (Standard_Integer i = 0; i < thePatches.ColLength(); ++i)
    for (Standard_Integer j = 0; j < thePatches.RowLength(); ++j)
      myPatches.SetValue(i + 1, j + 1, thePatches.Value(thePatches.LowerRow() + i, thePatches.LowerCol() + j));
  myUJoints.Resize(1, theUJoints.Length(), Standard_False);
  for (Standard_Integer i = 0; i < theUJoints.Length(); ++i)
    myUJoints.SetValue(i + 1, theUJoints.Value(theUJoints.Lower() + i));
  myVJoints.Resize(1, theVJoints.Length(), Standard_False);
  for (Standard_Integer j = 0; j < theVJoints.Length(); ++j)
    myVJoints.SetValue(j + 1, theVJoints.Value(theVJoints.Lower() + j));
  return Standard_True;
}

Standard_Integer ShapeExtend_CompositeSurface::NbUPatches() const
{
  return myPatches.IsEmpty() ? 0 : myPatches.ColLength();
}

Standard_Integer ShapeExtend_CompositeSurface::NbVPatches() const
{
  return myPatches.IsEmpty() ? 0 : myPatches.RowLength();
}

const quorvane::handle<Geom_Surface>& ShapeExtend_CompositeSurface::Patch(const Standard_Integer theI,
                                                                          const Standard_Integer theJ) const
{
  if (theI < 1 || theI > NbUPatches() || theJ < 1 || theJ > NbVPatches())
    throw Standard_OutOfRange("ShapeExtend_CompositeSurface::Patch() - index out of range");
  return myPatches.Value(theI, theJ);
}

Standard_Real ShapeExtend_CompositeSurface::UJointValue(const Standard_Integer theI) const
{
  if (theI < 1 || theI > myUJoints.Length())
    throw Standard_OutOfRange("ShapeExtend_CompositeSurface::UJointValue() - index out of range");
  return myUJoints.Value(theI);
}

Standard_Real ShapeExtend_CompositeSurface::VJointValue(const Standard_Integer theJ) const
{
  if (theJ < 1 || theJ > myVJoints.Length())
    throw Standard_OutOfRange("ShapeExtend_CompositeSurface::VJointValue() - index out of range");
  return myVJoints.Value(theJ);
}
