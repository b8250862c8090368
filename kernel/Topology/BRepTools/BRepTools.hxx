#ifndef BRepTools_HeaderFile
#define BRepTools_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

class BRep_Builder;

//! Whole-shape tools on the meshes of B-Rep shapes, parameter boxes and
//! seams of faces, and the kernel's B-Rep text format (docs/brep-format.md).
class BRepTools
{
public:
  //! True when every face of theShape has a triangulation whose deflection
  //! is at most theDeflection and, with theToCheckFreeEdges, every edge
  //! outside faces has a 3D polygon or a polygon on a triangulation.
  //! A shape without faces or free edges is triangulated.
  static Standard_Boolean Triangulation(const TopoDS_Shape& theShape, const Standard_Real theDeflection,
                                        const Standard_Boolean theToCheckFreeEdges = Standard_False);

  //! Removes the triangulations of the faces with a surface, the edges'
  //! polygons on them and the 3D polygons of the edges; the geometry stays.
  //! Faces without a surface (meshes) keep their triangulation and their
  //! edges' polygons on it, edges without a curve keep their 3D polygon (it
  //! is all they have), and polygons on the triangulations of faces outside
  //! theShape stay with those faces.
  static void Clean(const TopoDS_Shape& theShape);

  //! The box in (u, v) of the curves on theF of its edges (exact,
  //! BndLib_Add2dCurve, no tolerance added); the surface's bounds for a face
  //! without edges. Edges without a curve on theF count by their 3D curve
  //! projected when the surface is a plane and not at all otherwise. A face
  //! with nothing to bound it (no surface) gives 0, 0, 0, 0.
  static void UVBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax, Standard_Real& theVMin,
                       Standard_Real& theVMax);
  //! The same for the edges of theW.
  static void UVBounds(const TopoDS_Face& theF, const TopoDS_Wire& theW, Standard_Real& theUMin, Standard_Real& theUMax,
                       Standard_Real& theVMin, Standard_Real& theVMax);
  //! The same for theE alone (both curves of a seam).
  static void UVBounds(const TopoDS_Face& theF, const TopoDS_Edge& theE, Standard_Real& theUMin, Standard_Real& theUMax,
                       Standard_Real& theVMin, Standard_Real& theVMax);

  //! True when theE is a seam of theF: it has two curves on theF's surface
  //! and theF uses it both forward and reversed.
  static Standard_Boolean IsReallyClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF);

  //! The first line of a text shape file.
  static const char* FormatSign() { return "Quorvane Topology V1"; }

  //! Writes theShape in the text format: each entity, location and mesh
  //! once, however often it is shared. False when the stream fails or the
  //! user stops the progress.
  static Standard_Boolean Write(const TopoDS_Shape& theShape, Standard_OStream& theStream,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! The same to the file theFile (a UTF-8 path), replaced if it exists.
  static Standard_Boolean Write(const TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Reads a shape written by Write; a file that starts with a line
  //! "DBRep_DrawableShape" is read from the line after it. On failure theShape
  //! is null, the reason goes to the default messenger (not for a user break)
  //! and the result is false. Entities are made with theBuilder's kinds.
  static Standard_Boolean Read(TopoDS_Shape& theShape, Standard_IStream& theStream, const BRep_Builder& theBuilder,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  static Standard_Boolean Read(TopoDS_Shape& theShape, const TCollection_AsciiString& theFile,
                               const BRep_Builder& theBuilder,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Reads theSize bytes of a text shape file held in memory.
  static Standard_Boolean Read(TopoDS_Shape& theShape, const char* theData, const Standard_Size theSize,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
};

#endif
