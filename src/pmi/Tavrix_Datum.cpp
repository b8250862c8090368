#include <Tavrix_Datum.h>

Tavrix_Datum::Tavrix_Datum(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                           const TCollection_AsciiString& theText)
: Tavrix_DatumT(theName, theText)
{
  initAt(thePoint);
}

Tavrix_Datum::Tavrix_Datum(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint,
                           const TCollection_AsciiString& theText, const gp_Ax2& thePlane)
: Tavrix_DatumT(theName, theText)
{
  initBetween(thePoint, theLabelPoint, thePlane);
}

Tavrix_Datum::Tavrix_Datum(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                           const TCollection_AsciiString& theText, const gp_Ax2& thePlane)
: Tavrix_DatumT(theName, theText)
{
  takeNormal(initOn(theShape, thePlane, true));
}

bool Tavrix_Datum::SetPosition(const TopoDS_Shape& theShape)
{
  const quorvane::handle<Tavrix_SingleSegments> aLeader = ensureLeader();
  gp_Pnt aPoint;
  gp_Vec aNormal;
  const bool isPlaced = attachTo(theShape, true, aPoint, aNormal);
  if (isPlaced)
  {
    takeNormal(aNormal);
    aLeader->SetAttachmentPoint(aPoint);
  }
  SetToUpdate();
  return isPlaced;
}

void Tavrix_Datum::updateAspects()
{
  drawWithLineAspect(mySettings->myArrowAspect);
}
