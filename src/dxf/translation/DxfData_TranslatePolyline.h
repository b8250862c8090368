#ifndef DxfData_TranslatePolyline_HeaderFile
#define DxfData_TranslatePolyline_HeaderFile

#include "DxfData_TranslateObject.h"

class DxfEnt_MLineVertex;
class DxfEnt_Vertex;
class Geom_Curve;

//! POLYLINE records: 2D polylines (entity system, bulge arcs) and 3D
//! polylines as chains of segments and arcs; M x N polygon meshes and
//! polyface meshes as a compound of one face per cell of four corners
//! (coincident points share one number; a triangle where a corner repeats).
class DxfData_TranslatePolyline : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslatePolyline, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The segment, or the bulge arc of theVertex1, up to theVertex2.
  static quorvane::handle<Geom_Curve> GetCurve(const quorvane::handle<DxfEnt_Vertex>& theVertex1,
                                               const quorvane::handle<DxfEnt_Vertex>& theVertex2, const double theScale);
  //! The segment theP1-theP2, or with a bulge above 1e-6 the arc of that
  //! bulge (counter-clockwise in XY for a positive one), at theP1's Z.
  static quorvane::handle<Geom_Curve> BulgeCurve(const gp_Pnt& theP1, const gp_Pnt& theP2, const double theBulge);
};

//! LWPOLYLINE records: segments and bulge arcs of their 2D vertices, placed
//! by their elevation and entity system.
class DxfData_TranslateLWPolyline : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateLWPolyline, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
};

//! MLINE records: the straight segments of every element between each two
//! vertices, offset along the vertex's miter and broken where the element's
//! parameters say; style, fills and caps give nothing.
class DxfData_TranslateMLine : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateMLine, DxfData_TranslateObject)
public:
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;

  //! The segments of every element from theVertex1 to theVertex2. An
  //! element theVertex2 lacks, an element without its offset, a zero miter or
  //! segment direction and a portion of zero length raise the kernel's
  //! construction error.
  static quorvane::handle<TColStd_HSequenceOfTransient> TranlateVertexOfMLine(const quorvane::handle<DxfEnt_MLineVertex>& theVertex1,
                                                                             const quorvane::handle<DxfEnt_MLineVertex>& theVertex2,
                                                                             const double theScale);
};

#endif
