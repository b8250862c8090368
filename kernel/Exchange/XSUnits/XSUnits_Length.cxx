#include <XSUnits_Length.hxx>

#include <Interface_Static.hxx>
#include <UnitsMethods.hxx>

#include <cmath>

namespace
{
  // Codes 1 to 11, code 3 (a unit named by text) excepted, have a length.
  bool isKnownCode(const Standard_Integer theCode)
  {
    return theCode >= 1 && theCode <= 11 && theCode != 3;
  }
}

Standard_Real XSUnits_Length::WorkingUnitInMM()
{
  if (!Interface_Static::IsPresent("xstep.quorvane.unit"))
    return 0.0;
  const Standard_Integer aCode = Interface_Static::IVal("xstep.quorvane.unit");
  return CodeInMM(aCode);
}

Standard_Real XSUnits_Length::ReadScale(const Standard_Real theFileUnitInMM)
{
  const Standard_Real aWorking = WorkingUnitInMM();
  if (aWorking <= 0.0 || !std::isfinite(theFileUnitInMM) || theFileUnitInMM <= 0.0)
    return 1.0;
  return theFileUnitInMM / aWorking;
}

Standard_Real XSUnits_Length::WriteScale(const Standard_Integer theFileUnit)
{
  const Standard_Real aWorking = WorkingUnitInMM();
  const Standard_Real aFile = CodeInMM(theFileUnit);
  if (aWorking <= 0.0 || aFile <= 0.0)
    return 1.0;
  return aWorking / aFile;
}

Standard_Real XSUnits_Length::CodeInMM(const Standard_Integer theCode)
{
  return isKnownCode(theCode) ? UnitsMethods::GetLengthFactorValue(theCode) : 0.0;
}

Standard_Integer XSUnits_Length::CodeOfName(const TCollection_AsciiString& theName)
{
  TCollection_AsciiString aName = theName;
  aName.LeftAdjust();
  aName.RightAdjust();
  const Standard_Integer aCode = Standard_Integer(UnitsMethods::LengthUnitFromString(aName.ToCString(), Standard_False));
  return isKnownCode(aCode) ? aCode : 0;
}

TCollection_AsciiString XSUnits_Length::NameOfCode(const Standard_Integer theCode)
{
  if (!isKnownCode(theCode))
    return TCollection_AsciiString();
  TCollection_AsciiString aName(UnitsMethods::DumpLengthUnit(UnitsMethods_LengthUnit(theCode)));
  aName.UpperCase();
  return aName;
}

Standard_Integer XSUnits_Length::UnitCode(const Standard_Real theUnitInMM)
{
  if (!std::isfinite(theUnitInMM) || theUnitInMM <= 0.0)
    return 0;
  for (Standard_Integer aCode = 1; aCode <= 11; ++aCode)
  {
    const Standard_Real aLength = CodeInMM(aCode);
    if (aLength > 0.0 && std::abs(aLength - theUnitInMM) <= 1.e-6 * aLength)
      return aCode;
  }
  return 0;
}
