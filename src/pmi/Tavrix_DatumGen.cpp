#include <Tavrix_DatumGen.h>

Tavrix_DatumGen::Tavrix_DatumGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                 const TCollection_AsciiString& theText,
                                 const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_DatumT(theName, theText)
{
  useTextBuilder(theTextBuilder);
  initAt(thePoint);
}

Tavrix_DatumGen::Tavrix_DatumGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                 const gp_Pnt& theLabelPoint, const TCollection_AsciiString& theText,
                                 const gp_Ax2& thePlane,
                                 const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_DatumT(theName, theText)
{
  useTextBuilder(theTextBuilder);
  initBetween(thePoint, theLabelPoint, thePlane);
}

Tavrix_DatumGen::Tavrix_DatumGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                                 const TCollection_AsciiString& theText, const gp_Ax2& thePlane,
                                 const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_DatumT(theName, theText)
{
  useTextBuilder(theTextBuilder);
  takeNormal(initOn(theShape, thePlane, true));
}
