#include <Tavrix_RectBound.h>

namespace
{
  gp_Pnt middle(const gp_Pnt& theA, const gp_Pnt& theB) { return gp_Pnt((theA.XYZ() + theB.XYZ()) * 0.5); }
}

void Tavrix_RectBound::Init(const gp_Pnt& theTopLeft, const gp_Dir& theY, const gp_Dir& theX, float theWidth,
                            float theHeight, float theTextWidth, float theTextHeight)
{
  Tavrix_Bound::Init(theTopLeft, theY, theX, theWidth, theHeight, theTextWidth, theTextHeight);
  myCornerRadius = 0.0f;
  myRowHeight = theHeight;
}

// The sides' attachments are at the middle of the first row: of the whole
// frame unless a frame of rows (a tolerance frame) says otherwise.
gp_Pnt Tavrix_RectBound::Left() const
{
  return myRowHeight < myHeight ? gp_Pnt(myTopLeft.XYZ() - yUnit() * (double(myRowHeight) / 2.0))
                                : middle(myTopLeft, myBottomLeft);
}
gp_Pnt Tavrix_RectBound::Top() const { return middle(myTopLeft, myTopRight); }
gp_Pnt Tavrix_RectBound::Right() const
{
  return myRowHeight < myHeight ? gp_Pnt(myTopRight.XYZ() - yUnit() * (double(myRowHeight) / 2.0))
                                : middle(myTopRight, myBottomRight);
}
gp_Pnt Tavrix_RectBound::Bottom() const { return middle(myBottomRight, myBottomLeft); }

quorvane::handle<TColgp_HArray1OfPnt> Tavrix_RectBound::GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const
{
  // Where a rounded corner of that radius crosses the corner's diagonal: r (1 - 1/sqrt 2).
  const double aK = double(myCornerRadius) * 0.29289321882;
  switch (theType)
  {
    case Tavrix_TOLA_FirstRow:
    {
      const gp_XYZ aDown = yUnit() * (double(myRowHeight) / 2.0);
      return points({gp_Pnt(myTopLeft.XYZ() - aDown), gp_Pnt(myTopRight.XYZ() - aDown)});
    }
    case Tavrix_TOLA_Corners:
    {
      const gp_XYZ aX = xUnit() * aK, aY = yUnit() * aK;
      return points({gp_Pnt(myTopLeft.XYZ() + aX - aY), gp_Pnt(myTopRight.XYZ() - aX - aY),
                     gp_Pnt(myBottomRight.XYZ() - aX + aY), gp_Pnt(myBottomLeft.XYZ() + aX + aY)});
    }
    case Tavrix_TOLA_BottomCorners:
    {
      const gp_XYZ aX = xUnit() * aK, aY = yUnit() * aK;
      return points({gp_Pnt(myBottomRight.XYZ() - aX + aY), gp_Pnt(myBottomLeft.XYZ() + aX + aY)});
    }
    default:
      return Tavrix_Bound::GetAttachmentPoints(theType);
  }
}
