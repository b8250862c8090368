#include <Image_PixMap.hxx>

#include <Image_PixelLayout.pxx>

#include <NCollection_AlignedAllocator.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Standard_ProgramError.hxx>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace
{
  typedef Image_PixelLayout PixelLayout;

  const PixelLayout& layoutOf(const Image_Format theFormat) { return Image_PixelLayout::Of(theFormat); }

  float clamp01(const float theValue)
  {
    // NaN goes to 0 as well.
    return theValue > 0.0f ? (theValue < 1.0f ? theValue : 1.0f) : 0.0f;
  }

  Standard_Byte toByte(const float theValue)
  {
    return Standard_Byte(clamp01(theValue) * 255.0f + 0.5f);
  }

  //! Channel value from an 8-bit or float pixel.
  float readChannel(const Standard_Byte* theRaw, const PixelLayout& theLayout, const int theChannel)
  {
    if (theLayout.IsFloat)
    {
      float aValue = 0.0f;
      std::memcpy(&aValue, theRaw + theChannel * sizeof(float), sizeof(float));
      return aValue;
    }
    return float(theRaw[theChannel]) / 255.0f;
  }

  void writeChannel(Standard_Byte* theRaw, const PixelLayout& theLayout, const int theChannel, const float theValue)
  {
    if (theLayout.IsFloat)
      std::memcpy(theRaw + theChannel * sizeof(float), &theValue, sizeof(float));
    else
      theRaw[theChannel] = toByte(theValue);
  }
}

Standard_Size Image_PixMap::SizePixelBytes(const Image_Format theFormat)
{
  return Standard_Size(layoutOf(theFormat).Size);
}

Standard_CString Image_PixMap::ImageFormatToString(const Image_Format theFormat)
{
  static const char* const THE_NAMES[Image_Format_NB] = {
    "UNKNOWN", "Gray", "Alpha", "RGB", "BGR", "RGB32", "BGR32", "RGBA", "BGRA",
    "GrayF", "AlphaF", "RGF", "RGBF", "BGRF", "RGBAF", "BGRAF"
  };
  const int anIndex = int(theFormat);
  return THE_NAMES[anIndex >= 0 && anIndex < Image_Format_NB ? anIndex : 0];
}

bool Image_PixMap::IsBigEndianHost()
{
  const std::uint16_t aWord = 0x0102;
  Standard_Byte aFirst = 0;
  std::memcpy(&aFirst, &aWord, 1);
  return aFirst == 0x01;
}

const quorvane::handle<NCollection_BaseAllocator>& Image_PixMap::DefaultAllocator()
{
  // Leaked on purpose: images held by static objects may be freed after exit handlers.
  static const quorvane::handle<NCollection_BaseAllocator>* THE_ALLOC =
    new quorvane::handle<NCollection_BaseAllocator>(new NCollection_AlignedAllocator(16));
  return *THE_ALLOC;
}

Quantity_ColorRGBA Image_PixMap::ColorFromRawPixel(const Standard_Byte* theRawValue,
                                                   const Image_Format theFormat,
                                                   const bool theToLinearize)
{
  const PixelLayout& aLayout = layoutOf(theFormat);
  if (theRawValue == nullptr || aLayout.Size == 0)
    return Quantity_ColorRGBA(0.0f, 0.0f, 0.0f, 0.0f);

  float aRgb[3] = { 0.0f, 0.0f, 0.0f };
  float anAlpha = 1.0f;
  if (aLayout.IsGray)
  {
    aRgb[0] = aRgb[1] = aRgb[2] = readChannel(theRawValue, aLayout, aLayout.Red);
  }
  else if (aLayout.Red < 0 && aLayout.Alpha >= 0)
  {
    aRgb[0] = aRgb[1] = aRgb[2] = 1.0f;
  }
  else
  {
    const int aChannels[3] = { aLayout.Red, aLayout.Green, aLayout.Blue };
    for (int aComp = 0; aComp < 3; ++aComp)
      if (aChannels[aComp] >= 0)
        aRgb[aComp] = readChannel(theRawValue, aLayout, aChannels[aComp]);
  }
  if (aLayout.Alpha >= 0)
    anAlpha = readChannel(theRawValue, aLayout, aLayout.Alpha);

  if (theToLinearize && !aLayout.IsFloat)
  {
    for (float& aComp : aRgb)
      aComp = Quantity_Color::Convert_sRGB_To_LinearRGB(aComp);
  }
  return Quantity_ColorRGBA(aRgb[0], aRgb[1], aRgb[2], anAlpha);
}

void Image_PixMap::ColorToRawPixel(Standard_Byte* theRawValue,
                                   const Image_Format theFormat,
                                   const Quantity_ColorRGBA& theColor,
                                   const bool theToDeLinearize)
{
  const PixelLayout& aLayout = layoutOf(theFormat);
  if (theRawValue == nullptr || aLayout.Size == 0)
    return;

  const NCollection_Vec3<float>& aLinear = theColor.GetRGB().Rgb();
  float aRgb[3] = { aLinear.r(), aLinear.g(), aLinear.b() };
  if (theToDeLinearize && !aLayout.IsFloat)
  {
    for (float& aComp : aRgb)
      aComp = Quantity_Color::Convert_LinearRGB_To_sRGB(aComp);
  }

  if (!aLayout.IsFloat && aLayout.Size == 4 && aLayout.Alpha < 0)
    theRawValue[3] = 255;
  if (aLayout.IsGray)
  {
    // Rec. 709 luma of the stored (possibly encoded) components.
    writeChannel(theRawValue, aLayout, aLayout.Red, 0.2126f * aRgb[0] + 0.7152f * aRgb[1] + 0.0722f * aRgb[2]);
  }
  else
  {
    const int aChannels[3] = { aLayout.Red, aLayout.Green, aLayout.Blue };
    for (int aComp = 0; aComp < 3; ++aComp)
      if (aChannels[aComp] >= 0)
        writeChannel(theRawValue, aLayout, aChannels[aComp], aRgb[aComp]);
  }
  if (aLayout.Alpha >= 0)
    writeChannel(theRawValue, aLayout, aLayout.Alpha, theColor.Alpha());
}

Image_PixMap::Image_PixMap()
: myDataPtr(nullptr), mySizeX(0), mySizeY(0), mySizeRowBytes(0),
  myImgFormat(Image_Format_UNKNOWN), myIsTopDown(true)
{
}

Image_PixMap::~Image_PixMap()
{
  // Not the virtual Clear(): a subclass's part is already destroyed here.
  myBuffer.Nullify();
  myDataPtr = nullptr;
}

void Image_PixMap::SetFormat(const Image_Format theFormat)
{
  if (theFormat == myImgFormat)
    return;
  if (SizePixelBytes(theFormat) != SizePixelBytes(myImgFormat))
    throw Standard_ProgramError("Image_PixMap::SetFormat() - incompatible pixel format");
  myImgFormat = theFormat;
}

Standard_Size Image_PixMap::MaxRowAligmentBytes() const
{
  Standard_Size anAlign = 1;
  while (anAlign < 16 && mySizeRowBytes % (anAlign * 2) == 0)
    anAlign *= 2;
  return anAlign;
}

Quantity_ColorRGBA Image_PixMap::PixelColor(const Standard_Integer theX, const Standard_Integer theY,
                                            const bool theToLinearize) const
{
  if (IsEmpty() || theX < 0 || theY < 0
   || Standard_Size(theX) >= mySizeX || Standard_Size(theY) >= mySizeY)
    return Quantity_ColorRGBA(0.0f, 0.0f, 0.0f, 0.0f);
  return ColorFromRawPixel(RawValue(Standard_Size(theY), Standard_Size(theX)), myImgFormat, theToLinearize);
}

void Image_PixMap::SetPixelColor(const Standard_Integer theX, const Standard_Integer theY,
                                 const Quantity_ColorRGBA& theColor, const bool theToDeLinearize)
{
  if (IsEmpty() || theX < 0 || theY < 0
   || Standard_Size(theX) >= mySizeX || Standard_Size(theY) >= mySizeY)
    return;
  ColorToRawPixel(ChangeRawValue(Standard_Size(theY), Standard_Size(theX)), myImgFormat, theColor, theToDeLinearize);
}

bool Image_PixMap::setLayout(const Image_Format theFormat, Standard_Byte* theDataPtr,
                             const Standard_Size theSizeX, const Standard_Size theSizeY,
                             const Standard_Size theSizeRowBytes)
{
  myDataPtr = theDataPtr;
  mySizeX = theSizeX;
  mySizeY = theSizeY;
  mySizeRowBytes = theSizeRowBytes;
  myImgFormat = theFormat;
  return true;
}

Standard_Size Image_PixMap::checkedRowBytes(const Image_Format theFormat,
                                            const Standard_Size theSizeX, const Standard_Size theSizeY,
                                            const Standard_Size theSizeRowBytes, const bool theToRaise)
{
  const Standard_Size aPixelBytes = SizePixelBytes(theFormat);
  if (theSizeX == 0 || theSizeY == 0 || aPixelBytes == 0
   || theSizeX > std::numeric_limits<Standard_Size>::max() / aPixelBytes)
    return 0;
  const Standard_Size aMinRow = theSizeX * aPixelBytes;
  if (theSizeRowBytes != 0 && theSizeRowBytes < aMinRow && !theToRaise)
    return 0;
  const Standard_Size aRowBytes = std::max(theSizeRowBytes, aMinRow);
  // The whole block must be addressable.
  return theSizeY > std::numeric_limits<Standard_Size>::max() / aRowBytes ? 0 : aRowBytes;
}

bool Image_PixMap::InitWrapper(const Image_Format theFormat, Standard_Byte* theDataPtr,
                               const Standard_Size theSizeX, const Standard_Size theSizeY,
                               const Standard_Size theSizeRowBytes)
{
  Clear();
  // Caller memory has the row size it has: a short one is refused, not raised.
  const Standard_Size aRowBytes = checkedRowBytes(theFormat, theSizeX, theSizeY, theSizeRowBytes, false);
  if (theDataPtr == nullptr || aRowBytes == 0)
    return false;
  return setLayout(theFormat, theDataPtr, theSizeX, theSizeY, aRowBytes);
}

bool Image_PixMap::InitTrash(const Image_Format theFormat,
                             const Standard_Size theSizeX, const Standard_Size theSizeY,
                             const Standard_Size theSizeRowBytes)
{
  Clear();
  const Standard_Size aRowBytes = checkedRowBytes(theFormat, theSizeX, theSizeY, theSizeRowBytes, true);
  if (aRowBytes == 0)
    return false;

  quorvane::handle<NCollection_Buffer> aBuffer;
  try
  {
    aBuffer = new NCollection_Buffer(DefaultAllocator(), aRowBytes * theSizeY);
  }
  catch (const Standard_OutOfMemory&)
  {
    return false;
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  if (aBuffer->IsEmpty())
    return false;
  myBuffer = aBuffer;
  return setLayout(theFormat, aBuffer->ChangeData(), theSizeX, theSizeY, aRowBytes);
}

bool Image_PixMap::InitZero(const Image_Format theFormat,
                            const Standard_Size theSizeX, const Standard_Size theSizeY,
                            const Standard_Size theSizeRowBytes, const Standard_Byte theValue)
{
  if (!InitTrash(theFormat, theSizeX, theSizeY, theSizeRowBytes))
    return false;
  std::memset(myDataPtr, theValue, SizeBytes());
  return true;
}

bool Image_PixMap::InitCopy(const Image_PixMap& theCopy)
{
  if (&theCopy == this || theCopy.IsEmpty())
    return false;
  // A subclass may allocate its own way (format, row size): copy only into
  // a layout that holds the same pixels.
  if (!InitTrash(theCopy.myImgFormat, theCopy.mySizeX, theCopy.mySizeY, theCopy.mySizeRowBytes))
    return false;
  if (myImgFormat != theCopy.myImgFormat || mySizeX != theCopy.mySizeX || mySizeY != theCopy.mySizeY)
  {
    Clear();
    return false;
  }
  const Standard_Size aRowBytes = mySizeX * SizePixelBytes();
  for (Standard_Size aRow = 0; aRow < mySizeY; ++aRow)
    std::memcpy(ChangeRow(aRow), theCopy.Row(aRow), aRowBytes);
  return true;
}

void Image_PixMap::Clear()
{
  myBuffer.Nullify();
  myDataPtr = nullptr;
  mySizeX = mySizeY = mySizeRowBytes = 0;
  myImgFormat = Image_Format_UNKNOWN;
}

bool Image_PixMap::SwapRgbaBgra(Image_PixMap& theImage)
{
  const PixelLayout& aLayout = layoutOf(theImage.Format());
  if (theImage.IsEmpty() || aLayout.Red < 0 || aLayout.Blue < 0)
    return false;

  const Standard_Size aChannelBytes = aLayout.IsFloat ? sizeof(float) : 1;
  const Standard_Size aRed = Standard_Size(aLayout.Red) * aChannelBytes;
  const Standard_Size aBlue = Standard_Size(aLayout.Blue) * aChannelBytes;
  const Standard_Size aPixelBytes = Standard_Size(aLayout.Size);
  for (Standard_Size aRow = 0; aRow < theImage.SizeY(); ++aRow)
  {
    Standard_Byte* aPixel = theImage.ChangeRow(aRow);
    for (Standard_Size aCol = 0; aCol < theImage.SizeX(); ++aCol, aPixel += aPixelBytes)
      std::swap_ranges(aPixel + aRed, aPixel + aRed + aChannelBytes, aPixel + aBlue);
  }
  return true;
}

bool Image_PixMap::FlipY(Image_PixMap& theImage)
{
  if (theImage.IsEmpty() || theImage.SizeX() == 0 || theImage.SizeY() == 0)
    return false;
  const Standard_Size aRowBytes = theImage.SizeRowBytes();
  Standard_Byte* aData = theImage.ChangeData();
  for (Standard_Size aTop = 0, aBottom = theImage.SizeY() - 1; aTop < aBottom; ++aTop, --aBottom)
    std::swap_ranges(aData + aTop * aRowBytes, aData + (aTop + 1) * aRowBytes, aData + aBottom * aRowBytes);
  return true;
}
