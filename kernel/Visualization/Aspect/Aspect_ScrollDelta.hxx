#ifndef Aspect_ScrollDelta_HeaderFile
#define Aspect_ScrollDelta_HeaderFile

#include <Aspect_VKeyFlags.hxx>
#include <Graphic3d_Vec2.hxx>

//! One step of a mouse wheel or pinch: the amount (positive zooms in), the
//! pixel it happened at (negative coordinates: no point, the view centre is
//! meant) and the modifier keys held.
struct Aspect_ScrollDelta
{
  Graphic3d_Vec2i Point;
  Standard_Real Delta;
  Aspect_VKeyFlags Flags;

  Aspect_ScrollDelta() : Point(-1, -1), Delta(0.0), Flags(Aspect_VKeyFlags_NONE) {}

  Aspect_ScrollDelta(const Graphic3d_Vec2i& thePnt, Standard_Real theValue,
                     Aspect_VKeyFlags theFlags = Aspect_VKeyFlags_NONE)
  : Point(thePnt), Delta(theValue), Flags(theFlags)
  {
  }

  //! A step without a point.
  explicit Aspect_ScrollDelta(Standard_Real theValue, Aspect_VKeyFlags theFlags = Aspect_VKeyFlags_NONE)
  : Point(-1, -1), Delta(theValue), Flags(theFlags)
  {
  }

  bool HasPoint() const { return Point.x() >= 0 && Point.y() >= 0; }
  void ResetPoint() { Point.SetValues(-1, -1); }
};

#endif
