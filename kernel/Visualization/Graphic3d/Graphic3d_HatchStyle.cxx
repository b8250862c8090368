#include <Graphic3d_HatchStyle.hxx>

#include <cstring>

Graphic3d_HatchStyle::Graphic3d_HatchStyle(const quorvane::handle<Image_PixMap>& thePattern)
: myHatchType(Type_Solid)
{
  if (thePattern.IsNull() || thePattern->IsEmpty() || thePattern->SizeX() != 32 || thePattern->SizeY() != 32)
    return;

  myPattern = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), 32 * 4);
  std::memset(myPattern->ChangeData(), 0, 32 * 4);
  // Stipple rows go from the bottom of the area up, image rows from the top down.
  for (Standard_Size aRowIter = 0; aRowIter < 32; ++aRowIter)
  {
    Standard_Byte* aDst = myPattern->ChangeData() + (31 - aRowIter) * 4;
    for (Standard_Size aColIter = 0; aColIter < 32; ++aColIter)
    {
      if (thePattern->RawValue(aRowIter, aColIter)[0] != 0)
        aDst[aColIter / 8] |= Standard_Byte(0x80 >> (aColIter % 8));
    }
  }
  myHatchType = Type_UserDefined;
}
