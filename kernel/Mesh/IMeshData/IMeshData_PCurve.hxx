#ifndef IMeshData_PCurve_HeaderFile
#define IMeshData_PCurve_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TopAbs_Orientation.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

//! The polygon of one use of an edge on one face, in the face's (u, v):
//! a point for each point of the edge's IMeshData_Curve, at the same
//! parameter (projected on the surface when the edge is not same-parameter).
//! A seam has two, one per orientation of its use.
struct IMeshData_PCurve
{
  IMeshData_PCurve()
  : Face(-1),
    Orientation(TopAbs_FORWARD)
  {
  }

  Standard_Integer      Face;        //!< 0-based index of the face in IMeshData_Model::Faces
  TopAbs_Orientation    Orientation; //!< orientation of the edge's use in that face
  std::vector<gp_Pnt2d> UV;          //!< in the order of the edge's parameters, whatever the orientation
  //! Node of each point in the face's triangulation (1-based), filled when
  //! the face is meshed; empty before.
  std::vector<Standard_Integer> Nodes;

  Standard_Integer NbPoints() const { return Standard_Integer(UV.size()); }
};

#endif
