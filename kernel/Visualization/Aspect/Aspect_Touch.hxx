#ifndef Aspect_Touch_HeaderFile
#define Aspect_Touch_HeaderFile

#include <Graphic3d_Vec2.hxx>

//! One finger on a touch screen: where it went down and where it is now, in
//! pixels.
struct Aspect_Touch
{
  Graphic3d_Vec2d From;
  Graphic3d_Vec2d To;
  bool IsPreciseDevice; //!< a pen or a mouse rather than a finger

  Aspect_Touch() : IsPreciseDevice(false) {}

  Aspect_Touch(const Graphic3d_Vec2d& thePnt, bool theIsPreciseDevice)
  : From(thePnt), To(thePnt), IsPreciseDevice(theIsPreciseDevice)
  {
  }

  //! How far the finger moved since it went down.
  Graphic3d_Vec2d Delta() const { return To - From; }
};

#endif
