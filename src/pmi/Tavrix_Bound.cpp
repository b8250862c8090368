#include <Tavrix_Bound.h>

void Tavrix_Bound::Init(const gp_Pnt& theTopLeft, const gp_Dir& theY, const gp_Dir& theX, float theWidth,
                        float theHeight, float theTextWidth, float theTextHeight)
{
  myTopLeft = theTopLeft;
  myTopRight = gp_Pnt(theTopLeft.XYZ() + theX.XYZ() * double(theWidth));
  myBottomRight = gp_Pnt(myTopRight.XYZ() - theY.XYZ() * double(theHeight));
  myBottomLeft = gp_Pnt(theTopLeft.XYZ() - theY.XYZ() * double(theHeight));
  myWidth = theWidth;
  myHeight = theHeight;
  myTextWidth = theTextWidth;
  myTextHeight = theTextHeight;
}

quorvane::handle<TColgp_HArray1OfPnt> Tavrix_Bound::points(std::initializer_list<gp_Pnt> thePoints)
{
  quorvane::handle<TColgp_HArray1OfPnt> anArray = new TColgp_HArray1OfPnt(0, int(thePoints.size()) - 1);
  int anIndex = 0;
  for (const gp_Pnt& aPoint : thePoints)
    anArray->SetValue(anIndex++, aPoint);
  return anArray;
}

quorvane::handle<TColgp_HArray1OfPnt> Tavrix_Bound::GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const
{
  switch (theType)
  {
    case Tavrix_TOLA_LeftRight:
    case Tavrix_TOLA_FirstRow:
      return points({Left(), Right()});
    case Tavrix_TOLA_TopBottom:
      return points({Top(), Bottom()});
    case Tavrix_TOLA_Sides:
      return points({Left(), Top(), Right(), Bottom()});
    case Tavrix_TOLA_Corners:
      return points({myTopLeft, myTopRight, myBottomRight, myBottomLeft});
    case Tavrix_TOLA_BottomCorners:
      return points({myBottomRight, myBottomLeft});
  }
  return quorvane::handle<TColgp_HArray1OfPnt>();
}
