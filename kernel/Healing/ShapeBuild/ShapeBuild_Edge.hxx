#ifndef ShapeBuild_Edge_HeaderFile
#define ShapeBuild_Edge_HeaderFile

#include <Geom2d_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf2d.hxx>

//! Building operations on edges and their curves.
class ShapeBuild_Edge
{
public:
  //! Gives theEdge a 3D curve from one of its pcurves (the first one) over
  //! the edge's range, approximated within the edge's tolerance
  //! (GeomLib::BuildCurve3d, C1, degree 14, 30 segments; exact for iso
  //! lines and pcurves on planes). True when a curve was made and stored;
  //! the edge keeps its 3D curve when it had one. The edge's tolerance rises
  //! to the approximation's maximal deviation.
  static Standard_Boolean BuildCurve3d(const TopoDS_Edge& theEdge);
  //! Removes the pcurve(s) of theEdge on theFace's surface and location.
  static void RemovePCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);
  //! Removes the 3D curve of theEdge.
  static void RemoveCurve3d(const TopoDS_Edge& theEdge);
  //! A copy of thePCurve with theTrsf applied and then its parameter
  //! multiplied by theUFact (> 0); theFirst and theLast become the
  //! parameters of the old ends on the copy. A line stays a line; other
  //! curves may come back as B-splines. A null curve or a theUFact not
  //! positive and finite gives thePCurve itself.
  static quorvane::handle<Geom2d_Curve> TransformPCurve(const quorvane::handle<Geom2d_Curve>& thePCurve,
                                                      const gp_Trsf2d& theTrsf, const Standard_Real theUFact,
                                                      Standard_Real& theFirst, Standard_Real& theLast);
  //! A new edge sharing theEdge's curves (TEdge copied) with theV1 and theV2
  //! as its vertices (null keeps the old one).
  static TopoDS_Edge CopyReplaceVertices(const TopoDS_Edge& theEdge, const TopoDS_Vertex& theV1,
                                         const TopoDS_Vertex& theV2);
};

#endif
