#ifndef Tavrix_RadialDimensionGen_HeaderFile
#define Tavrix_RadialDimensionGen_HeaderFile

#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_DimensionGen.h>
#include <Tavrix_RadialDimensionT.h>

//! A radius or diameter built as one shape: the same circle, leader and
//! text as the one in the view (Tavrix_RadialDimension), the leader and
//! its arrow as edges, the value as glyph faces. A glyph builder given to a
//! constructor is shared with the other objects it is given to.
class Tavrix_RadialDimensionGen : public Tavrix_RadialDimensionT<Tavrix_DimensionGen>
{
  QRV_DEFINE_RTTI(Tavrix_RadialDimensionGen, Tavrix_DimensionGen)
public:
  //! Standard_ConstructionError for the types linear, angle and square.
  Tavrix_RadialDimensionGen(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType,
                            const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! At thePoint in thePlane; Standard_ConstructionError for the types linear and angle.
  Tavrix_RadialDimensionGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Ax2& thePlane,
                            Tavrix_TypeOfDimension theType,
                            const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! On the circle of theShape, in thePlane (invalid without one);
  //! Standard_ConstructionError for the types linear and angle.
  Tavrix_RadialDimensionGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                            const gp_Ax2& thePlane, Tavrix_TypeOfDimension theType,
                            const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);

  //! The label and the leader with its arrow in one compound; a null shape
  //! for an invalid dimension or when nothing was built.
  TopoDS_Shape BuildShape() override;

private:
  //! The glyph builder when one is given, the reference segment the font height.
  void setUp(const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! Standard_ConstructionError for linear and angle, and for square when asked.
  static void refuse(Tavrix_TypeOfDimension theType, bool theIsSquareRefused);
};

#endif
