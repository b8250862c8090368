#ifndef RWMesh_FaceIterator_HeaderFile
#define RWMesh_FaceIterator_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Poly_Triangulation.hxx>
#include <TDF_Label.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFPrs_Style.hxx>
#include <gp_Trsf.hxx>

class Geom_Surface;

//! Walks the faces of one document node (a shape label placed by a
//! location) that carry a triangulation with triangles, giving a writer
//! per face: the triangulation, its nodes and normals transformed by the
//! face's placement, texture coordinates, triangles oriented so that they
//! face outwards, and the face's style and colour.
//!
//! Styles (when asked for) come from the label's style settings: a face
//! coloured itself keeps its colour; a face without style takes the style
//! of the smallest styled shape containing it (shell, solid ...), else the
//! style given to the constructor. Fields a face style leaves unset are
//! taken from the given style.
//!
//! Normals: those stored in the triangulation; else, when it has UV nodes
//! and the face a surface, the surface normal at each node; else none
//! (HasNormals false, +Z given).
class RWMesh_FaceIterator
{
public:
  //! The faces of theLabel's shape, placed by theLocation (replacing the
  //! shape's own location); theToMapColors dispatches the styles.
  RWMesh_FaceIterator(const TDF_Label& theLabel, const TopLoc_Location& theLocation,
                      const Standard_Boolean theToMapColors = Standard_False,
                      const XCAFPrs_Style& theStyle = XCAFPrs_Style());
  //! The faces of theShape (as placed), all with theStyle.
  explicit RWMesh_FaceIterator(const TopoDS_Shape& theShape, const XCAFPrs_Style& theStyle = XCAFPrs_Style());

  //! True while a face is current.
  Standard_Boolean More() const { return !myTriangulation.IsNull(); }
  //! Moves to the next face with triangles.
  void Next();

  const TopoDS_Face& Face() const { return myFace; }
  const quorvane::handle<Poly_Triangulation>& Triangulation() const { return myTriangulation; }
  Standard_Boolean IsEmptyMesh() const { return myTriangulation.IsNull() || myTriangulation->NbTriangles() < 1; }
  //! The placement of the current face's nodes.
  const gp_Trsf& Transformation() const { return myTrsf; }
  //! True when the placement mirrors (negative determinant).
  Standard_Boolean IsMirrored() const { return myIsMirrored; }

  const XCAFPrs_Style& FaceStyle() const { return myFaceStyle; }
  Standard_Boolean HasFaceColor() const { return myHasFaceColor; }
  //! The surface colour of the face style, else the base colour of its
  //! material; meaningful when HasFaceColor.
  const Quantity_ColorRGBA& FaceColor() const { return myFaceColor; }

  Standard_Integer NbTriangles() const { return myTriangulation->NbTriangles(); }
  Standard_Integer ElemLower() const { return 1; }
  Standard_Integer ElemUpper() const { return myTriangulation->NbTriangles(); }
  //! Triangle theIndex with its nodes turned so that it faces outwards
  //! (reversed face and mirroring placement taken into account).
  Poly_Triangle TriangleOriented(const Standard_Integer theIndex) const;

  Standard_Integer NbNodes() const { return myTriangulation->NbNodes(); }
  Standard_Integer NodeLower() const { return 1; }
  Standard_Integer NodeUpper() const { return myTriangulation->NbNodes(); }
  //! Node theNode placed.
  gp_XYZ NodeTransformed(const Standard_Integer theNode) const
  {
    gp_XYZ aNode = myTriangulation->Node(theNode).XYZ();
    myTrsf.Transforms(aNode);
    return aNode;
  }
  Standard_Boolean HasNormals() const { return myHasNormals; }
  //! The normal of theNode placed, turned for a reversed face.
  gp_Dir NormalTransformed(const Standard_Integer theNode) const;
  Standard_Boolean HasTexCoords() const { return myTriangulation->HasUVNodes(); }
  //! The UV of theNode (origin without UV nodes).
  gp_Pnt2d NodeTexCoord(const Standard_Integer theNode) const
  {
    return myTriangulation->HasUVNodes() ? myTriangulation->UVNode(theNode) : gp_Pnt2d();
  }

  //! Node theNode in the triangulation's frame.
  const gp_Pnt& node(const Standard_Integer theNode) const { return myTriangulation->Node(theNode); }
  //! The normal of theNode in the triangulation's frame (forward face,
  //! not placed); +Z when none is known.
  gp_Dir normal(const Standard_Integer theNode) const;
  const Poly_Triangle& triangle(const Standard_Integer theIndex) const { return myTriangulation->Triangle(theIndex); }

private:
  void dispatchStyles(const TDF_Label& theLabel, const TopLoc_Location& theLocation, const TopoDS_Shape& theShape);
  void resetFace();
  void initFace();

private:
  NCollection_DataMap<TopoDS_Shape, XCAFPrs_Style, TopTools_ShapeMapHasher> myStyles;
  XCAFPrs_Style myDefStyle;
  Standard_Boolean myToMapColors;
  TopExp_Explorer myFaceIter;
  TopoDS_Face myFace;
  quorvane::handle<Poly_Triangulation> myTriangulation;
  quorvane::handle<Geom_Surface> mySurface;
  gp_Trsf mySurfaceTrsf;
  gp_Trsf myTrsf;
  Standard_Boolean myIsMirrored;
  Standard_Boolean myHasNormals;
  XCAFPrs_Style myFaceStyle;
  Quantity_ColorRGBA myFaceColor;
  Standard_Boolean myHasFaceColor;
};

#endif
