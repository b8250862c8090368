#ifndef AcisData_MakeSurface_HeaderFile
#define AcisData_MakeSurface_HeaderFile

#include "AcisData_MakeGeometry.h"

#include <Geom_Surface.hxx>

class AcisGeom_Surface;
class AcisGeom_Plane;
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

private:
  quorvane::handle<Geom_Surface> build(const quorvane::handle<AcisGeom_Surface>& theSurface);
  quorvane::handle<Geom_Surface> plane(const AcisGeom_Plane& theSurface);
  quorvane::handle<Geom_Surface> cone(const AcisGeom_Cone& theSurface);
  quorvane::handle<Geom_Surface> sphere(const AcisGeom_Sphere& theSurface);
  quorvane::handle<Geom_Surface> torus(const AcisGeom_Torus& theSurface);
};

#endif
