#ifndef Tavrix_TypeOfShapeSelection_HeaderFile
#define Tavrix_TypeOfShapeSelection_HeaderFile

//! When attachment shapes are highlighted with their object: never, on
//! selection only (outside immediate drawing), on detection only (during
//! immediate drawing) or always (any other value too).
enum Tavrix_TypeOfShapeSelection : int
{
  Tavrix_TOSS_None = -1,
  Tavrix_TOSS_Selected = 0,
  Tavrix_TOSS_Detected = 1,
  Tavrix_TOSS_Both = 2
};

#endif
