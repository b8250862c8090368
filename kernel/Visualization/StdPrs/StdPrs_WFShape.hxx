#ifndef StdPrs_WFShape_HeaderFile
#define StdPrs_WFShape_HeaderFile

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <TopoDS_Shape.hxx>

//! Draws shapes in wireframe: edges outside faces with the wire aspect,
//! edges of one face with the free-boundary aspect, edges shared by faces
//! with the unfree-boundary aspect, isolines of faces computed on their
//! triangulations, and vertices with the point aspect. Edges come from
//! their 3D polygons, their polygons on triangulations, or their curves.
class StdPrs_WFShape
{
public:
  //! Adds the wireframe, one group per kind of line (theIsParallel is accepted and ignored: the work is light).
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePresentation,
                  const TopoDS_Shape& theShape,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  Standard_Boolean theIsParallel = Standard_False);

  //! Segments of every edge of the shape; null when there is none.
  static quorvane::handle<Graphic3d_ArrayOfSegments> AddAllEdges(const TopoDS_Shape& theShape,
                                                                 const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! Points of the vertices the drawer's vertex mode draws; null when there is none.
  static quorvane::handle<Graphic3d_ArrayOfPoints> AddVertexes(const TopoDS_Shape& theShape,
                                                               Prs3d_VertexDrawMode theVertexMode);
};

#endif
