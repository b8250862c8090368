#ifndef Tavrix_TypeOfArrow_HeaderFile
#define Tavrix_TypeOfArrow_HeaderFile

//! The terminator at the end of a PMI leader.
enum Tavrix_TypeOfArrow : int
{
  Tavrix_TOA_None = -1,
  Tavrix_TOA_Dot = 0,       //!< Tavrix_Dot: datum targets, tolerances, notes
  Tavrix_TOA_Arrow = 1,     //!< Tavrix_Arrow: radial dimensions
  Tavrix_TOA_DatumArrow = 2 //!< Tavrix_DatumArrow: datums
};

#endif
