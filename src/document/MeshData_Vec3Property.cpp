#include <MeshData_Vec3Property.h>

#include <cmath>

MeshData_Vec3Property::MeshData_Vec3Property(const TCollection_AsciiString& theName,
                                             const MappingType theMapping,
                                             const Standard_Integer theIncrement)
: MeshData_ScalarProperty(theName, theMapping, theIncrement),
  myVectors(256)
{
}

void MeshData_Vec3Property::Init(const Standard_Integer theCount, const NCollection_Vec3<float>& theVector,
                                 const float theValue)
{
  myVectors.Clear();
  MeshData_ScalarProperty::Init(theCount, theValue);
  if (theCount < 1)
    return;
  myVectors.SetValue(theCount - 1, theVector);
  for (NCollection_Vec3<float>& aVec : myVectors)
    aVec = theVector;
}

void MeshData_Vec3Property::SetValue(const Standard_Integer theIndex, const gp_XYZ& theVector)
{
  myVectors.SetValue(theIndex, NCollection_Vec3<float>(float(theVector.X()), float(theVector.Y()),
                                                       float(theVector.Z())));
  if (std::isnan(theVector.X()) || std::isnan(theVector.Y()) || std::isnan(theVector.Z()))
    return;

  const double aLength = std::sqrt(theVector.X() * theVector.X() + theVector.Y() * theVector.Y()
                                   + theVector.Z() * theVector.Z());
  myValues.SetValue(theIndex, float(aLength));
  if (!HasRange())
  {
    myMinValue = aLength;
    myMaxValue = aLength;
  }
  else
  {
    myMinValue = std::min(myMinValue, aLength);
    myMaxValue = std::max(myMaxValue, aLength);
  }
}
