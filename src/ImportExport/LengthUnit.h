#ifndef LengthUnit_HeaderFile
#define LengthUnit_HeaderFile

//! Length units by their IGES unit codes, so that the integer value of a
//! unit option equals the unit. The names follow the option texts;
//! LengthUnit_UNDEFINED is the text "??".
enum LengthUnit : int
{
  LengthUnit_INCH = 1,
  LengthUnit_MM = 2,
  LengthUnit_UNDEFINED = 3,
  LengthUnit_FT = 4,
  LengthUnit_MI = 5,
  LengthUnit_M = 6,
  LengthUnit_KM = 7,
  LengthUnit_MIL = 8,
  LengthUnit_UM = 9,
  LengthUnit_CM = 10,
  LengthUnit_UIN = 11,
};

#endif
