#ifndef Tavrix_TypeOfPosition_HeaderFile
#define Tavrix_TypeOfPosition_HeaderFile

//! Where a child note sits around its parent's label, as side bits: 1 top,
//! 2 bottom, 4 left, 8 right. Other combinations place nothing.
enum Tavrix_TypeOfPosition : int
{
  Tavrix_TOP_Top = 1,
  Tavrix_TOP_Bottom = 2,
  Tavrix_TOP_Left = 4,
  Tavrix_TOP_TopLeft = 5,
  Tavrix_TOP_BottomLeft = 6,
  Tavrix_TOP_Right = 8,
  Tavrix_TOP_TopRight = 9,
  Tavrix_TOP_BottomRight = 10
};

#endif
