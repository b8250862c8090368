#ifndef BndLib_AddSurface_HeaderFile
#define BndLib_AddSurface_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Bnd_Box.hxx>

//! Bounding boxes of surfaces over a parameter domain, by the rules of
//! BndLib_Add3dCurve: planes, cylinders, cones, spheres and tori exact
//! (the extreme coordinates over the domain in closed form: their
//! boundary isos and the interior extremes of each coordinate), Bezier and
//! B-spline surfaces their refined pole boxes, extrusions and revolutions
//! from the boxes of their curves, offsets and trimmed surfaces through
//! their basis, so that every point of the surface is inside. Unbounded
//! directions open only the sides the surface runs off towards (a plane's
//! X and Y directions, a cylinder's axis, a cone's generatrices). theTol
//! enlarges the box.
class BndLib_AddSurface
{
public:
  //! theS over its own bounds.
  static void Add(const Adaptor3d_Surface& theS, const Standard_Real theTol, Bnd_Box& theB);
  //! theS over [theUMin, theUMax] x [theVMin, theVMax].
  static void Add(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUMax,
                  const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Real theTol, Bnd_Box& theB);
};

#endif
