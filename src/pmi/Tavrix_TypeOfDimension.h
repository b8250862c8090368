#ifndef Tavrix_TypeOfDimension_HeaderFile
#define Tavrix_TypeOfDimension_HeaderFile

//! What a dimension measures; it decides the prefix of its value.
enum Tavrix_TypeOfDimension : int
{
  Tavrix_TOD_None = -1,          //!< a label cell without dimension
  Tavrix_TOD_Linear = 0,         //!< sizes and location distances
  Tavrix_TOD_Thickness = 1,
  Tavrix_TOD_Unused = 2,         //!< produced nowhere; no prefix
  Tavrix_TOD_Angle = 3,
  Tavrix_TOD_Square = 4,
  Tavrix_TOD_Radius = 5,
  Tavrix_TOD_Diameter = 6,
  Tavrix_TOD_SphereRadius = 7,
  Tavrix_TOD_SphereDiameter = 8
};

#endif
