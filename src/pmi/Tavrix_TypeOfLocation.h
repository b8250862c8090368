#ifndef Tavrix_TypeOfLocation_HeaderFile
#define Tavrix_TypeOfLocation_HeaderFile

//! The point of a circle or sphere a location dimension attaches to, D
//! being the direction from its centre toward the dimension's other element.
enum Tavrix_TypeOfLocation : int
{
  Tavrix_TOL_Inner = 0,  //!< centre + radius x D: the side facing the other element
  Tavrix_TOL_Center = 1, //!< the centre
  Tavrix_TOL_Outer = 2   //!< centre - radius x D: the far side
};

#endif
