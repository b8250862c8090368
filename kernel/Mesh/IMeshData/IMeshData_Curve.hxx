#ifndef IMeshData_Curve_HeaderFile
#define IMeshData_Curve_HeaderFile

#include <gp_Pnt.hxx>

#include <vector>

//! The 3D polygon of one edge: points on the edge's curve (in the edge's
//! frame, without the location of its use) at strictly increasing
//! parameters. The first and last points are the points of the edge's
//! vertices, so edges meeting at a vertex share that point exactly. A
//! degenerated edge has every point at its vertex's point, at the
//! parameters its pcurve needs.
struct IMeshData_Curve
{
  std::vector<Standard_Real> Parameters;
  std::vector<gp_Pnt>        Points;

  Standard_Integer NbPoints() const { return Standard_Integer(Points.size()); }

  void Clear()
  {
    Parameters.clear();
    Points.clear();
  }
};

#endif
