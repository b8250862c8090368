// Small shapes the PMI object tests attach to.
#ifndef Tavrix_TestShapes_HeaderFile
#define Tavrix_TestShapes_HeaderFile

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

namespace Tavrix_TestShapes
{
  //! The rectangle [theU1, theU2] x [theV1, theV2] of thePlane.
  inline TopoDS_Face PlaneFace(const gp_Pln& thePlane, double theU1, double theU2, double theV1, double theV2)
  {
    return BRepBuilderAPI_MakeFace(quorvane::handle<Geom_Surface>(new Geom_Plane(thePlane)), theU1, theU2, theV1,
                                   theV2, 1e-7)
      .Face();
  }
}

#endif
