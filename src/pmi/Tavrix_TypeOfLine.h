#ifndef Tavrix_TypeOfLine_HeaderFile
#define Tavrix_TypeOfLine_HeaderFile

//! The line joining a note's text to its anchor.
enum Tavrix_TypeOfLine : int
{
  Tavrix_TOL_Leader = 0,   //!< Tavrix_SingleSegments: one segment with a terminator
  Tavrix_TOL_Aligned = 1,  //!< Tavrix_SingleAlignedSegments: along a given direction
  Tavrix_TOL_Extension = 2 //!< Tavrix_SingleExtSegments: an extension line along a given direction
};

#endif
