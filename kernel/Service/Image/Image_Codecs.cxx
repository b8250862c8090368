#include <Image_Codecs.pxx>

#include <Image_PixelLayout.pxx>
#include <Message.hxx>
#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
  Standard_Byte floatToByte(const float theValue)
  {
    const float aClamped = theValue > 0.0f ? (theValue < 1.0f ? theValue : 1.0f) : 0.0f;
    return Standard_Byte(aClamped * 255.0f + 0.5f);
  }

  Standard_Byte lumaOf(const Standard_Byte theRed, const Standard_Byte theGreen, const Standard_Byte theBlue)
  {
    // Rec. 709 weights in 8.8 fixed point; they sum to 256, so white stays 255.
    return Standard_Byte((54 * theRed + 183 * theGreen + 19 * theBlue + 128) >> 8);
  }
}

void Image_Codecs::ConvertRow(const Image_PixMap& theImage, const Standard_Size theRow,
                              const RowLayout theLayout, Standard_Byte* theOut)
{
  const Image_PixelLayout& aSrc = Image_PixelLayout::Of(theImage.Format());
  const Standard_Byte* aPixel = theImage.Row(theRow);
  const Standard_Size aSrcBytes = Standard_Size(aSrc.Size);
  const Standard_Size anOutBytes = BytesOf(theLayout);
  for (Standard_Size aCol = 0; aCol < theImage.SizeX(); ++aCol, aPixel += aSrcBytes, theOut += anOutBytes)
  {
    Standard_Byte aRgba[4] = { 255, 255, 255, 255 };
    if (aSrc.IsFloat)
    {
      const Quantity_ColorRGBA aColor = Image_PixMap::ColorFromRawPixel(aPixel, theImage.Format());
      const NCollection_Vec3<float>& aRgb = aColor.GetRGB().Rgb();
      aRgba[0] = floatToByte(aRgb.r());
      aRgba[1] = floatToByte(aRgb.g());
      aRgba[2] = floatToByte(aRgb.b());
      aRgba[3] = floatToByte(aColor.Alpha());
    }
    else if (aSrc.IsGray)
    {
      aRgba[0] = aRgba[1] = aRgba[2] = aPixel[aSrc.Red];
    }
    else
    {
      if (aSrc.Red >= 0)
      {
        aRgba[0] = aPixel[aSrc.Red];
        aRgba[1] = aPixel[aSrc.Green];
        aRgba[2] = aPixel[aSrc.Blue];
      }
      if (aSrc.Alpha >= 0)
        aRgba[3] = aPixel[aSrc.Alpha];
    }

    switch (theLayout)
    {
      case RowLayout::Gray:
        // An alpha-only image keeps its one channel.
        theOut[0] = aSrc.Red < 0 && aSrc.Alpha >= 0 ? aRgba[3]
                  : (aSrc.IsGray ? aRgba[0] : lumaOf(aRgba[0], aRgba[1], aRgba[2]));
        break;
      case RowLayout::RGB:
        std::memcpy(theOut, aRgba, 3);
        break;
      case RowLayout::RGBA:
        std::memcpy(theOut, aRgba, 4);
        break;
      case RowLayout::BGR:
      case RowLayout::BGRA:
        theOut[0] = aRgba[2];
        theOut[1] = aRgba[1];
        theOut[2] = aRgba[0];
        if (theLayout == RowLayout::BGRA)
          theOut[3] = aRgba[3];
        break;
    }
  }
}

bool Image_Codecs::CheckImageSize(const Standard_Size theSizeX, const Standard_Size theSizeY, std::string& theError)
{
  if (theSizeX == 0 || theSizeY == 0)
  {
    theError = "image has a zero size";
    return false;
  }
  if (theSizeX > THE_MAX_PIXELS || theSizeY > THE_MAX_PIXELS / theSizeX)
  {
    theError = "image size " + std::to_string(theSizeX) + "x" + std::to_string(theSizeY)
             + " exceeds the limit of " + std::to_string(THE_MAX_PIXELS) + " pixels";
    return false;
  }
  return true;
}

bool Image_Codecs::CheckEncodable(const Image_PixMap& theImage, const Standard_Size theMaxSide,
                                  const char* theFileFormat, std::string& theError)
{
  if (theImage.IsEmpty() || theImage.SizeX() > theMaxSide || theImage.SizeY() > theMaxSide)
  {
    theError = std::string("the image is empty or too large for ") + theFileFormat;
    return false;
  }
  return true;
}

Image_Codecs::RowLayout Image_Codecs::LayoutFor(const Image_Format theFormat, const bool theCanAlpha,
                                                const RowLayout theColor, const RowLayout theColorAlpha)
{
  const Image_PixelLayout& aLayout = Image_PixelLayout::Of(theFormat);
  if (aLayout.IsGray || aLayout.Red < 0)
    return RowLayout::Gray;
  return theCanAlpha && aLayout.Alpha >= 0 ? theColorAlpha : theColor;
}

Image_Codecs::FileStatus Image_Codecs::ReadFile(const TCollection_AsciiString& thePath, const int64_t theOffset,
                                                const int64_t theLength, const Standard_Size theMaxBytes,
                                                const Standard_Size theLimit, std::vector<Standard_Byte>& theData)
{
  theData.clear();
  FILE* aFile = OSD_OpenFile(thePath, "rb");
  if (aFile == nullptr)
    return FileStatus::CannotOpen;

  int64_t aStart = 0;
  int64_t aLength = -1;
  if (::fseeko(aFile, 0, SEEK_END) == 0)
  {
    const int64_t aFileSize = ::ftello(aFile);
    if (theOffset < 0)
      aLength = aFileSize;
    else if (theLength > 0 && theOffset <= aFileSize && theLength <= aFileSize - theOffset)
    {
      aStart = theOffset;
      aLength = theLength;
    }
  }
  if (aLength <= 0 || uint64_t(aLength) > theLimit)
  {
    std::fclose(aFile);
    return FileStatus::OutOfRange;
  }
  if (theMaxBytes != 0 && uint64_t(aLength) > theMaxBytes)
    aLength = int64_t(theMaxBytes);

  theData.resize(Standard_Size(aLength));
  const bool isRead = ::fseeko(aFile, aStart, SEEK_SET) == 0
                   && std::fread(theData.data(), 1, theData.size(), aFile) == theData.size();
  std::fclose(aFile);
  if (!isRead)
  {
    theData.clear();
    return FileStatus::CannotRead;
  }
  return FileStatus::Done;
}

Image_Codecs::FileStatus Image_Codecs::WriteFile(const TCollection_AsciiString& thePath,
                                                 const std::vector<Standard_Byte>& theData, int& theErrno)
{
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aWritePath = aTransaction.Add(thePath);
  FILE* aFile = aWritePath.IsEmpty() ? nullptr : OSD_OpenFile(aWritePath, "wb");
  if (aFile == nullptr)
  {
    theErrno = aWritePath.IsEmpty() ? aTransaction.Error() : errno;
    return FileStatus::CannotOpen;
  }
  bool isWritten = std::fwrite(theData.data(), 1, theData.size(), aFile) == theData.size();
  theErrno = isWritten ? 0 : errno;
  if (std::fclose(aFile) != 0 && isWritten)
  {
    isWritten = false;
    theErrno = errno;
  }
  if (isWritten && !aTransaction.Commit())
  {
    isWritten = false;
    theErrno = aTransaction.Error();
  }
  return isWritten ? FileStatus::Done : FileStatus::CannotWrite;
}

bool Image_Codecs::WriteFileReporting(const TCollection_AsciiString& thePath, const std::vector<Standard_Byte>& theData)
{
  int anErrno = 0;
  switch (WriteFile(thePath, theData, anErrno))
  {
    case FileStatus::Done:
      return true;
    case FileStatus::CannotOpen:
      Message::DefaultMessenger()->Send(
        OSD_FileTransaction::WithReason(TCollection_AsciiString("Error: unable to create file '") + thePath + "'", anErrno),
        Message_Fail);
      return false;
    default:
      Message::DefaultMessenger()->Send(
        OSD_FileTransaction::WithReason(TCollection_AsciiString("Error: unable to write file '") + thePath + "'", anErrno),
        Message_Fail);
      return false;
  }
}
