#ifndef Tavrix_LinearDimensionGen_HeaderFile
#define Tavrix_LinearDimensionGen_HeaderFile

#include <Tavrix_DimensionGen.h>
#include <Tavrix_LinearDimensionT.h>

//! A linear dimension built as one shape: the same points, planes and text
//! as the one in the view (Tavrix_LinearDimension), its lines as edges and
//! its value as glyph faces. The shape constructors take every type.
class Tavrix_LinearDimensionGen : public Tavrix_LinearDimensionT<Tavrix_DimensionGen>
{
  QRV_DEFINE_RTTI(Tavrix_LinearDimensionGen, Tavrix_DimensionGen)
public:
  using Tavrix_LinearDimensionT::Tavrix_LinearDimensionT;
  //! The distance between a vertex at thePoint and theShape, of theType.
  Tavrix_LinearDimensionGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const TopoDS_Shape& theShape,
                            Tavrix_TypeOfDimension theType);
};

#endif
