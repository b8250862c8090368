#ifndef Extrema_ExtFlag_HeaderFile
#define Extrema_ExtFlag_HeaderFile

//! Which extrema of the distance a search keeps.
enum Extrema_ExtFlag : int
{
  Extrema_ExtFlag_MIN = 0,
  Extrema_ExtFlag_MAX,
  Extrema_ExtFlag_MINMAX
};

#endif
