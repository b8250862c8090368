#ifndef Aspect_InteriorStyle_HeaderFile
#define Aspect_InteriorStyle_HeaderFile

//! How the inside of a filled area is drawn.
enum Aspect_InteriorStyle : int
{
  Aspect_IS_EMPTY = -1,    //!< not filled (only its edges, when they are drawn)
  Aspect_IS_SOLID = 0,     //!< filled with the interior colour
  Aspect_IS_HATCH,         //!< filled with a hatch pattern
  Aspect_IS_HIDDENLINE,    //!< filled with the background colour (hidden-line drawing)
  Aspect_IS_POINT          //!< only the vertices are drawn
};

#endif
