#ifndef Geom_BoundedSurface_HeaderFile
#define Geom_BoundedSurface_HeaderFile

#include <Geom_Surface.hxx>

//! Base of surfaces with finite bounds in both directions: Bezier and
//! B-spline surfaces, rectangular trimmed surfaces.
class Geom_BoundedSurface : public Geom_Surface
{
public:
  QRV_DEFINE_RTTI(Geom_BoundedSurface, Geom_Surface)
};

#endif
