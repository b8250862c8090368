#ifndef Aspect_TypeOfDeflection_HeaderFile
#define Aspect_TypeOfDeflection_HeaderFile

//! Whether a chordal deflection is relative to the object's size or absolute.
enum Aspect_TypeOfDeflection : int
{
  Aspect_TOD_RELATIVE = 0,
  Aspect_TOD_ABSOLUTE
};

#endif
