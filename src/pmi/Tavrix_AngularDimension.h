#ifndef Tavrix_AngularDimension_HeaderFile
#define Tavrix_AngularDimension_HeaderFile

#include <Tavrix_AngularDimensionT.h>
#include <Tavrix_Dimension.h>

//! An angle shown in the view: an arc between the directions from a vertex
//! to two points, with extension lines, arrows and the value in degrees.
//! The working plane follows the points: kept while both directions lie in
//! it, else the plane through the three points. The line geometry is a
//! Tavrix_AngularSegments.
class Tavrix_AngularDimension : public Tavrix_AngularDimensionT<Tavrix_Dimension>
{
  QRV_DEFINE_RTTI(Tavrix_AngularDimension, Tavrix_Dimension)
public:
  using Tavrix_AngularDimensionT::Tavrix_AngularDimensionT;
};

#endif
