#ifndef Tavrix_DatumTargetGen_HeaderFile
#define Tavrix_DatumTargetGen_HeaderFile

#include <Tavrix_AnnotationGen.h>
#include <Tavrix_DatumTargetT.h>

//! A datum target symbol built as one shape: the cut circle with its glyph
//! faces, the leader and a ball at the target point.
class Tavrix_DatumTargetGen : public Tavrix_DatumTargetT<Tavrix_AnnotationGen>
{
  QRV_DEFINE_RTTI(Tavrix_DatumTargetGen, Tavrix_AnnotationGen)
public:
  //! The circle 1e-7 above thePoint along Y.
  Tavrix_DatumTargetGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                        const TCollection_AsciiString& theText,
                        const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! The circle at theLabelPoint, the plane turned to hold both points.
  Tavrix_DatumTargetGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint,
                        const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                        const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! On a point of theShape.
  Tavrix_DatumTargetGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                        const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                        const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
};

#endif
