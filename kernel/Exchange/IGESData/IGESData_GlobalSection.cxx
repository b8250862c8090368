#include <IGESData_GlobalSection.hxx>

#include <XSUnits_Length.hxx>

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
  const Standard_Real aFromFlag = XSUnits_Length::CodeInMM(myUnitFlag);
  if (aFromFlag > 0.0 || myUnitName.IsNull())
    return aFromFlag > 0.0 ? aFromFlag : 1.0;
  const Standard_Real aFromName = XSUnits_Length::CodeInMM(XSUnits_Length::CodeOfName(myUnitName->String()));
  return aFromName > 0.0 ? aFromName : 1.0;
}

TCollection_AsciiString IGESData_GlobalSection::UnitNameOf(const Standard_Integer theFlag)
{
  return XSUnits_Length::NameOfCode(theFlag);
}
