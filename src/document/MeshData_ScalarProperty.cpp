#include <MeshData_ScalarProperty.h>

MeshData_ScalarProperty::MeshData_ScalarProperty(const TCollection_AsciiString& theName,
                                                 const MappingType theMapping,
                                                 const Standard_Integer theIncrement)
: MeshData_Property(theName, theMapping),
  myValues(theIncrement),
  myMinValue(0.0),
  myMaxValue(-1.0)
{
}

void MeshData_ScalarProperty::Init(const Standard_Integer theCount, const float theValue)
{
  myValues.Clear();
  if (theCount < 1)
    return;
  myValues.SetValue(theCount - 1, theValue);
  for (float& aValue : myValues)
    aValue = theValue;
}
