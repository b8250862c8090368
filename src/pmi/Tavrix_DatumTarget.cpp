#include <Tavrix_DatumTarget.h>

Tavrix_DatumTarget::Tavrix_DatumTarget(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                       const TCollection_AsciiString& theText)
: Tavrix_DatumTargetT(theName, theText)
{
  initAt(thePoint);
}

Tavrix_DatumTarget::Tavrix_DatumTarget(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                       const gp_Pnt& theLabelPoint, const TCollection_AsciiString& theText,
                                       const gp_Ax2& thePlane)
: Tavrix_DatumTargetT(theName, theText)
{
  initBetween(thePoint, theLabelPoint, thePlane);
}

Tavrix_DatumTarget::Tavrix_DatumTarget(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                                       const TCollection_AsciiString& theText, const gp_Ax2& thePlane)
: Tavrix_DatumTargetT(theName, theText)
{
  initOn(theShape, thePlane, false);
}

void Tavrix_DatumTarget::updateAspects()
{
  drawWithLineAspect(mySettings->ArrowAspect());
}
