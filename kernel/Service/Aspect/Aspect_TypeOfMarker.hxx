#ifndef Aspect_TypeOfMarker_HeaderFile
#define Aspect_TypeOfMarker_HeaderFile

//! Point marker shapes.
enum Aspect_TypeOfMarker : int
{
  Aspect_TOM_EMPTY = -1,   //!< no marker drawn
  Aspect_TOM_POINT = 0,    //!< "."
  Aspect_TOM_PLUS,         //!< "+"
  Aspect_TOM_STAR,         //!< "*"
  Aspect_TOM_X,            //!< "x"
  Aspect_TOM_O,            //!< "o"
  Aspect_TOM_O_POINT,      //!< a point inside a circle
  Aspect_TOM_O_PLUS,       //!< a plus inside a circle
  Aspect_TOM_O_STAR,       //!< a star inside a circle
  Aspect_TOM_O_X,          //!< a cross inside a circle
  Aspect_TOM_RING1,        //!< a large ring
  Aspect_TOM_RING2,        //!< a medium ring
  Aspect_TOM_RING3,        //!< a small ring
  Aspect_TOM_BALL,         //!< a shaded ball
  Aspect_TOM_USERDEFINED   //!< image given by the caller
};

#endif
