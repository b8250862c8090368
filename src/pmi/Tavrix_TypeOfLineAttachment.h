#ifndef Tavrix_TypeOfLineAttachment_HeaderFile
#define Tavrix_TypeOfLineAttachment_HeaderFile

//! Which points of a label frame a leader may start from.
enum Tavrix_TypeOfLineAttachment : int
{
  Tavrix_TOLA_LeftRight = 0,    //!< middles of the left and right sides
  Tavrix_TOLA_TopBottom = 1,    //!< middles of the top and bottom sides
  Tavrix_TOLA_FirstRow = 2,     //!< both sides at the middle of the first row
  Tavrix_TOLA_Sides = 3,        //!< middles of the four sides
  Tavrix_TOLA_Corners = 4,      //!< the four corners
  Tavrix_TOLA_BottomCorners = 5 //!< the two bottom corners
};

#endif
