#ifndef GeomAPI_HeaderFile
#define GeomAPI_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <gp_Pln.hxx>

//! Curves between 3D and the coordinates of a plane (origin and X, Y
//! directions of its position).
class GeomAPI
{
public:
  //! The orthogonal projection of theC into thePlane's coordinates, with the
  //! same parameters: a line gives a Geom2d_Line (null when it is normal to
  //! the plane); a conic in a plane parallel to thePlane gives the 2D conic
  //! of the same kind; a trimmed curve the trimmed image of its basis; an
  //! offset curve whose direction is the plane's normal the 2D offset of its
  //! basis's image; Bezier and B-spline curves the curve of projected poles
  //! (weights kept); any other bounded curve the projection of its B-spline
  //! form (GeomConvert, exact). Null for a null curve and for curves with
  //! neither a rule above nor a B-spline form.
  static quorvane::handle<Geom2d_Curve> To2d(const quorvane::handle<Geom_Curve>& theC, const gp_Pln& thePlane);

  //! theC placed in thePlane (ElCLib::To3d rules), the same kind and
  //! parameters: lines, conics, trimmed, offset (direction the plane's
  //! normal, so a positive offset keeps its side), Bezier and B-spline
  //! curves. Null for a null curve.
  static quorvane::handle<Geom_Curve> To3d(const quorvane::handle<Geom2d_Curve>& theC, const gp_Pln& thePlane);
};

#endif
