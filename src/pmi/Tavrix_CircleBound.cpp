#include <Tavrix_CircleBound.h>

#include <cmath>

void Tavrix_CircleBound::Init(const gp_Pnt& theTopLeft, const gp_Dir& theY, const gp_Dir& theX, float theWidth,
                              float theHeight, float theTextWidth, float theTextHeight)
{
  Tavrix_Bound::Init(theTopLeft, theY, theX, theWidth, theHeight, theTextWidth, theTextHeight);
  const float aSquares = theWidth * theWidth + theHeight * theHeight;
  myRadius = float(std::sqrt(double(aSquares))) / 2.0f;
}

gp_Pnt Tavrix_CircleBound::Left() const { return gp_Pnt(Centre().XYZ() - xUnit() * double(myRadius)); }
gp_Pnt Tavrix_CircleBound::Top() const { return gp_Pnt(Centre().XYZ() + yUnit() * double(myRadius)); }
gp_Pnt Tavrix_CircleBound::Right() const { return gp_Pnt(Centre().XYZ() + xUnit() * double(myRadius)); }
gp_Pnt Tavrix_CircleBound::Bottom() const { return gp_Pnt(Centre().XYZ() - yUnit() * double(myRadius)); }

quorvane::handle<TColgp_HArray1OfPnt> Tavrix_CircleBound::GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const
{
  switch (theType)
  {
    case Tavrix_TOLA_LeftRight:
    case Tavrix_TOLA_FirstRow:
      return points({Left(), Right()});
    case Tavrix_TOLA_TopBottom:
      return points({Bottom(), Top()});
    case Tavrix_TOLA_Sides:
      return points({Left(), Bottom(), Right(), Top()});
    default:
      return Tavrix_Bound::GetAttachmentPoints(theType);
  }
}
