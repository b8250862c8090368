#ifndef BOPTools_AlgoTools3D_HeaderFile
#define BOPTools_AlgoTools3D_HeaderFile

#include <Geom_Surface.hxx>
#include <gp_Dir.hxx>

//! Geometric helpers of the boolean operations.
class BOPTools_AlgoTools3D
{
public:
  //! The unit normal D1U x D1V of theSurface at (theU, theV) (the face's
  //! orientation not applied). Where that product vanishes (a pole, an
  //! apex) the limit from the nearest regular point inside the bounds is
  //! taken. False, theDir unchanged, for a null surface, non-finite
  //! values or no normal found.
  static Standard_Boolean GetNormalToSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                             const Standard_Real theU, const Standard_Real theV, gp_Dir& theDir);
};

#endif
