#ifndef Tavrix_ToleranceGen_HeaderFile
#define Tavrix_ToleranceGen_HeaderFile

#include <Tavrix_AnnotationGen.h>
#include <Tavrix_ToleranceT.h>

//! A geometric tolerance built as one shape: the feature control frame of
//! glyph faces and edges, the leader with its ball and marker.
class Tavrix_ToleranceGen : public Tavrix_ToleranceT<Tavrix_AnnotationGen>
{
  QRV_DEFINE_RTTI(Tavrix_ToleranceGen, Tavrix_AnnotationGen)
public:
  //! The frame 1e-7 above thePoint along Y.
  Tavrix_ToleranceGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                      const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! The frame at theLabelPoint, the plane turned to hold both points.
  Tavrix_ToleranceGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint,
                      const gp_Ax2& thePlane, const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! On a point of theShape.
  Tavrix_ToleranceGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape, const gp_Ax2& thePlane,
                      const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
};

#endif
