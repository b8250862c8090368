#ifndef BRepGProp_Face_HeaderFile
#define BRepGProp_Face_HeaderFile

#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <vector>

//! The integrand of a face: its surface (located), orientation and bounds,
//! and the pcurve of the boundary edge loaded last. The integrations of
//! BRepGProp_Sinert and _Vinert read it; one object serves many faces.
class BRepGProp_Face
{
public:
  BRepGProp_Face() = default;
  explicit BRepGProp_Face(const TopoDS_Face& theFace) { Load(theFace); }

  //! Loads theFace (its surface with the face's location and orientation).
  //! Standard_NullObject when the face has no surface.
  void Load(const TopoDS_Face& theFace);
  const TopoDS_Face& Face() const { return myFace; }
  //! The loaded surface, placed in space.
  const GeomAdaptor_Surface& Surface() const { return mySurface; }
  //! True when the face has no wire (bounded by the surface's bounds).
  Standard_Boolean NaturalRestriction() const;
  //! The parameter bounds: of the wires' pcurves, or of the surface for a
  //! natural restriction.
  void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const;
  //! The point and the normal D1U x D1V at (u, v), reversed for a REVERSED
  //! face: its length is the area element.
  void Normal(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theNormal) const;
  //! Normal at each (theU[i], theV) into theP[i] and theNormal[i]: the very
  //! values, sooner on a B-spline surface, whose row at theV serves all.
  void NormalsAlongU(const std::vector<Standard_Real>& theU, const Standard_Real theV, std::vector<gp_Pnt>& theP,
                     std::vector<gp_Vec>& theNormal) const;
  //! Parameters splitting [theU1, theU2] (theIsU) or [theV1, theV2] at the
  //! surface's knots or, on analytic surfaces, in pieces short enough for
  //! the Gauss rule (a quarter period on periodic directions).
  void SpanParameters(const Standard_Boolean theIsU, const Standard_Real theP1, const Standard_Real theP2,
                      TColStd_Array1OfReal& theParams) const;
  //! The same parameters into a vector whose storage is reused, as is the
  //! face's own for the breaks: the integration asks at every boundary
  //! point, and allocating there cost more than the splitting.
  void SpanParameters(const Standard_Boolean theIsU, const Standard_Real theP1, const Standard_Real theP2,
                      std::vector<Standard_Real>& theParams) const;

  //! Loads the pcurve of theEdge on the face (the edge's orientation
  //! kept). False when it has none.
  Standard_Boolean Load(const TopoDS_Edge& theEdge);
  Standard_Real FirstParameter() const { return myFirst; }
  Standard_Real LastParameter() const { return myLast; }
  //! Point and derivative of the loaded pcurve, in the edge's direction.
  void D12d(const Standard_Real theT, gp_Pnt2d& theP, gp_Vec2d& theV) const;
  //! Parameters splitting the loaded pcurve's range at its knots.
  void EdgeSpanParameters(TColStd_Array1OfReal& theParams) const;

private:
  //! The surface's interior breaks in one direction, with the period
  //! its pieces follow (0 when none).
  struct Breaks
  {
    std::vector<Standard_Real> Params;
    Standard_Real Period = 0.0;
    bool IsDone = false;
  };
  //! The breaks of the loaded surface in theIsU's direction, found once
  //! per face: the integration asks for them at every boundary point.
  const Breaks& surfaceBreaks(const Standard_Boolean theIsU) const;

private:
  TopoDS_Face myFace;
  GeomAdaptor_Surface mySurface;
  mutable Breaks myUBreaks;
  mutable Breaks myVBreaks;
  //! The breaks being merged by SpanParameters into a vector.
  mutable std::vector<Standard_Real> myScratch;
  //! The derivatives along a row, for NormalsAlongU.
  mutable std::vector<gp_Vec> myD1U, myD1V;
  Standard_Boolean myReversed = Standard_False;
  quorvane::handle<Geom2d_Curve> myCurve;
  Standard_Boolean myEdgeReversed = Standard_False;
  Standard_Real myFirst = 0.0;
  Standard_Real myLast = 0.0;
};

#endif
