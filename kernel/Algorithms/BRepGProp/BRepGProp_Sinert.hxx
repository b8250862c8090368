#ifndef BRepGProp_Sinert_HeaderFile
#define BRepGProp_Sinert_HeaderFile

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <GProp_GProps.hxx>

//! Area properties of a face: area, its centre and inertia (the area element weighted by 1).
//! Gauss points per knot span (or analytic piece) of the surface and along
//! each boundary pcurve's spans (an edge without a pcurve on the face adds
//! nothing); relative error at most 1e-9 on analytic
//! faces and 1e-7 on B-spline faces. A face with a bound of 1e100 or more
//! (an unbounded natural restriction) raises Standard_DomainError naming
//! the face, never giving an infinite or NaN sum; so does geometry that
//! evaluates to NaN or infinity. Edges on a plane without their pcurve
//! use their 3D curve projected into the plane.
class BRepGProp_Sinert : public GProp_GProps
{
public:
  BRepGProp_Sinert() = default;
  //! The face alone, bounded by its wires (or its surface's bounds when it
  //! has none).
  BRepGProp_Sinert(const BRepGProp_Face& theSurface, const gp_Pnt& theLocation);
  //! The face over the boundary theDomain.
  BRepGProp_Sinert(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, const gp_Pnt& theLocation);

  void SetLocation(const gp_Pnt& theLocation) { myLoc = theLocation; }
  //! Replaces the properties by those of the face (located as set).
  void Perform(const BRepGProp_Face& theSurface);
  void Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain);

private:
  //! Fills an area's properties along with the volume's, in one walk.
  friend class BRepGProp_Vinert;
};

#endif
