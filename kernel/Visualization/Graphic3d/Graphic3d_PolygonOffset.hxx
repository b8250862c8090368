#ifndef Graphic3d_PolygonOffset_HeaderFile
#define Graphic3d_PolygonOffset_HeaderFile

#include <Aspect_PolygonOffsetMode.hxx>
#include <Standard_TypeDef.hxx>

//! Depth offset of primitives: depth + Factor * slope + Units * the smallest
//! resolvable depth step, applied to the kinds of primitives of Mode.
struct Graphic3d_PolygonOffset
{
  Aspect_PolygonOffsetMode Mode;
  Standard_ShortReal Factor;
  Standard_ShortReal Units;

  //! Fill primitives pushed back by one step, which keeps edges drawn on top visible.
  Graphic3d_PolygonOffset() : Mode(Aspect_POM_Fill), Factor(1.0f), Units(1.0f) {}

  bool operator==(const Graphic3d_PolygonOffset& theOther) const
  {
    return Mode == theOther.Mode && Factor == theOther.Factor && Units == theOther.Units;
  }
  bool operator!=(const Graphic3d_PolygonOffset& theOther) const { return !(*this == theOther); }
};

#endif
