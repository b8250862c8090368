#include <Tavrix_DatumTargetGen.h>

Tavrix_DatumTargetGen::Tavrix_DatumTargetGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                             const TCollection_AsciiString& theText,
                                             const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_DatumTargetT(theName, theText)
{
  useTextBuilder(theTextBuilder);
  initAt(thePoint);
}

Tavrix_DatumTargetGen::Tavrix_DatumTargetGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                             const gp_Pnt& theLabelPoint, const TCollection_AsciiString& theText,
                                             const gp_Ax2& thePlane,
                                             const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_DatumTargetT(theName, theText)
{
  useTextBuilder(theTextBuilder);
  initBetween(thePoint, theLabelPoint, thePlane);
}

Tavrix_DatumTargetGen::Tavrix_DatumTargetGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                                             const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                                             const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_DatumTargetT(theName, theText)
{
  useTextBuilder(theTextBuilder);
  initOn(theShape, thePlane, false);
}
