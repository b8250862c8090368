#ifndef BRepPrimAPI_MakeCone_HeaderFile
#define BRepPrimAPI_MakeCone_HeaderFile

#include <BRepPrimAPI_MakeOneAxis.hxx>
#include <gp_Ax2.hxx>

//! A truncated cone, radius theR1 in the axes' plane and theR2 at theH
//! along the main direction (the lateral face a Geom_ConicalSurface whose
//! reference radius is theR1). Like the cylinder: 3 faces, 3 edges, 2
//! vertices; a radius of 0 is an apex: no disc there, its edge a
//! degenerated edge (no 3D curve) on the apex vertex, so 2 faces, 3 edges
//! (circle, seam, degenerated) and 2 vertices. Not done for a negative
//! radius, both radii 0, equal radii (within Precision::Confusion(): a
//! cylinder), theH of Precision::Confusion() or less, theAngle not in
//! (Precision::Angular(), 2 PI], NaN or infinite values.
class BRepPrimAPI_MakeCone : public BRepPrimAPI_MakeOneAxis
{
public:
  BRepPrimAPI_MakeCone(const Standard_Real theR1, const Standard_Real theR2, const Standard_Real theH);
  BRepPrimAPI_MakeCone(const Standard_Real theR1, const Standard_Real theR2, const Standard_Real theH,
                       const Standard_Real theAngle);
  BRepPrimAPI_MakeCone(const gp_Ax2& theAxes, const Standard_Real theR1, const Standard_Real theR2,
                       const Standard_Real theH);
  BRepPrimAPI_MakeCone(const gp_Ax2& theAxes, const Standard_Real theR1, const Standard_Real theR2,
                       const Standard_Real theH, const Standard_Real theAngle);
};

#endif
