#ifndef BRepGProp_MeshProps_HeaderFile
#define BRepGProp_MeshProps_HeaderFile

#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopLoc_Location.hxx>

//! Properties of a triangulation: its area (kind Sinert) or the volume of
//! the cones from the system location (the apex) to its triangles (kind
//! Vinert), signed by the triangles' winding.
class BRepGProp_MeshProps : public GProp_GProps
{
public:
  enum ObjType
  {
    Sinert,
    Vinert
  };

  explicit BRepGProp_MeshProps(const ObjType theType) : myType(theType) {}

  void SetLocation(const gp_Pnt& theLocation) { myLoc = theLocation; }
  ObjType Type() const { return myType; }

  //! Adds the triangles of theMesh placed by theLoc: a REVERSED
  //! orientation, or a placement with a negative determinant (a mirror),
  //! reverses their winding (both: kept). Three Gauss points per triangle,
  //! exact for the flat triangles. A null mesh adds nothing.
  void Perform(const quorvane::handle<Poly_Triangulation>& theMesh, const TopLoc_Location& theLoc,
               const TopAbs_Orientation theOri);

  //! Accumulates into theGProps one triangle (theP1, theP2, theP3), with
  //! theApex the system location: [0] the mass, [1..3] the first moments
  //! (absolute coordinates), [4..6] the moments about the axes through
  //! the apex (y2 + z2, x2 + z2, x2 + y2), [7..9] the products xy, xz, yz
  //! about the apex. theGaussPnts holds theNbGaussPoints triples (l1, l2,
  //! w): the point l1 P1 + l2 P2 + (1 - l1 - l2) P3 with weight w, the
  //! weights summing to 1/2 (the reference triangle's area).
  static void CalculateProps(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theApex,
                             const Standard_Boolean theIsVolume, Standard_Real theGProps[10],
                             const Standard_Integer theNbGaussPoints, const Standard_Real* theGaussPnts);

  //! Adds sums made by CalculateProps at this object's system location.
  void AddMoments(const Standard_Real theGProps[10]);

  //! The three-point rule Perform uses, in CalculateProps' layout.
  static const Standard_Real* TriangleRule();

  //! True when theTrsf turns space inside out (its linear part has a negative determinant).
  static Standard_Boolean IsMirrored(const gp_Trsf& theTrsf);

private:
  ObjType myType;
};

#endif
