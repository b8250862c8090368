#include <Image_Codecs.pxx>

#include <cstdint>
#include <cstring>

// Windows bitmaps: a 14-byte file header, an information header (12 bytes
// for the old core form, 40 and more for the later forms, which may carry
// channel masks), an optional palette, then rows padded to 4 bytes, bottom
// row first unless the height is negative. Only uncompressed data and
// channel masks are read; run-length compressed files are refused.

namespace
{
  const std::uint32_t THE_BI_RGB = 0;
  const std::uint32_t THE_BI_BITFIELDS = 3;
  const std::uint32_t THE_BI_ALPHABITFIELDS = 6;

  std::uint16_t readU16(const Standard_Byte* theData)
  {
    return std::uint16_t(theData[0] | (theData[1] << 8));
  }

  std::uint32_t readU32(const Standard_Byte* theData)
  {
    return std::uint32_t(theData[0]) | (std::uint32_t(theData[1]) << 8)
         | (std::uint32_t(theData[2]) << 16) | (std::uint32_t(theData[3]) << 24);
  }

  void writeU16(std::vector<Standard_Byte>& theOut, const std::uint16_t theValue)
  {
    theOut.push_back(Standard_Byte(theValue & 0xFF));
    theOut.push_back(Standard_Byte(theValue >> 8));
  }

  void writeU32(std::vector<Standard_Byte>& theOut, const std::uint32_t theValue)
  {
    for (int aShift = 0; aShift < 32; aShift += 8)
      theOut.push_back(Standard_Byte((theValue >> aShift) & 0xFF));
  }

  //! One channel mask: its shift and width, and the scale to 8 bits.
  struct ChannelMask
  {
    std::uint32_t Mask = 0;
    int Shift = 0;
    int Bits = 0;

    explicit ChannelMask(const std::uint32_t theMask) : Mask(theMask)
    {
      if (theMask == 0)
        return;
      while (((theMask >> Shift) & 1u) == 0)
        ++Shift;
      while (Shift + Bits < 32 && ((theMask >> (Shift + Bits)) & 1u) != 0)
        ++Bits;
    }

    Standard_Byte Extract(const std::uint32_t thePixel, const Standard_Byte theMissing) const
    {
      if (Bits == 0)
        return theMissing;
      const std::uint32_t aValue = (thePixel & Mask) >> Shift;
      if (Bits >= 8)
        return Standard_Byte(aValue >> (Bits - 8));
      const std::uint32_t aMax = (1u << Bits) - 1;
      return Standard_Byte((aValue * 255 + aMax / 2) / aMax);
    }
  };
}

bool Image_Codecs::DecodeBmp(const Standard_Byte* theData, const Standard_Size theSize,
                             Image_PixMap& theImage, std::string& theError)
{
  theImage.Clear();
  if (theSize < 26 || theData[0] != 'B' || theData[1] != 'M')
  {
    theError = "no BMP header";
    return false;
  }
  const Standard_Size aPixelOffset = readU32(theData + 10);
  const Standard_Size anInfoSize = readU32(theData + 14);
  if (anInfoSize != 12 && (anInfoSize < 40 || anInfoSize > 1024))
  {
    theError = "unsupported BMP header size " + std::to_string(anInfoSize);
    return false;
  }
  if (14 + anInfoSize > theSize)
  {
    theError = "BMP header is truncated";
    return false;
  }

  const Standard_Byte* anInfo = theData + 14;
  std::int64_t aWidth = 0, aHeight = 0;
  int aBitCount = 0;
  std::uint32_t aCompression = THE_BI_RGB;
  Standard_Size aNbColors = 0;
  Standard_Size aPaletteEntry = 4;
  if (anInfoSize == 12)
  {
    aWidth = readU16(anInfo + 4);
    aHeight = readU16(anInfo + 6);
    aBitCount = readU16(anInfo + 10);
    aPaletteEntry = 3;
  }
  else
  {
    aWidth = std::int32_t(readU32(anInfo + 4));
    aHeight = std::int32_t(readU32(anInfo + 8));
    aBitCount = readU16(anInfo + 14);
    aCompression = readU32(anInfo + 16);
    aNbColors = readU32(anInfo + 32);
  }

  const bool isTopDown = aHeight < 0;
  if (isTopDown)
    aHeight = -aHeight;
  if (aWidth <= 0 || aHeight <= 0)
  {
    theError = "BMP image has an invalid size";
    return false;
  }
  if (!CheckImageSize(Standard_Size(aWidth), Standard_Size(aHeight), theError))
    return false;

  const bool isPalette = aBitCount == 1 || aBitCount == 4 || aBitCount == 8;
  const bool isMasked = aCompression == THE_BI_BITFIELDS || aCompression == THE_BI_ALPHABITFIELDS;
  if (aCompression != THE_BI_RGB && !(isMasked && (aBitCount == 16 || aBitCount == 32)))
  {
    theError = "unsupported BMP compression " + std::to_string(aCompression);
    return false;
  }
  if (!isPalette && aBitCount != 16 && aBitCount != 24 && aBitCount != 32)
  {
    theError = "unsupported BMP bit count " + std::to_string(aBitCount);
    return false;
  }

  // Channel masks: in the header from the 52-byte form on, else right after it.
  std::uint32_t aMasks[4] = { 0, 0, 0, 0 };
  if (isMasked)
  {
    const Standard_Size aNbMasks = aCompression == THE_BI_ALPHABITFIELDS ? 4 : 3;
    const Standard_Byte* aMaskData = anInfo + 40;
    // Masks may lie past a short info header (any size from 40 up), so the
    // bytes read are checked against the file, not the header size.
    const Standard_Size aNbRead = anInfoSize >= 56 ? 4 : aNbMasks;
    if (14 + 40 + aNbRead * 4 > theSize)
    {
      theError = "BMP channel masks are truncated";
      return false;
    }
    for (Standard_Size aMask = 0; aMask < aNbMasks; ++aMask)
      aMasks[aMask] = readU32(aMaskData + aMask * 4);
    if (anInfoSize >= 56)
      aMasks[3] = readU32(aMaskData + 12);
  }
  else if (aBitCount == 16)
  {
    aMasks[0] = 0x7C00; aMasks[1] = 0x03E0; aMasks[2] = 0x001F;
  }
  else if (aBitCount == 32)
  {
    aMasks[0] = 0x00FF0000; aMasks[1] = 0x0000FF00; aMasks[2] = 0x000000FF;
  }

  // The palette sits between the headers (and masks) and the pixels.
  const Standard_Byte* aPalette = nullptr;
  if (isPalette)
  {
    const Standard_Size aMaxColors = Standard_Size(1) << aBitCount;
    if (aNbColors == 0)
      aNbColors = aMaxColors;
    if (aNbColors > aMaxColors)
    {
      theError = "BMP palette is larger than its bit count allows";
      return false;
    }
    const Standard_Size aPaletteStart = 14 + anInfoSize;
    if (aPaletteStart + aNbColors * aPaletteEntry > theSize)
    {
      theError = "BMP palette is truncated";
      return false;
    }
    aPalette = theData + aPaletteStart;
  }

  const Standard_Size aStride = ((Standard_Size(aWidth) * Standard_Size(aBitCount) + 31) / 32) * 4;
  if (aPixelOffset > theSize || aStride * Standard_Size(aHeight) > theSize - aPixelOffset)
  {
    theError = "BMP pixel data are truncated";
    return false;
  }

  const ChannelMask aRed(aMasks[0]), aGreen(aMasks[1]), aBlue(aMasks[2]), anAlpha(aMasks[3]);
  const bool isPlain32 = aBitCount == 32 && aMasks[0] == 0x00FF0000 && aMasks[1] == 0x0000FF00
                      && aMasks[2] == 0x000000FF && (aMasks[3] == 0 || aMasks[3] == 0xFF000000);
  Image_Format aFormat = Image_Format_BGR;
  if (aBitCount == 32 && isPlain32)
    aFormat = aMasks[3] != 0 ? Image_Format_BGRA : Image_Format_BGR32;
  else if ((aBitCount == 16 || aBitCount == 32) && aMasks[3] != 0)
    aFormat = Image_Format_BGRA;

  theImage.SetTopDown(true);
  if (!theImage.InitTrash(aFormat, Standard_Size(aWidth), Standard_Size(aHeight)))
  {
    theError = "not enough memory for the image";
    return false;
  }

  const Standard_Size aPixelBytes = theImage.SizePixelBytes();
  for (Standard_Size aRow = 0; aRow < Standard_Size(aHeight); ++aRow)
  {
    const Standard_Byte* aSrc = theData + aPixelOffset
                              + (isTopDown ? aRow : Standard_Size(aHeight) - 1 - aRow) * aStride;
    Standard_Byte* aDst = theImage.ChangeRow(aRow);
    if (aBitCount == 24 || isPlain32)
    {
      std::memcpy(aDst, aSrc, Standard_Size(aWidth) * aPixelBytes);
      continue;
    }
    for (Standard_Size aCol = 0; aCol < Standard_Size(aWidth); ++aCol, aDst += aPixelBytes)
    {
      if (isPalette)
      {
        const Standard_Size aBit = aCol * Standard_Size(aBitCount);
        const int aShift = 8 - aBitCount - int(aBit % 8);
        const Standard_Size anIndex = (aSrc[aBit / 8] >> aShift) & ((1u << aBitCount) - 1);
        if (anIndex >= aNbColors)
        {
          // Out-of-palette indexes show black rather than failing the image.
          aDst[0] = aDst[1] = aDst[2] = 0;
          continue;
        }
        std::memcpy(aDst, aPalette + anIndex * aPaletteEntry, 3);
        continue;
      }
      const std::uint32_t aPixel = aBitCount == 16 ? readU16(aSrc + aCol * 2) : readU32(aSrc + aCol * 4);
      aDst[0] = aBlue.Extract(aPixel, 0);
      aDst[1] = aGreen.Extract(aPixel, 0);
      aDst[2] = aRed.Extract(aPixel, 0);
      if (aFormat == Image_Format_BGRA)
        aDst[3] = anAlpha.Extract(aPixel, 255);
    }
  }
  return true;
}

bool Image_Codecs::EncodeBmp(const Image_PixMap& theImage, std::vector<Standard_Byte>& theFile, std::string& theError)
{
  if (!CheckEncodable(theImage, 0x7FFFFFFF, "BMP", theError))
    return false;
  // Colour without alpha goes into 24 bits; alpha (or its unused byte) into
  // 32 bits with explicit masks, so that readers keep it apart from colour.
  const Image_Format aFormat = theImage.Format();
  const bool hasAlpha = LayoutFor(aFormat, true, RowLayout::BGR, RowLayout::BGRA) == RowLayout::BGRA
                     || aFormat == Image_Format_Alpha || aFormat == Image_Format_AlphaF;
  const bool is32 = hasAlpha || aFormat == Image_Format_RGB32 || aFormat == Image_Format_BGR32;
  const RowLayout aLayout = is32 ? RowLayout::BGRA : RowLayout::BGR;
  const Standard_Size aPixelBytes = BytesOf(aLayout);
  const Standard_Size aStride = ((theImage.SizeX() * aPixelBytes + 3) / 4) * 4;
  const Standard_Size anInfoSize = is32 ? 108 : 40;
  const Standard_Size aPixelOffset = 14 + anInfoSize;
  const Standard_Size aFileSize = aPixelOffset + aStride * theImage.SizeY();
  if (aFileSize > 0xFFFFFFFFu)
  {
    theError = "the image is too large for BMP";
    return false;
  }

  theFile.clear();
  theFile.reserve(aFileSize);
  theFile.push_back('B');
  theFile.push_back('M');
  writeU32(theFile, std::uint32_t(aFileSize));
  writeU32(theFile, 0);
  writeU32(theFile, std::uint32_t(aPixelOffset));
  writeU32(theFile, std::uint32_t(anInfoSize));
  writeU32(theFile, std::uint32_t(theImage.SizeX()));
  writeU32(theFile, std::uint32_t(theImage.SizeY()));
  writeU16(theFile, 1);
  writeU16(theFile, std::uint16_t(aPixelBytes * 8));
  writeU32(theFile, is32 ? THE_BI_BITFIELDS : THE_BI_RGB);
  writeU32(theFile, std::uint32_t(aStride * theImage.SizeY()));
  writeU32(theFile, 2835); // 72 dpi in pixels per metre
  writeU32(theFile, 2835);
  writeU32(theFile, 0);
  writeU32(theFile, 0);
  if (is32)
  {
    writeU32(theFile, 0x00FF0000);
    writeU32(theFile, 0x0000FF00);
    writeU32(theFile, 0x000000FF);
    writeU32(theFile, hasAlpha ? 0xFF000000u : 0u);
    writeU32(theFile, 0x73524742); // 'sRGB' colour space
    theFile.insert(theFile.end(), 36 + 12, Standard_Byte(0)); // end points and gamma, unused with sRGB
  }

  std::vector<Standard_Byte> aRow(aStride, 0);
  for (Standard_Size aRowIndex = theImage.SizeY(); aRowIndex-- > 0;)
  {
    ConvertRow(theImage, aRowIndex, aLayout, aRow.data());
    theFile.insert(theFile.end(), aRow.begin(), aRow.end());
  }
  return true;
}
