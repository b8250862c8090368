#include <XCAFDoc_LengthUnit.hxx>

const Standard_GUID& XCAFDoc_LengthUnit::GetID()
{
  static const Standard_GUID THE_ID("C1160A6A-90E1-4A07-BF3D-E1EB5F43A429");
  return THE_ID;
}

quorvane::handle<XCAFDoc_LengthUnit> XCAFDoc_LengthUnit::Set(const TDF_Label& theLabel,
                                                            const TCollection_AsciiString& theUnitName,
                                                            const Standard_Real theUnitValue)
{
  quorvane::handle<XCAFDoc_LengthUnit> aUnit;
  if (!theLabel.FindAttribute(GetID(), aUnit))
  {
    aUnit = new XCAFDoc_LengthUnit();
    theLabel.AddAttribute(aUnit);
  }
  aUnit->Set(theUnitName, theUnitValue);
  return aUnit;
}

void XCAFDoc_LengthUnit::Set(const TCollection_AsciiString& theUnitName, const Standard_Real theUnitValue)
{
  Backup();
  myUnitName = theUnitName;
  myUnitScaleValue = theUnitValue;
}

void XCAFDoc_LengthUnit::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const XCAFDoc_LengthUnit* aWith = dynamic_cast<const XCAFDoc_LengthUnit*>(theWith.get()))
  {
    myUnitName = aWith->myUnitName;
    myUnitScaleValue = aWith->myUnitScaleValue;
  }
}

void XCAFDoc_LengthUnit::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                               const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_LengthUnit* anInto = dynamic_cast<XCAFDoc_LengthUnit*>(theInto.get()))
    anInto->Set(myUnitName, myUnitScaleValue);
}
