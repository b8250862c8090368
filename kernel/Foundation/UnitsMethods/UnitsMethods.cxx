#include <UnitsMethods.hxx>

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>

namespace
{
  std::atomic<double> THE_WORKING_UNIT_MM(1.0);
  std::atomic<double> THE_LENGTH_FACTOR(1.0);
  std::atomic<double> THE_PLANE_ANGLE_FACTOR(1.0);
  std::atomic<double> THE_SOLID_ANGLE_FACTOR(1.0);

  struct UnitRow
  {
    UnitsMethods_LengthUnit Unit;
    double Millimetres;
    const char* Symbol;
    const char* Names[4]; // other accepted spellings, null-terminated
  };

  const UnitRow THE_UNITS[] = {
    { UnitsMethods_LengthUnit_Inch, 25.4, "in", { "inch", "inches", nullptr } },
    { UnitsMethods_LengthUnit_Millimeter, 1.0, "mm", { "millimeter", "millimetre", "millimeters", "millimetres" } },
    { UnitsMethods_LengthUnit_Foot, 304.8, "ft", { "foot", "feet", nullptr } },
    { UnitsMethods_LengthUnit_Mile, 1609344.0, "mi", { "mile", "miles", nullptr } },
    { UnitsMethods_LengthUnit_Meter, 1000.0, "m", { "meter", "metre", "meters", "metres" } },
    { UnitsMethods_LengthUnit_Kilometer, 1000000.0, "km", { "kilometer", "kilometre", "kilometers", "kilometres" } },
    { UnitsMethods_LengthUnit_Mil, 0.0254, "mil", { "mils", "thou", nullptr } },
    { UnitsMethods_LengthUnit_Micron, 0.001, "um", { "micron", "microns", "micrometer", "micrometre" } },
    { UnitsMethods_LengthUnit_Centimeter, 10.0, "cm", { "centimeter", "centimetre", "centimeters", "centimetres" } },
    { UnitsMethods_LengthUnit_Microinch, 0.0000254, "uin", { "microinch", "microinches", nullptr } },
  };

  const UnitRow* findUnit(const UnitsMethods_LengthUnit theUnit)
  {
    for (const UnitRow& aRow : THE_UNITS)
    {
      if (aRow.Unit == theUnit)
        return &aRow;
    }
    return nullptr;
  }

  bool sameText(const char* theA, const char* theB, const bool theCaseSensitive)
  {
    if (theCaseSensitive)
      return std::strcmp(theA, theB) == 0;
    for (; *theA != '\0' && *theB != '\0'; ++theA, ++theB)
    {
      if (std::tolower(static_cast<unsigned char>(*theA)) != std::tolower(static_cast<unsigned char>(*theB)))
        return false;
    }
    return *theA == *theB;
  }

  bool isValidFactor(const double theValue)
  {
    return std::isfinite(theValue) && theValue > 0.0;
  }
}

Standard_Real UnitsMethods::GetLengthFactorValue(const Standard_Integer theUnit)
{
  const UnitRow* aRow = findUnit(UnitsMethods_LengthUnit(theUnit));
  return aRow != nullptr ? aRow->Millimetres : 1.0;
}

Standard_Real UnitsMethods::GetLengthUnitScale(const UnitsMethods_LengthUnit theFromUnit,
                                               const UnitsMethods_LengthUnit theToUnit)
{
  const UnitRow* aFrom = findUnit(theFromUnit);
  const UnitRow* aTo = findUnit(theToUnit);
  if (aFrom == nullptr || aTo == nullptr)
    return 1.0;
  return aFrom->Millimetres / aTo->Millimetres;
}

Standard_CString UnitsMethods::DumpLengthUnit(const UnitsMethods_LengthUnit theUnit)
{
  const UnitRow* aRow = findUnit(theUnit);
  return aRow != nullptr ? aRow->Symbol : "UNDEFINED";
}

Standard_CString UnitsMethods::DumpLengthUnit(const Standard_Real theScaleFactor, const UnitsMethods_LengthUnit theBaseUnit)
{
  const UnitRow* aBase = findUnit(theBaseUnit);
  if (aBase == nullptr || !isValidFactor(theScaleFactor))
    return "UNDEFINED";
  const double aMillimetres = theScaleFactor * aBase->Millimetres;
  for (const UnitRow& aRow : THE_UNITS)
  {
    if (std::abs(aRow.Millimetres - aMillimetres) <= 1e-9 * aRow.Millimetres)
      return aRow.Symbol;
  }
  return "UNDEFINED";
}

UnitsMethods_LengthUnit UnitsMethods::LengthUnitFromString(Standard_CString theStr, const Standard_Boolean theCaseSensitive)
{
  if (theStr == nullptr)
    return UnitsMethods_LengthUnit_Undefined;
  for (const UnitRow& aRow : THE_UNITS)
  {
    if (sameText(theStr, aRow.Symbol, theCaseSensitive))
      return aRow.Unit;
    for (const char* aName : aRow.Names)
    {
      if (aName != nullptr && sameText(theStr, aName, theCaseSensitive))
        return aRow.Unit;
    }
  }
  return UnitsMethods_LengthUnit_Undefined;
}

Standard_Real UnitsMethods::GetQuorvaneLengthUnit(const UnitsMethods_LengthUnit theBaseUnit)
{
  const UnitRow* aBase = findUnit(theBaseUnit);
  const double aMillimetres = THE_WORKING_UNIT_MM.load(std::memory_order_relaxed);
  return aBase != nullptr ? aMillimetres / aBase->Millimetres : aMillimetres;
}

void UnitsMethods::SetQuorvaneLengthUnit(const Standard_Real theUnitValue, const UnitsMethods_LengthUnit theBaseUnit)
{
  const UnitRow* aBase = findUnit(theBaseUnit);
  const double aMillimetres = theUnitValue * (aBase != nullptr ? aBase->Millimetres : 1.0);
  if (isValidFactor(aMillimetres))
    THE_WORKING_UNIT_MM.store(aMillimetres, std::memory_order_relaxed);
}

void UnitsMethods::SetQuorvaneLengthUnit(const Standard_Integer theUnit)
{
  const UnitRow* aRow = findUnit(UnitsMethods_LengthUnit(theUnit));
  if (aRow != nullptr)
    THE_WORKING_UNIT_MM.store(aRow->Millimetres, std::memory_order_relaxed);
}

void UnitsMethods::InitializeFactors(const Standard_Real theLengthFactor, const Standard_Real thePlaneAngleFactor,
                                     const Standard_Real theSolidAngleFactor)
{
  THE_LENGTH_FACTOR.store(theLengthFactor, std::memory_order_relaxed);
  THE_PLANE_ANGLE_FACTOR.store(thePlaneAngleFactor, std::memory_order_relaxed);
  THE_SOLID_ANGLE_FACTOR.store(theSolidAngleFactor, std::memory_order_relaxed);
}

Standard_Real UnitsMethods::LengthFactor()
{
  return THE_LENGTH_FACTOR.load(std::memory_order_relaxed);
}

Standard_Real UnitsMethods::PlaneAngleFactor()
{
  return THE_PLANE_ANGLE_FACTOR.load(std::memory_order_relaxed);
}

Standard_Real UnitsMethods::SolidAngleFactor()
{
  return THE_SOLID_ANGLE_FACTOR.load(std::memory_order_relaxed);
}
