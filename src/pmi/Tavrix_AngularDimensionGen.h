#ifndef Tavrix_AngularDimensionGen_HeaderFile
#define Tavrix_AngularDimensionGen_HeaderFile

#include <Tavrix_AngularDimensionT.h>
#include <Tavrix_DimensionGen.h>

//! An angle built as one shape: the same points, plane and text as the one
//! in the view (Tavrix_AngularDimension), its arc and lines as edges and its
//! value as glyph faces.
class Tavrix_AngularDimensionGen : public Tavrix_AngularDimensionT<Tavrix_DimensionGen>
{
  QRV_DEFINE_RTTI(Tavrix_AngularDimensionGen, Tavrix_DimensionGen)
public:
  using Tavrix_AngularDimensionT::Tavrix_AngularDimensionT;
};

#endif
