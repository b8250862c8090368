#include <XCAFPrs_Style.hxx>

#include <Quantity_ColorHasher.hxx>
#include <Quantity_ColorRGBAHasher.hxx>

#include <climits>

XCAFPrs_Style::XCAFPrs_Style()
: myColorSurf(Quantity_Color(Quantity_NOC_YELLOW)),
  myColorCurv(Quantity_NOC_YELLOW),
  myHasColorSurf(Standard_False),
  myHasColorCurv(Standard_False),
  myIsVisible(Standard_True)
{
}

void XCAFPrs_Style::UnSetColorSurf()
{
  myHasColorSurf = Standard_False;
  myColorSurf = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_YELLOW));
}

void XCAFPrs_Style::UnSetColorCurv()
{
  myHasColorCurv = Standard_False;
  myColorCurv = Quantity_Color(Quantity_NOC_YELLOW);
}

Standard_Boolean XCAFPrs_Style::IsEqual(const XCAFPrs_Style& theOther) const
{
  if (myIsVisible != theOther.myIsVisible)
    return Standard_False;
  if (!myIsVisible)
    return Standard_True;
  return myHasColorSurf == theOther.myHasColorSurf && myHasColorCurv == theOther.myHasColorCurv
      && myMaterial == theOther.myMaterial && (!myHasColorSurf || myColorSurf.IsEqual(theOther.myColorSurf))
      && (!myHasColorCurv || myColorCurv.IsEqual(theOther.myColorCurv));
}

Standard_Integer XCAFPrs_Style::HashCode(const XCAFPrs_Style& theStyle, const Standard_Integer theUpperBound)
{
  if (!theStyle.myIsVisible)
    return 1;
  unsigned int aHash = 1u;
  if (theStyle.myHasColorSurf)
    aHash ^= static_cast<unsigned int>(Quantity_ColorRGBAHasher::HashCode(theStyle.myColorSurf, INT_MAX));
  if (theStyle.myHasColorCurv)
    aHash ^= static_cast<unsigned int>(Quantity_ColorHasher::HashCode(theStyle.myColorCurv, INT_MAX)) << 1;
  if (!theStyle.myMaterial.IsNull())
    aHash ^= static_cast<unsigned int>(::HashCode(theStyle.myMaterial, INT_MAX)) << 2;
  return static_cast<Standard_Integer>((aHash & 0x7fffffffu) % static_cast<unsigned int>(theUpperBound)) + 1;
}
