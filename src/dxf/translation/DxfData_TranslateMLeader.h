#ifndef DxfData_TranslateMLeader_HeaderFile
#define DxfData_TranslateMLeader_HeaderFile

#include "DxfData_TranslateObject.h"

#include <TopoDS_Edge.hxx>

//! MULTILEADER records: the leader lines with filled arrow heads, the
//! dogleg and, with text entities on, the text's glyph faces with a landing
//! line under them. Block content is not drawn.
class DxfData_TranslateMLeader : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateMLeader, DxfData_TranslateObject)
public:
  //! Multileaders have no geometry form: a null list.
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  //! The compound of the multileader, bound to the record; never null for a multileader.
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The segment from theFrom to the base of the arrow head at theVertex,
  //! theSize long along the leader and two units wide, and the head's face.
  //! A leader of no length, or one along Z, gets no head; null when nothing is left.
  static TopoDS_Shape MakeLeaderLine(const gp_XYZ& theFrom, const gp_XYZ& theVertex, const double theSize);
  //! A straight edge of an arrow head.
  static TopoDS_Edge MakeArrowEdge(const gp_Pnt& theFirst, const gp_Pnt& theSecond);
};

#endif
