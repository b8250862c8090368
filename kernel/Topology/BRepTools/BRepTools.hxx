#ifndef BRepTools_HeaderFile
#define BRepTools_HeaderFile

#include <TopoDS_Shape.hxx>

//! Whole-shape tools on the meshes of B-Rep shapes.
class BRepTools
{
public:
  //! True when every face of theShape has a triangulation whose deflection
  //! is at most theDeflection and, with theToCheckFreeEdges, every edge
  //! outside faces has a 3D polygon or a polygon on a triangulation.
  //! A shape without faces or free edges is triangulated.
  static Standard_Boolean Triangulation(const TopoDS_Shape& theShape, const Standard_Real theDeflection,
                                        const Standard_Boolean theToCheckFreeEdges = Standard_False);

  //! Removes the triangulations of the faces and the polygons of the edges;
  //! the geometry stays.
  static void Clean(const TopoDS_Shape& theShape);
};

#endif
