#include <Tavrix_Tolerance.h>

#include <Prs3d_LineAspect.hxx>

Tavrix_Tolerance::Tavrix_Tolerance(const TCollection_AsciiString& theName, const gp_Pnt& thePoint)
: Tavrix_ToleranceT(theName)
{
  initAt(thePoint);
}

Tavrix_Tolerance::Tavrix_Tolerance(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                   const gp_Pnt& theLabelPoint, const gp_Ax2& thePlane)
: Tavrix_ToleranceT(theName)
{
  initBetween(thePoint, theLabelPoint, thePlane);
}

Tavrix_Tolerance::Tavrix_Tolerance(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                                   const gp_Ax2& thePlane)
: Tavrix_ToleranceT(theName)
{
  initOn(theShape, thePlane, false);
}

void Tavrix_Tolerance::updateAspects()
{
  const quorvane::handle<Prs3d_PointAspect> aPoint = mySettings->PointAspect();
  if (!aPoint.IsNull() && !myDrawer->LineAspect().IsNull())
    aPoint->SetColor(myDrawer->LineAspect()->Aspect()->Color());
}
