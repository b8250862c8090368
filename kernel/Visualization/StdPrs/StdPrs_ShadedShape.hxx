#ifndef StdPrs_ShadedShape_HeaderFile
#define StdPrs_ShadedShape_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <StdPrs_Volume.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pnt2d.hxx>

class BRep_Builder;

//! Draws shapes shaded from the triangulations of their faces.
class StdPrs_ShadedShape
{
public:
  //! Meshes the faces first when the drawer asks for automatic
  //! triangulation (StdPrs_ToolTriangulatedShape::Tessellate). Adds the
  //! faces of the shape as triangles with the drawer's shading
  //! aspect (textured when the aspect maps a texture, with the texture's
  //! translation and scale), the wireframe of its free edges and vertices
  //! and of its faces without triangulation, and the face boundaries when
  //! the drawer draws them. Closed solids go to a group marked closed.
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const TopoDS_Shape& theShape,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  StdPrs_Volume theVolume = StdPrs_Volume_Autodetection,
                  const quorvane::handle<Graphic3d_Group>& theGroup = quorvane::handle<Graphic3d_Group>());

  //! The same with texture coordinates made from the faces' UV: theUVOrigin
  //! shifts them, theUVRepeat repeats the texture over the UV range and
  //! theUVScale divides them.
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePrs,
                  const TopoDS_Shape& theShape,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer,
                  Standard_Boolean theHasTexels,
                  const gp_Pnt2d& theUVOrigin,
                  const gp_Pnt2d& theUVRepeat,
                  const gp_Pnt2d& theUVScale,
                  StdPrs_Volume theVolume = StdPrs_Volume_Autodetection,
                  const quorvane::handle<Graphic3d_Group>& theGroup = quorvane::handle<Graphic3d_Group>());

  //! Sorts the parts of a shape: closed solids into theClosed, every other
  //! face into theOpened; edges and vertices outside faces are left out
  //! when theIgnore1DSubShape.
  static void ExploreSolids(const TopoDS_Shape& theShape, const BRep_Builder& theBuilder,
                            TopoDS_Compound& theClosed, TopoDS_Compound& theOpened,
                            Standard_Boolean theIgnore1DSubShape);

  //! Adds the wireframe of the edges outside faces and of the vertices outside edges.
  static void AddWireframeForFreeElements(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                          const TopoDS_Shape& theShape,
                                          const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! Adds the wireframe of the faces that have no triangulation.
  static void AddWireframeForFacesWithoutTriangles(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                                   const TopoDS_Shape& theShape,
                                                   const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! One indexed array of the triangulations of every face, placed by the
  //! faces' locations, with node normals (computed when the triangulation
  //! has none, reversed for reversed or mirrored faces). Degenerate
  //! triangles are left out. Null when there is nothing to draw.
  static quorvane::handle<Graphic3d_ArrayOfTriangles> FillTriangles(const TopoDS_Shape& theShape)
  {
    return FillTriangles(theShape, Standard_False, gp_Pnt2d(0.0, 0.0), gp_Pnt2d(1.0, 1.0), gp_Pnt2d(1.0, 1.0));
  }

  //! The same with texture coordinates (see Add).
  static quorvane::handle<Graphic3d_ArrayOfTriangles> FillTriangles(const TopoDS_Shape& theShape,
                                                                    Standard_Boolean theHasTexels,
                                                                    const gp_Pnt2d& theUVOrigin,
                                                                    const gp_Pnt2d& theUVRepeat,
                                                                    const gp_Pnt2d& theUVScale);

  //! Segments of the boundaries of the faces, each edge once, from its
  //! polygon on a face triangulation (or its 3D polygon). Edges smoother
  //! than theUpperContinuity are left out where the continuity is known
  //! (it is not stored in this kernel's edges, which all count as C0).
  //! Null when there is no segment.
  static quorvane::handle<Graphic3d_ArrayOfSegments> FillFaceBoundaries(const TopoDS_Shape& theShape,
                                                                        GeomAbs_Shape theUpperContinuity = GeomAbs_CN);
};

#endif
