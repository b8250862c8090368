#ifndef UnitsMethods_LengthUnit_HeaderFile
#define UnitsMethods_LengthUnit_HeaderFile

//! Length units. The values are the unit codes of the IGES global section,
//! which exchange options and files use as they are; code 3 (a unit named
//! by text) has no member, and 0 means no unit is known.
enum UnitsMethods_LengthUnit : int
{
  UnitsMethods_LengthUnit_Undefined  = 0,
  UnitsMethods_LengthUnit_Inch       = 1,
  UnitsMethods_LengthUnit_Millimeter = 2,
  UnitsMethods_LengthUnit_Foot       = 4,
  UnitsMethods_LengthUnit_Mile       = 5,
  UnitsMethods_LengthUnit_Meter      = 6,
  UnitsMethods_LengthUnit_Kilometer  = 7,
  UnitsMethods_LengthUnit_Mil        = 8,
  UnitsMethods_LengthUnit_Micron     = 9,
  UnitsMethods_LengthUnit_Centimeter = 10,
  UnitsMethods_LengthUnit_Microinch  = 11
};

#endif
