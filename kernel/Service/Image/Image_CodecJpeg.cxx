#include <Image_Codecs.pxx>

#include <cstdio>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg's error handler must not return: it jumps back to the setjmp of the
// decode/encode step, so those steps keep their state in a struct owned by
// the caller and create no C++ object of their own.

namespace
{
  struct JpegError
  {
    jpeg_error_mgr Manager;
    jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX] = { 0 };
    bool IsTruncated = false;
  };

  void jpegOnError(j_common_ptr theInfo)
  {
    JpegError* anError = reinterpret_cast<JpegError*>(theInfo->err);
    (*theInfo->err->format_message)(theInfo, anError->Message);
    std::longjmp(anError->Jump, 1);
  }

  void jpegOnMessage(j_common_ptr theInfo, int theLevel)
  {
    // Only warnings matter: a stream that ends early is decoded by libjpeg
    // with made-up grey blocks, which we refuse instead of showing.
    JpegError* anError = reinterpret_cast<JpegError*>(theInfo->err);
    if (theLevel < 0 && theInfo->err->msg_code == JWRN_JPEG_EOF)
      anError->IsTruncated = true;
  }

  struct JpegDecodeState
  {
    jpeg_decompress_struct Info;
    JpegError Error;
    std::vector<Standard_Byte> CmykRow;
  };

  struct JpegEncodeState
  {
    jpeg_compress_struct Info;
    JpegError Error;
    unsigned char* Output = nullptr;
    unsigned long OutputSize = 0;
    std::vector<Standard_Byte> RowBuffer;
  };

  bool decodeSteps(JpegDecodeState* theState, const Standard_Byte* theData, Standard_Size theSize,
                   Image_PixMap* theImage, std::string* theError)
  {
    if (setjmp(theState->Error.Jump))
      return false;

    jpeg_create_decompress(&theState->Info);
    jpeg_mem_src(&theState->Info, theData, static_cast<unsigned long>(theSize));
    if (jpeg_read_header(&theState->Info, TRUE) != JPEG_HEADER_OK)
    {
      *theError = "no JPEG image in the data";
      return false;
    }
    if (!Image_Codecs::CheckImageSize(theState->Info.image_width, theState->Info.image_height, *theError))
      return false;

    const bool isCmyk = theState->Info.jpeg_color_space == JCS_CMYK || theState->Info.jpeg_color_space == JCS_YCCK;
    Image_Format aFormat = Image_Format_RGB;
    if (theState->Info.jpeg_color_space == JCS_GRAYSCALE)
    {
      theState->Info.out_color_space = JCS_GRAYSCALE;
      aFormat = Image_Format_Gray;
    }
    else
    {
      theState->Info.out_color_space = isCmyk ? JCS_CMYK : JCS_RGB;
    }
    jpeg_start_decompress(&theState->Info);

    theImage->SetTopDown(true);
    if (!theImage->InitTrash(aFormat, theState->Info.output_width, theState->Info.output_height))
    {
      *theError = "not enough memory for the image";
      return false;
    }
    if (isCmyk)
      theState->CmykRow.resize(Standard_Size(theState->Info.output_width) * 4);

    // Adobe writes CMYK inverted (0 = full ink); other encoders store it plain.
    const bool isInverted = theState->Info.saw_Adobe_marker != 0;
    while (theState->Info.output_scanline < theState->Info.output_height)
    {
      const JDIMENSION aRow = theState->Info.output_scanline;
      JSAMPROW aTarget = isCmyk ? theState->CmykRow.data() : theImage->ChangeRow(aRow);
      jpeg_read_scanlines(&theState->Info, &aTarget, 1);
      if (isCmyk)
      {
        Standard_Byte* anOut = theImage->ChangeRow(aRow);
        const Standard_Byte* anIn = theState->CmykRow.data();
        for (JDIMENSION aCol = 0; aCol < theState->Info.output_width; ++aCol, anIn += 4, anOut += 3)
        {
          const int aK = isInverted ? anIn[3] : 255 - anIn[3];
          for (int aComp = 0; aComp < 3; ++aComp)
          {
            const int aC = isInverted ? anIn[aComp] : 255 - anIn[aComp];
            anOut[aComp] = Standard_Byte((aC * aK + 127) / 255);
          }
        }
      }
    }
    jpeg_finish_decompress(&theState->Info);
    if (theState->Error.IsTruncated)
    {
      *theError = "JPEG data are truncated";
      return false;
    }
    return true;
  }

  bool encodeSteps(JpegEncodeState* theState, const Image_PixMap* theImage, const int theQuality,
                   const Image_Codecs::RowLayout theLayout)
  {
    if (setjmp(theState->Error.Jump))
      return false;

    jpeg_create_compress(&theState->Info);
    jpeg_mem_dest(&theState->Info, &theState->Output, &theState->OutputSize);
    theState->Info.image_width = JDIMENSION(theImage->SizeX());
    theState->Info.image_height = JDIMENSION(theImage->SizeY());
    const bool isGray = theLayout == Image_Codecs::RowLayout::Gray;
    theState->Info.input_components = isGray ? 1 : 3;
    theState->Info.in_color_space = isGray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&theState->Info);
    jpeg_set_quality(&theState->Info, theQuality, TRUE);
    jpeg_start_compress(&theState->Info, TRUE);
    while (theState->Info.next_scanline < theState->Info.image_height)
    {
      Image_Codecs::ConvertRow(*theImage, theState->Info.next_scanline, theLayout, theState->RowBuffer.data());
      JSAMPROW aRow = theState->RowBuffer.data();
      jpeg_write_scanlines(&theState->Info, &aRow, 1);
    }
    jpeg_finish_compress(&theState->Info);
    return true;
  }
}

bool Image_Codecs::DecodeJpeg(const Standard_Byte* theData, const Standard_Size theSize,
                              Image_PixMap& theImage, std::string& theError)
{
  theImage.Clear();
  if (theSize == 0 || theSize > 0xFFFFFFFFu)
  {
    theError = "JPEG data size is out of range";
    return false;
  }
  JpegDecodeState aState;
  aState.Info.err = jpeg_std_error(&aState.Error.Manager);
  aState.Error.Manager.error_exit = jpegOnError;
  aState.Error.Manager.emit_message = jpegOnMessage;

  const bool isDone = decodeSteps(&aState, theData, theSize, &theImage, &theError);
  jpeg_destroy_decompress(&aState.Info);
  if (!isDone)
  {
    if (theError.empty())
      theError = std::string("JPEG data are corrupted: ") + aState.Error.Message;
    theImage.Clear();
  }
  return isDone;
}

bool Image_Codecs::EncodeJpeg(const Image_PixMap& theImage, const int theQuality,
                              std::vector<Standard_Byte>& theFile, std::string& theError)
{
  // JPEG stores dimensions in 16 bits.
  if (!CheckEncodable(theImage, 65500, "JPEG", theError))
    return false;
  const RowLayout aLayout = LayoutFor(theImage.Format(), false, RowLayout::RGB, RowLayout::RGB);

  JpegEncodeState aState;
  aState.Info.err = jpeg_std_error(&aState.Error.Manager);
  aState.Error.Manager.error_exit = jpegOnError;
  aState.RowBuffer.resize(theImage.SizeX() * BytesOf(aLayout));
  const int aQuality = theQuality < 1 ? 1 : (theQuality > 100 ? 100 : theQuality);

  const bool isDone = encodeSteps(&aState, &theImage, aQuality, aLayout);
  jpeg_destroy_compress(&aState.Info);
  theFile.clear();
  if (isDone)
    theFile.assign(aState.Output, aState.Output + aState.OutputSize);
  else
    theError = std::string("JPEG encoding failed: ") + aState.Error.Message;
  // jpeg_mem_dest allocates with malloc and leaves the release to us.
  std::free(aState.Output);
  return isDone;
}
