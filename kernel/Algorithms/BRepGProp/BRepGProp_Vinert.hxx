#ifndef BRepGProp_Vinert_HeaderFile
#define BRepGProp_Vinert_HeaderFile

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <GProp_GProps.hxx>

//! Volume properties of a face: those of the cone from the apex (the system location) to the face, signed by the face's orientation, so that the sum over a closed outward shell is the solid's volume.
//! Gauss points per knot span (or analytic piece) of the surface and along
//! each boundary pcurve's spans (an edge without a pcurve on the face adds
//! nothing); relative error at most 1e-9 on analytic
//! faces and 1e-7 on B-spline faces. A face with a bound of 1e100 or more
//! (an unbounded natural restriction) raises Standard_DomainError naming
//! the face, never giving an infinite or NaN sum; so does geometry that
//! evaluates to NaN or infinity. Edges on a plane without their pcurve
//! use their 3D curve projected into the plane.
class BRepGProp_Vinert : public GProp_GProps
{
public:
  BRepGProp_Vinert() = default;
  //! The face alone, bounded by its wires (or its surface's bounds when it
  //! has none).
  BRepGProp_Vinert(const BRepGProp_Face& theSurface, const gp_Pnt& theLocation);
  //! The face over the boundary theDomain.
  BRepGProp_Vinert(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, const gp_Pnt& theLocation);

  void SetLocation(const gp_Pnt& theLocation) { myLoc = theLocation; }
  //! Replaces the properties by those of the face (located as set).
  void Perform(const BRepGProp_Face& theSurface);
  void Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain);
  //! The volume's properties into this and the area's into theArea, both
  //! about this location, from one walk over the face's points: the very
  //! values of BRepGProp_Sinert and BRepGProp_Vinert apart, at about half
  //! their cost, as each point's normal serves both.
  void Perform(const BRepGProp_Face& theSurface, BRepGProp_Sinert& theArea);
  void Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, BRepGProp_Sinert& theArea);
};

#endif
