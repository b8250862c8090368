#ifndef AcisData_MakeSurface_HeaderFile
#define AcisData_MakeSurface_HeaderFile

#include "AcisData_MakeGeometry.h"

#include <Geom_Ellipse.hxx>
#include <Geom_Surface.hxx>

class AcisGeom_Surface;
class AcisGeom_Plane;
class AcisOther_Bs3SurfDef;
class AcisGeom_Cone;
class AcisGeom_Sphere;
class AcisGeom_Torus;

//! Translates ACIS surfaces into kernel surfaces: planes, cones (circular
//! and elliptic cylinders, circular cones), spheres and tori.
class AcisData_MakeSurface : public AcisData_MakeGeometry
{
public:
  using AcisData_MakeGeometry::AcisData_MakeGeometry;
  explicit AcisData_MakeSurface(const AcisData_MakeGeometry& theContext) : AcisData_MakeGeometry(theContext) {}

  //! The kernel surface of theSurface; null when it cannot be translated
  //! (the process then holds a fail on it).
  quorvane::handle<Geom_Surface> Build(const quorvane::handle<AcisGeom_Surface>& theSurface);

  //! The kernel B-spline of a stored surface, its u the ACIS u: end
  //! multiplicities one more than stored in an open direction, the repeated
  //! last column or row left out in a periodic one, poles scaled; null when
  //! the block holds no surface.
  quorvane::handle<Geom_Surface> MakeAppproxSurface(const quorvane::handle<AcisOther_Bs3SurfDef>& theData);

  //! The factors from the parameters of theSurface to those of its kernel
  //! surface: theFactor in a direction whose values are lengths (both of a
  //! plane, along a cone's generator), 1 in an angular one.
  static void ParameterScales(const quorvane::handle<AcisGeom_Surface>& theSurface, double theFactor, double& theUScale,
                              double& theVScale);

  //! Whether theSurface is a spline surface of reversed sense.
  static bool IsReversedSpline(const quorvane::handle<AcisGeom_Surface>& theSurface);

private:
  //! A spline surface from the B-spline its subtype stores in full,
  //! trimmed to the entity's range.
  quorvane::handle<Geom_Surface> spline(const quorvane::handle<AcisGeom_Surface>& theSurface);
  quorvane::handle<Geom_Surface> build(const quorvane::handle<AcisGeom_Surface>& theSurface);
  quorvane::handle<Geom_Surface> plane(const AcisGeom_Plane& theSurface);
  quorvane::handle<Geom_Surface> cone(const AcisGeom_Cone& theSurface);
  //! The cone through an elliptic base: a ruled surface from a far
  //! section to the apex, made periodic round it.
  quorvane::handle<Geom_Surface> ellipticCone(const quorvane::handle<Geom_Ellipse>& theBase, double theSine,
                                              double theCosine) const;
  quorvane::handle<Geom_Surface> sphere(const AcisGeom_Sphere& theSurface);
  quorvane::handle<Geom_Surface> torus(const AcisGeom_Torus& theSurface);
};

#endif
