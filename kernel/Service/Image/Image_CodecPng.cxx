#include <Image_Codecs.pxx>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// libpng reports errors through a callback that must not return; it jumps
// back to the setjmp in the decode/encode step. Those steps therefore keep
// every piece of state in a struct owned by their caller, never in locals
// of their own, and no C++ object lives in a frame the jump crosses.

namespace
{
  // deflate codes at most 258 bytes in 2 bits, so inflated data can never
  // exceed 1032 times the compressed stream.
  const Standard_Size THE_DEFLATE_MAX_RATIO = 1032;

  struct PngState
  {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    const Standard_Byte* Data = nullptr;
    Standard_Size Size = 0;
    Standard_Size Pos = 0;
    std::vector<Standard_Byte>* Output = nullptr;
    std::vector<Standard_Byte> RowBuffer;
    char Error[256] = { 0 };
  };

  void pngOnError(png_structp thePng, png_const_charp theMessage)
  {
    PngState* aState = static_cast<PngState*>(png_get_error_ptr(thePng));
    std::snprintf(aState->Error, sizeof(aState->Error), "%s", theMessage != nullptr ? theMessage : "unknown error");
    png_longjmp(thePng, 1);
  }

  void pngOnWarning(png_structp, png_const_charp)
  {
    // Warnings (unknown chunks, bad gamma values ...) do not stop decoding.
  }

  void pngRead(png_structp thePng, png_bytep theOut, png_size_t theLength)
  {
    PngState* aState = static_cast<PngState*>(png_get_io_ptr(thePng));
    if (theLength > aState->Size - aState->Pos)
      png_error(thePng, "unexpected end of data");
    std::memcpy(theOut, aState->Data + aState->Pos, theLength);
    aState->Pos += theLength;
  }

  void pngWrite(png_structp thePng, png_bytep theData, png_size_t theLength)
  {
    PngState* aState = static_cast<PngState*>(png_get_io_ptr(thePng));
    aState->Output->insert(aState->Output->end(), theData, theData + theLength);
  }

  void pngFlush(png_structp) {}

  bool decodeSteps(PngState* theState, Image_PixMap* theImage, std::string* theError)
  {
    if (setjmp(png_jmpbuf(theState->Png)))
      return false;

    png_set_read_fn(theState->Png, theState, pngRead);
    png_read_info(theState->Png, theState->Info);

    png_uint_32 aWidth = 0, aHeight = 0;
    int aBitDepth = 0, aColorType = 0, anInterlace = 0;
    png_get_IHDR(theState->Png, theState->Info, &aWidth, &aHeight, &aBitDepth, &aColorType, &anInterlace, nullptr, nullptr);
    if (!Image_Codecs::CheckImageSize(aWidth, aHeight, *theError))
      return false;

    // Refuse sizes the compressed data cannot possibly hold.
    const Standard_Size aChannels = png_get_channels(theState->Png, theState->Info);
    const Standard_Size aRawRowBytes = (Standard_Size(aWidth) * aChannels * Standard_Size(aBitDepth) + 7) / 8 + 1;
    if (aRawRowBytes * aHeight > THE_DEFLATE_MAX_RATIO * theState->Size + 4096)
    {
      *theError = "image size " + std::to_string(aWidth) + "x" + std::to_string(aHeight)
                + " does not fit the file size";
      return false;
    }

    if (aBitDepth == 16)
      png_set_strip_16(theState->Png);
    if (aColorType == PNG_COLOR_TYPE_PALETTE)
      png_set_palette_to_rgb(theState->Png);
    if (aColorType == PNG_COLOR_TYPE_GRAY && aBitDepth < 8)
      png_set_expand_gray_1_2_4_to_8(theState->Png);
    const bool hasTrns = png_get_valid(theState->Png, theState->Info, PNG_INFO_tRNS) != 0;
    if (hasTrns)
      png_set_tRNS_to_alpha(theState->Png);
    if (aColorType == PNG_COLOR_TYPE_GRAY_ALPHA || (aColorType == PNG_COLOR_TYPE_GRAY && hasTrns))
      png_set_gray_to_rgb(theState->Png);
    const int aNbPasses = png_set_interlace_handling(theState->Png);
    png_read_update_info(theState->Png, theState->Info);

    Image_Format aFormat = Image_Format_UNKNOWN;
    switch (png_get_channels(theState->Png, theState->Info))
    {
      case 1: aFormat = Image_Format_Gray; break;
      case 3: aFormat = Image_Format_RGB;  break;
      case 4: aFormat = Image_Format_RGBA; break;
      default:
        *theError = "unsupported PNG pixel layout";
        return false;
    }
    theImage->SetTopDown(true);
    if (!theImage->InitTrash(aFormat, aWidth, aHeight))
    {
      *theError = "not enough memory for the image";
      return false;
    }
    if (png_get_rowbytes(theState->Png, theState->Info) != theImage->SizeX() * theImage->SizePixelBytes())
    {
      *theError = "unsupported PNG pixel layout";
      return false;
    }
    for (int aPass = 0; aPass < aNbPasses; ++aPass)
      for (png_uint_32 aRow = 0; aRow < aHeight; ++aRow)
        png_read_row(theState->Png, theImage->ChangeRow(aRow), nullptr);
    png_read_end(theState->Png, nullptr);
    return true;
  }

  bool encodeSteps(PngState* theState, const Image_PixMap* theImage, const Image_Codecs::RowLayout theLayout)
  {
    if (setjmp(png_jmpbuf(theState->Png)))
      return false;

    png_set_write_fn(theState->Png, theState, pngWrite, pngFlush);
    const int aColorType = theLayout == Image_Codecs::RowLayout::Gray ? PNG_COLOR_TYPE_GRAY
                         : (theLayout == Image_Codecs::RowLayout::RGBA ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    png_set_IHDR(theState->Png, theState->Info, png_uint_32(theImage->SizeX()), png_uint_32(theImage->SizeY()), 8,
                 aColorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(theState->Png, theState->Info);
    for (Standard_Size aRow = 0; aRow < theImage->SizeY(); ++aRow)
    {
      Image_Codecs::ConvertRow(*theImage, aRow, theLayout, theState->RowBuffer.data());
      png_write_row(theState->Png, theState->RowBuffer.data());
    }
    png_write_end(theState->Png, theState->Info);
    return true;
  }
}

bool Image_Codecs::DecodePng(const Standard_Byte* theData, const Standard_Size theSize,
                             Image_PixMap& theImage, std::string& theError)
{
  theImage.Clear();
  PngState aState;
  aState.Data = theData;
  aState.Size = theSize;
  aState.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &aState, pngOnError, pngOnWarning);
  if (aState.Png != nullptr)
    aState.Info = png_create_info_struct(aState.Png);
  if (aState.Info == nullptr)
  {
    png_destroy_read_struct(&aState.Png, nullptr, nullptr);
    theError = "not enough memory for the PNG decoder";
    return false;
  }

  const bool isDone = decodeSteps(&aState, &theImage, &theError);
  png_destroy_read_struct(&aState.Png, &aState.Info, nullptr);
  if (!isDone)
  {
    if (theError.empty())
      theError = std::string("PNG data are corrupted: ") + aState.Error;
    theImage.Clear();
  }
  return isDone;
}

bool Image_Codecs::EncodePng(const Image_PixMap& theImage, std::vector<Standard_Byte>& theFile, std::string& theError)
{
  if (!CheckEncodable(theImage, 0x7FFFFFFF, "PNG", theError))
    return false;
  const RowLayout aLayout = LayoutFor(theImage.Format(), true, RowLayout::RGB, RowLayout::RGBA);

  PngState aState;
  aState.Output = &theFile;
  aState.RowBuffer.resize(theImage.SizeX() * BytesOf(aLayout));
  theFile.clear();
  aState.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &aState, pngOnError, pngOnWarning);
  if (aState.Png != nullptr)
    aState.Info = png_create_info_struct(aState.Png);
  if (aState.Info == nullptr)
  {
    png_destroy_write_struct(&aState.Png, nullptr);
    theError = "not enough memory for the PNG encoder";
    return false;
  }
  const bool isDone = encodeSteps(&aState, &theImage, aLayout);
  png_destroy_write_struct(&aState.Png, &aState.Info);
  if (!isDone)
  {
    theError = std::string("PNG encoding failed: ") + aState.Error;
    theFile.clear();
  }
  return isDone;
}
