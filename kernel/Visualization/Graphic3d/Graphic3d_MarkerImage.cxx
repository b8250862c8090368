#include <Graphic3d_MarkerImage.hxx>

#include <atomic>

namespace
{
  std::atomic<Standard_Integer> THE_MARKER_IMAGE_COUNTER(0);

  TCollection_AsciiString newImageId()
  {
    return TCollection_AsciiString("Graphic3d_MarkerImage_") + TCollection_AsciiString(++THE_MARKER_IMAGE_COUNTER);
  }
}

Graphic3d_MarkerImage::Graphic3d_MarkerImage(const quorvane::handle<Image_PixMap>& theImage)
: myImageId(newImageId()),
  myImage(theImage),
  myWidth(theImage.IsNull() ? 0 : Standard_Integer(theImage->SizeX())),
  myHeight(theImage.IsNull() ? 0 : Standard_Integer(theImage->SizeY()))
{
}

Graphic3d_MarkerImage::Graphic3d_MarkerImage(const quorvane::handle<TColStd_HArray1OfByte>& theBitMap,
                                             Standard_Integer theWidth, Standard_Integer theHeight)
: myImageId(newImageId()),
  myWidth(0),
  myHeight(0)
{
  if (theBitMap.IsNull() || theWidth <= 0 || theHeight <= 0)
    return;
  const Standard_Size aRowBytes = (Standard_Size(theWidth) + 7) / 8;
  if (Standard_Size(theBitMap->Length()) < aRowBytes * Standard_Size(theHeight))
    return;
  myBitMap = theBitMap;
  myWidth = theWidth;
  myHeight = theHeight;
}

const quorvane::handle<Image_PixMap>& Graphic3d_MarkerImage::GetImage()
{
  if (!myImage.IsNull() || myBitMap.IsNull())
    return myImage;

  const Standard_Size aRowBytes = (Standard_Size(myWidth) + 7) / 8;
  quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
  if (!anImage->InitZero(Image_Format_Alpha, Standard_Size(myWidth), Standard_Size(myHeight)))
    return myImage;
  for (Standard_Integer aRowIter = 0; aRowIter < myHeight; ++aRowIter)
  {
    for (Standard_Integer aColIter = 0; aColIter < myWidth; ++aColIter)
    {
      const Standard_Byte aByte = myBitMap->Value(myBitMap->Lower() + Standard_Integer(aRowBytes) * aRowIter + aColIter / 8);
      const bool isSet = (aByte & (0x80 >> (aColIter % 8))) != 0;
      anImage->ChangeRawValue(Standard_Size(aRowIter), Standard_Size(aColIter))[0] = isSet ? 255 : 0;
    }
  }
  myImage = anImage;
  return myImage;
}

quorvane::handle<TColStd_HArray1OfByte> Graphic3d_MarkerImage::GetBitMapArray(Standard_Real theAlphaValue) const
{
  if (!myBitMap.IsNull() || myImage.IsNull() || myWidth <= 0 || myHeight <= 0)
    return myBitMap;

  const Standard_Integer aRowBytes = (myWidth + 7) / 8;
  quorvane::handle<TColStd_HArray1OfByte> aBitMap = new TColStd_HArray1OfByte(0, aRowBytes * myHeight - 1);
  aBitMap->Init(0);
  const Image_Format aFormat = myImage->Format();
  const Standard_Boolean hasAlpha = aFormat == Image_Format_Alpha || aFormat == Image_Format_AlphaF
                                 || aFormat == Image_Format_RGBA || aFormat == Image_Format_BGRA
                                 || aFormat == Image_Format_RGBAF || aFormat == Image_Format_BGRAF;
  for (Standard_Integer aRowIter = 0; aRowIter < myHeight; ++aRowIter)
  {
    for (Standard_Integer aColIter = 0; aColIter < myWidth; ++aColIter)
    {
      const Quantity_ColorRGBA aColor = myImage->PixelColor(aColIter, aRowIter);
      const Standard_Real aValue = hasAlpha ? aColor.Alpha() : aColor.GetRGB().Red();
      if (aValue > theAlphaValue)
      {
        Standard_Byte& aByte = aBitMap->ChangeValue(aRowBytes * aRowIter + aColIter / 8);
        aByte = Standard_Byte(aByte | (0x80 >> (aColIter % 8)));
      }
    }
  }
  return aBitMap;
}
