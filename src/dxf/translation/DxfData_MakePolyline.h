#ifndef DxfData_MakePolyline_HeaderFile
#define DxfData_MakePolyline_HeaderFile

#include "DxfData_MakeObject.h"

#include <NCollection_Sequence.hxx>

class DxfEnt_Polyline;
class TopoDS_Face;

//! Writes a wire of lines and circular arcs as one POLYLINE: in its own
//! plane with arcs as bulges when planar, in world coordinates otherwise;
//! and a face as polyface meshes of its triangulation.
class DxfData_MakePolyline : public DxfData_MakeObject
{
  QRV_DEFINE_RTTI(DxfData_MakePolyline, DxfData_MakeObject)
public:
  //! Most vertices (and most faces) a polyface mesh may number: its
  //! indexes and counts are 16-bit integers.
  static constexpr int THE_MESH_LIMIT = 32767;

  //! A wire's polyline or a face's polyface mesh (an INSERT of a block of
  //! meshes when one does not hold the face); null with the fail "Shape was
  //! not written" otherwise.
  quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                     const TopoDS_Shape& theShape) override;

  //! The polyface meshes of theFace: its triangulation as it stands when it
  //! has no surface, else meshed at theFactor of its largest extent.
  //! Triangles of a reversed face are written reversed; a mesh holds at
  //! most THE_MESH_LIMIT vertices and faces. Empty when there is nothing.
  static NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> MakePolyfaceMesh(const double theFactor,
                                                                                  const TopoDS_Face& theFace);
  //! The polyline of theWire, or null when it holds other curves than
  //! lines and circles or has no edges.
  static quorvane::handle<DxfEnt_Polyline> MakeWirePolyline(const TopoDS_Shape& theWire);
};

#endif
