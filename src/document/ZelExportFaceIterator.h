#ifndef ZelExportFaceIterator_HeaderFile
#define ZelExportFaceIterator_HeaderFile

#include <CafShapeStyle.h>
#include <MeshData_Data.h>

#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Vec4.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TDF_Label.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>

//! Visits the meshed faces of one document node, with what a writer needs per
//! face: the mesh (container or plain triangulation), counts, normals, the
//! placement, whether it mirrors, and the face's style and colour.
class ZelExportFaceIterator
{
public:
  ZelExportFaceIterator(const TDF_Label& theLabel, const TopLoc_Location& theLocation, bool theToDispatchStyles,
                        const CafShapeStyle& theStyle = CafShapeStyle());

  //! False once every meshed face has been visited.
  bool More() const { return !myFace.IsNull(); }

  //! Moves to the next face with a non-empty mesh.
  void Next();

  const TopoDS_Face& Face() const { return myFace; }
  const quorvane::handle<Poly_Triangulation>& Triangulation() const { return myPolyTriang; }
  //! The current mesh when it is a mesh container, else null.
  const quorvane::handle<MeshData_Data>& MeshData() const { return myMeshData; }
  const gp_Trsf& Transformation() const { return myTrsf; }
  bool IsMirrored() const { return myIsMirrored; }
  const CafShapeStyle& FaceStyle() const { return myFaceStyle; }
  bool HasFaceColor() const { return myHasFaceColor; }
  const Quantity_ColorRGBA& FaceColor() const { return myFaceColor; }

  int NbNodes() const;
  int NbElements() const;
  //! Adds the triangle and quadrangle counts; the caller zeroes them first.
  void NbElements(int& theNbTriangles, int& theNbQuads) const;

  //! First and last node index: 0-based for a mesh container, the node
  //! array's bounds for a plain triangulation.
  int NodeLower() const;
  int NodeUpper() const { return NodeLower() + NbNodes() - 1; }
  int ElementLower() const;
  int ElementUpper() const { return ElementLower() + NbElements() - 1; }

  //! Node position in the face's own frame.
  gp_Pnt node(int theNode) const;

  //! Element as four node indices; the fourth is -1 for a triangle.
  void element(int theElement, NCollection_Vec4<int>& theNodes) const;

  //! UV of a node; (0, 0) and false when the mesh has none.
  bool NodeTexCoord(gp_Pnt2d& theUV, int theNode) const;

  //! Normal of a node in the face's surface frame, not turned for reversed
  //! faces nor placed; +Z when nothing better is known.
  gp_Dir normal(int theNode) const;

private:
  void dispatchStyles(const TDF_Label& theLabel, const TopLoc_Location& theLocation, const CafShapeStyle& theStyle);
  void initFace();
  void resetFace();

private:
  NCollection_DataMap<TopoDS_Shape, CafShapeStyle, TopTools_ShapeMapHasher> myStyles;
  CafShapeStyle myDefStyle;
  bool myToMapColors;
  TopExp_Explorer myFaceIter;
  TopoDS_Face myFace;
  quorvane::handle<Poly_Triangulation> myPolyTriang;
  quorvane::handle<MeshData_Data> myMeshData;
  quorvane::handle<Geom_Surface> mySurface; //!< for normals from UV, in the face's frame
  gp_Trsf myTrsf;
  bool myIsMirrored;
  CafShapeStyle myFaceStyle;
  Quantity_ColorRGBA myFaceColor;
  bool myHasFaceColor;
};

#endif
