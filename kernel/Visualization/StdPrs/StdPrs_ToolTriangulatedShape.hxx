#ifndef StdPrs_ToolTriangulatedShape_HeaderFile
#define StdPrs_ToolTriangulatedShape_HeaderFile

#include <Poly_Connect.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

//! Queries on the triangulations of shapes for drawing them shaded.
class StdPrs_ToolTriangulatedShape
{
public:
  //! True when every face of the shape has a triangulation (and the shape has a face).
  static Standard_Boolean IsTriangulated(const TopoDS_Shape& theShape);

  //! True when the shape is made of closed solids or shells only, so that
  //! back faces are never seen; false for a shape without such parts.
  static Standard_Boolean IsClosed(const TopoDS_Shape& theShape);

  //! Gives the triangulation node normals when it has none: from the face's
  //! surface at the nodes' UV when both exist, else the area-weighted mean of
  //! the normals of the triangles around each node (in the triangulation's
  //! own orientation, whatever the face's).
  static void ComputeNormals(const TopoDS_Face& theFace, const quorvane::handle<Poly_Triangulation>& theTris);

  //! The same, then loads thePolyConnect for theTris when it is for another
  //! one (the normals themselves need no connectivity).
  static void ComputeNormals(const TopoDS_Face& theFace, const quorvane::handle<Poly_Triangulation>& theTris,
                             Poly_Connect& thePolyConnect);

  //! The absolute deflection the drawer asks for the shape.
  static Standard_Real GetDeflection(const TopoDS_Shape& theShape, const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! True when every face has a triangulation at least as fine as the drawer asks.
  static Standard_Boolean IsTessellated(const TopoDS_Shape& theShape, const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! Makes the shape's triangulation fit the drawer: unless IsTessellated,
  //! meshes the faces without a triangulation as fine as the drawer's
  //! deflection (GetDeflection) with its deviation angle; finer ones and
  //! faces without a surface are kept. True when every face is triangulated
  //! afterwards.
  static Standard_Boolean Tessellate(const TopoDS_Shape& theShape, const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! The same with an absolute deflection and an angle in radians.
  static Standard_Boolean Tessellate(const TopoDS_Shape& theShape, const Standard_Real theDeflection,
                                     const Standard_Real theAngle);
};

#endif
