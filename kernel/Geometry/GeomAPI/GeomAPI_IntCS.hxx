#ifndef GeomAPI_IntCS_HeaderFile
#define GeomAPI_IntCS_HeaderFile

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_Sequence.hxx>

//! Intersection of a curve with a surface, over the curve's range and the
//! surface's bounds. Lines and conics (also trimmed) against planes,
//! cylinders, cones, spheres and tori (also rectangular trimmed) in closed
//! form; other pairs are not done. Points come in increasing curve
//! parameter; a curve lying in the surface over a part of its range gives
//! that part as a segment instead of points. Points closer than
//! Precision::Confusion() are one point (a tangency counts once).
class GeomAPI_IntCS
{
public:
  GeomAPI_IntCS() = default;
  GeomAPI_IntCS(const quorvane::handle<Geom_Curve>& theC, const quorvane::handle<Geom_Surface>& theS);

  void Perform(const quorvane::handle<Geom_Curve>& theC, const quorvane::handle<Geom_Surface>& theS);

  Standard_Boolean IsDone() const { return myDone; }
  //! StdFail_NotDone "GeomAPI_IntCS::NbPoints() - not done".
  Standard_Integer NbPoints() const;
  //! Point theIndex (1..NbPoints()); StdFail_NotDone when not done,
  //! Standard_OutOfRange "GeomAPI_IntCS::Point() - index out of range".
  const gp_Pnt& Point(const Standard_Integer theIndex) const;
  //! Its parameters on the surface (theU, theV) and on the curve (theW); the
  //! same errors ("GeomAPI_IntCS::Parameters() - ...").
  void Parameters(const Standard_Integer theIndex, Standard_Real& theU, Standard_Real& theV, Standard_Real& theW) const;
  //! StdFail_NotDone "GeomAPI_IntCS::NbSegments() - not done".
  Standard_Integer NbSegments() const;
  //! Segment theIndex (1..NbSegments()), a trimmed copy of the curve; the
  //! same errors ("GeomAPI_IntCS::Segment() - ...").
  quorvane::handle<Geom_Curve> Segment(const Standard_Integer theIndex) const;

private:
  //! No result: not done, nothing found.
  void clear();

  Standard_Boolean myDone = Standard_False;
  quorvane::handle<Geom_Curve> myCurve;
  NCollection_Sequence<gp_Pnt> myPoints;
  NCollection_Sequence<Standard_Real> myU;
  NCollection_Sequence<Standard_Real> myV;
  NCollection_Sequence<Standard_Real> myW;
  NCollection_Sequence<Standard_Real> mySegFirst;
  NCollection_Sequence<Standard_Real> mySegLast;
};

#endif
