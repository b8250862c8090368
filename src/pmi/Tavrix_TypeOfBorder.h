#ifndef Tavrix_TypeOfBorder_HeaderFile
#define Tavrix_TypeOfBorder_HeaderFile

//! The frame drawn around a note's text.
enum Tavrix_TypeOfBorder : int
{
  Tavrix_TOB_None = -1,     //!< no border, no background
  Tavrix_TOB_Circle = 0,    //!< a circle through the frame's corners (balloons)
  Tavrix_TOB_Rectangle = 1, //!< a rectangle with the label's corner radius
  Tavrix_TOB_Table = 2      //!< the rectangle ruled between the text lines
};

#endif
