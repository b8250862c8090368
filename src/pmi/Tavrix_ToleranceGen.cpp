#include <Tavrix_ToleranceGen.h>

Tavrix_ToleranceGen::Tavrix_ToleranceGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                         const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_ToleranceT(theName)
{
  useTextBuilder(theTextBuilder);
  initAt(thePoint);
}

Tavrix_ToleranceGen::Tavrix_ToleranceGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                         const gp_Pnt& theLabelPoint, const gp_Ax2& thePlane,
                                         const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_ToleranceT(theName)
{
  useTextBuilder(theTextBuilder);
  initBetween(thePoint, theLabelPoint, thePlane);
}

Tavrix_ToleranceGen::Tavrix_ToleranceGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                                         const gp_Ax2& thePlane,
                                         const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_ToleranceT(theName)
{
  useTextBuilder(theTextBuilder);
  initOn(theShape, thePlane, false);
}
