#ifndef Tavrix_LinearDimension_HeaderFile
#define Tavrix_LinearDimension_HeaderFile

#include <Tavrix_Dimension.h>
#include <Tavrix_LinearDimensionT.h>

//! The distance between two attachment points shown in the view: dimension
//! line with arrows, two extension lines and the value label, in a working
//! plane. The points come from points, a circle (radius and diameter drawn
//! across it), shapes, a curve's ends or location kinds of circles and
//! spheres; the line geometry is a Tavrix_LinearSegments.
//!
//! Argument errors (a refused type) throw the kernel's construction error.
//! Kernel failures while the geometry is stored leave the dimension invalid
//! with one message ("PMI create linear dimension" and its name).
class Tavrix_LinearDimension : public Tavrix_LinearDimensionT<Tavrix_Dimension>
{
  QRV_DEFINE_RTTI(Tavrix_LinearDimension, Tavrix_Dimension)
public:
  using Tavrix_LinearDimensionT::Tavrix_LinearDimensionT;
};

#endif
