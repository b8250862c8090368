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
  return isKnownCode(aCode) ? UnitsMethods::GetLengthFactorValue(aCode) : 0.0;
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
  if (aWorking <= 0.0 || !isKnownCode(theFileUnit))
    return 1.0;
  return aWorking / UnitsMethods::GetLengthFactorValue(theFileUnit);
}

Standard_Integer XSUnits_Length::UnitCode(const Standard_Real theUnitInMM)
{
  if (!std::isfinite(theUnitInMM) || theUnitInMM <= 0.0)
    return 0;
  for (Standard_Integer aCode = 1; aCode <= 11; ++aCode)
  {
    if (!isKnownCode(aCode))
      continue;
    const Standard_Real aLength = UnitsMethods::GetLengthFactorValue(aCode);
    if (std::abs(aLength - theUnitInMM) <= 1.e-6 * aLength)
      return aCode;
  }
  return 0;
}
