#include <IGESData_GlobalSection.hxx>

#include <UnitsMethods.hxx>

IGESData_GlobalSection::IGESData_GlobalSection()
: mySeparator(','),
  myEndMark(';'),
  myIntegerBits(32),
  myMaxPower10Single(38),
  myMaxDigitsSingle(6),
  myMaxPower10Double(308),
  myMaxDigitsDouble(15),
  myScale(1.0),
  myUnitFlag(2),
  myLineWeightGrad(1),
  myMaxLineWeight(0.0),
  myResolution(1.0e-7),
  myMaxCoord(0.0),
  myIGESVersion(11),
  myDraftingStandard(0)
{
}

Standard_Real IGESData_GlobalSection::UnitValue() const
{
  if (myUnitFlag != 3 && !UnitNameOf(myUnitFlag).IsEmpty())
    return UnitsMethods::GetLengthFactorValue(myUnitFlag);
  if (myUnitName.IsNull())
    return 1.0;
  TCollection_AsciiString aName = myUnitName->String();
  aName.LeftAdjust();
  aName.RightAdjust();
  const UnitsMethods_LengthUnit aUnit = UnitsMethods::LengthUnitFromString(aName.ToCString(), Standard_False);
  return aUnit != UnitsMethods_LengthUnit_Undefined ? UnitsMethods::GetLengthFactorValue(aUnit) : 1.0;
}

TCollection_AsciiString IGESData_GlobalSection::UnitNameOf(const Standard_Integer theFlag)
{
  if (theFlag == 3)
    return TCollection_AsciiString();
  TCollection_AsciiString aName(UnitsMethods::DumpLengthUnit(UnitsMethods_LengthUnit(theFlag)));
  if (aName.IsEqual("UNDEFINED"))
    return TCollection_AsciiString();
  aName.UpperCase();
  return aName;
}
