#ifndef Tavrix_DatumGen_HeaderFile
#define Tavrix_DatumGen_HeaderFile

#include <Tavrix_AnnotationGen.h>
#include <Tavrix_DatumT.h>

//! A datum feature symbol built as one shape: the frame of glyph faces and
//! edges, the leader and its triangle's outline, as Tavrix_Datum draws them.
class Tavrix_DatumGen : public Tavrix_DatumT<Tavrix_AnnotationGen>
{
  QRV_DEFINE_RTTI(Tavrix_DatumGen, Tavrix_AnnotationGen)
public:
  //! The frame 1e-7 above thePoint along Y.
  Tavrix_DatumGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const TCollection_AsciiString& theText,
                  const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! The frame at theLabelPoint, the plane turned to hold both points.
  Tavrix_DatumGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint,
                  const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                  const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
  //! On a point of theShape, the triangle along a face's normal there.
  Tavrix_DatumGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                  const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                  const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
};

#endif
