#include <UnitsTools.h>

#include <Interface_Static.hxx>
#include <UnitsMethods.hxx>

#include <cstring>

namespace
{
  //! Option texts indexed by LengthUnit; row 0 is no unit.
  const char* const THE_UNIT_TEXTS[] = { "", "INCH", "MM", "??", "FT", "MI", "M", "KM", "MIL", "UM", "CM", "UIN" };
  const int THE_NB_UNITS = 11;

  //! Declares an enumeration option with its definition lines, then lets
  //! theSetDefault give it its value.
  template <size_t N, class Func>
  void defineEnumOption(const char* theFamily, const char* theKey, const char* const (&theLines)[N],
                        const Func& theSetDefault)
  {
    if (Interface_Static::IsPresent(theKey))
    {
      return;
    }
    Interface_Static::Init(theFamily, theKey, 'e', "");
    for (const char* aLine : theLines)
    {
      Interface_Static::Init(theFamily, theKey, '&', aLine);
    }
    theSetDefault();
  }
}

void UnitsTools::InitStatic()
{
  DefineStaticUnitsOption("XGUI", "xstep.gui.unit", LengthUnit_MM);
}

void UnitsTools::DefineStaticUnitsOption(const char* theFamily, const char* theKey, LengthUnit theDefaultUnit)
{
  static const char* const THE_LINES[] = { "enum 1",  "eval INCH", "eval MM",  "eval ??", "eval FT", "eval MI",
                                           "eval M",  "eval KM",   "eval MIL", "eval UM", "eval CM", "eval UIN" };
  defineEnumOption(theFamily, theKey, THE_LINES,
                   [&]() { Interface_Static::SetCVal(theKey, UnitsToOption(theDefaultUnit)); });
}

const char* UnitsTools::UnitsToOption(LengthUnit theUnit)
{
  return theUnit >= 1 && theUnit <= THE_NB_UNITS ? THE_UNIT_TEXTS[theUnit] : "";
}

LengthUnit UnitsTools::OptionToUnits(const char* theText)
{
  if (theText != nullptr)
  {
    for (int aUnit = 1; aUnit <= THE_NB_UNITS; ++aUnit)
    {
      if (std::strcmp(THE_UNIT_TEXTS[aUnit], theText) == 0)
      {
        return LengthUnit(aUnit);
      }
    }
  }
  return LengthUnit_UNDEFINED;
}

LengthUnit UnitsTools::StaticOptionUnits(const char* theKey)
{
  return OptionToUnits(Interface_Static::CVal(theKey));
}

void UnitsTools::SetStaticOptionUnits(const char* theKey, LengthUnit theUnit)
{
  Interface_Static::SetIVal(theKey, theUnit);
}

double UnitsTools::UnitsScaleFactor(LengthUnit theFrom, LengthUnit theTo)
{
  if (theFrom == LengthUnit_UNDEFINED || theTo == LengthUnit_UNDEFINED)
  {
    return 1.0;
  }
  return UnitsMethods::GetLengthFactorValue(theFrom) / UnitsMethods::GetLengthFactorValue(theTo);
}

void UnitsTools::DefineStaticCoordSystemOption(const char* theFamily, const char* theKey,
                                               RWMesh_CoordinateSystem theDefaultSystem)
{
  static const char* const THE_LINES[] = { "enum -1", "eval ??", "eval Zup", "eval Yup" };
  defineEnumOption(theFamily, theKey, THE_LINES, [&]() { Interface_Static::SetIVal(theKey, theDefaultSystem); });
}

RWMesh_CoordinateSystem UnitsTools::StaticOptionCoordSystem(const char* theKey)
{
  if (!Interface_Static::IsPresent(theKey))
  {
    return RWMesh_CoordinateSystem_Undefined;
  }
  const int aValue = Interface_Static::IVal(theKey);
  return aValue == 0 || aValue == 1 ? RWMesh_CoordinateSystem(aValue) : RWMesh_CoordinateSystem_Undefined;
}

double UnitsTools::WorkingUnitInMeters()
{
  return UnitsScaleFactor(StaticOptionUnits("xstep.quorvane.unit"), LengthUnit_M);
}
