#ifndef Tavrix_TypeOfMarker_HeaderFile
#define Tavrix_TypeOfMarker_HeaderFile

//! The marker a geometric tolerance's leader draws.
enum Tavrix_TypeOfMarker : int
{
  Tavrix_TOM_None = -1,
  Tavrix_TOM_AllAround = 0,
  Tavrix_TOM_AllOver = 1
};

#endif
