#include <Image_Texture.hxx>

#include <Image_AlienPixMap.hxx>
#include <Image_Codecs.pxx>
#include <Message.hxx>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace
{
  void sendFail(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(theText, Message_Fail);
  }

  TCollection_AsciiString int64ToString(const int64_t theValue)
  {
    return TCollection_AsciiString(std::to_string(theValue));
  }

  bool startsWith(const std::vector<Standard_Byte>& theData, const char* theMagic, const Standard_Size theLength,
                  const Standard_Size theOffset = 0)
  {
    return theData.size() >= theOffset + theLength
        && std::memcmp(theData.data() + theOffset, theMagic, theLength) == 0;
  }

  //! Known picture formats: the name, the MIME type and the recogniser.
  struct PictureFormat
  {
    const char* Name;
    const char* Mime;
    bool (*Matches)(const std::vector<Standard_Byte>&);
  };

  const PictureFormat THE_FORMATS[] = {
    { "png",  "image/png",  [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "\x89PNG\r\n\x1a\n", 8); } },
    { "jpg",  "image/jpeg", [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "\xFF\xD8\xFF", 3); } },
    { "bmp",  "image/bmp",  [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "BM", 2) && theData.size() >= 14; } },
    { "gif",  "image/gif",  [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "GIF87a", 6) || startsWith(theData, "GIF89a", 6); } },
    { "tiff", "image/tiff", [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "II*\0", 4) || startsWith(theData, "MM\0*", 4); } },
    { "webp", "image/webp", [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "RIFF", 4) && startsWith(theData, "WEBP", 4, 8); } },
    { "dds",  "image/vnd-ms.dds", [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "DDS ", 4); } },
    { "exr",  "image/x-exr", [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "\x76\x2F\x31\x01", 4); } },
    { "hdr",  "image/vnd.radiance", [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "#?RADIANCE", 10) || startsWith(theData, "#?RGBE", 6); } },
    { "ktx",  "image/ktx",  [](const std::vector<Standard_Byte>& theData) { return startsWith(theData, "\xABKTX ", 5); } },
  };

  //! Probing needs no more than the longest signature (WebP: 12 bytes).
  const Standard_Size THE_PROBE_BYTES = 16;

}

Image_Texture::Image_Texture(const TCollection_AsciiString& theFileName)
: myTextureId(TCollection_AsciiString("texture://") + theFileName),
  myImagePath(theFileName),
  myOffset(-1),
  myLength(-1)
{
}

Image_Texture::Image_Texture(const TCollection_AsciiString& theFileName,
                             const int64_t theOffset, const int64_t theLength)
: myTextureId(TCollection_AsciiString("texture://") + theFileName + ";" + int64ToString(theOffset)
            + "," + int64ToString(theLength)),
  myImagePath(theFileName),
  myOffset(theOffset),
  myLength(theLength)
{
}

Image_Texture::Image_Texture(const quorvane::handle<NCollection_Buffer>& theBuffer,
                             const TCollection_AsciiString& theId)
: myTextureId(theId),
  myBuffer(theBuffer),
  myOffset(-1),
  myLength(-1)
{
  if (myTextureId.IsEmpty())
  {
    static std::atomic<int64_t> THE_COUNTER(0);
    myTextureId = TCollection_AsciiString("texturebuf://") + int64ToString(++THE_COUNTER);
  }
}

Image_Texture::~Image_Texture()
{
}

bool Image_Texture::readEncoded(std::vector<Standard_Byte>& theData, const Standard_Size theMaxBytes,
                                const bool theToReport) const
{
  theData.clear();
  if (!myBuffer.IsNull() || myImagePath.IsEmpty())
  {
    if (myBuffer.IsNull() || myBuffer->IsEmpty())
    {
      if (theToReport)
        sendFail(TCollection_AsciiString("Error: texture '") + myTextureId + "' has an empty buffer");
      return false;
    }
    const Standard_Size aSize = theMaxBytes != 0 && theMaxBytes < myBuffer->Size() ? theMaxBytes : myBuffer->Size();
    theData.assign(myBuffer->Data(), myBuffer->Data() + aSize);
    return true;
  }

  const Image_Codecs::FileStatus aStatus = Image_Codecs::ReadFile(myImagePath, myOffset < 0 ? -1 : myOffset, myLength,
                                                                 theMaxBytes, Image_Codecs::THE_MAX_FILE_BYTES, theData);
  if (aStatus == Image_Codecs::FileStatus::Done || !theToReport)
    return aStatus == Image_Codecs::FileStatus::Done;
  if (aStatus == Image_Codecs::FileStatus::CannotOpen)
    sendFail(TCollection_AsciiString("Error: unable to open image file '") + myImagePath + "'");
  else if (aStatus == Image_Codecs::FileStatus::OutOfRange)
    sendFail(TCollection_AsciiString("Error: image data of '") + myImagePath + "' (offset "
           + int64ToString(myOffset) + ", length " + int64ToString(myLength)
           + ") are empty, too large or outside the file");
  else
    sendFail(TCollection_AsciiString("Error: unable to read image file '") + myImagePath + "'");
  return false;
}

TCollection_AsciiString Image_Texture::ProbeImageFileFormat() const
{
  std::vector<Standard_Byte> aHead;
  if (!readEncoded(aHead, THE_PROBE_BYTES, false))
    return TCollection_AsciiString();
  for (const PictureFormat& aFormat : THE_FORMATS)
    if (aFormat.Matches(aHead))
      return aFormat.Name;
  return TCollection_AsciiString();
}

TCollection_AsciiString Image_Texture::MimeType() const
{
  const TCollection_AsciiString aName = ProbeImageFileFormat();
  for (const PictureFormat& aFormat : THE_FORMATS)
    if (aName == aFormat.Name)
      return aFormat.Mime;
  return TCollection_AsciiString();
}

quorvane::handle<Image_PixMap> Image_Texture::ReadImage() const
{
  if (!myBuffer.IsNull() || myImagePath.IsEmpty())
    return loadImageBuffer(myBuffer, myTextureId);
  if (myOffset >= 0)
    return loadImageOffset(myImagePath, myOffset, myLength);
  return loadImageFile(myImagePath);
}

quorvane::handle<Image_PixMap> Image_Texture::loadImageBuffer(const quorvane::handle<NCollection_Buffer>& theData,
                                                              const TCollection_AsciiString& theId) const
{
  if (theData.IsNull() || theData->IsEmpty())
  {
    sendFail(TCollection_AsciiString("Error: texture '") + theId + "' has an empty buffer");
    return quorvane::handle<Image_PixMap>();
  }
  quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
  if (!anImage->Load(theData->Data(), theData->Size(), theId))
    return quorvane::handle<Image_PixMap>();
  return anImage;
}

quorvane::handle<Image_PixMap> Image_Texture::loadImageOffset(const TCollection_AsciiString& thePath,
                                                              int64_t theOffset, int64_t theLength) const
{
  const Image_Texture aRange(thePath, theOffset, theLength);
  std::vector<Standard_Byte> aData;
  if (!aRange.readEncoded(aData, 0, true))
    return quorvane::handle<Image_PixMap>();
  quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
  if (!anImage->Load(aData.data(), aData.size(), thePath))
    return quorvane::handle<Image_PixMap>();
  return anImage;
}

quorvane::handle<Image_PixMap> Image_Texture::loadImageFile(const TCollection_AsciiString& thePath) const
{
  quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
  if (!anImage->Load(thePath))
    return quorvane::handle<Image_PixMap>();
  return anImage;
}

bool Image_Texture::WriteImage(const TCollection_AsciiString& theFile)
{
  std::vector<Standard_Byte> aData;
  return readEncoded(aData, 0, true) && Image_Codecs::WriteFileReporting(theFile, aData);
}

bool Image_Texture::WriteImage(std::ostream& theStream, const TCollection_AsciiString& theFile)
{
  std::vector<Standard_Byte> aData;
  if (!readEncoded(aData, 0, true))
    return false;
  theStream.write(reinterpret_cast<const char*>(aData.data()), std::streamsize(aData.size()));
  if (!theStream.good())
  {
    sendFail(TCollection_AsciiString("Error: unable to write file '") + theFile + "'");
    return false;
  }
  return true;
}

Standard_Integer Image_Texture::HashCode(const quorvane::handle<Image_Texture>& theTexture,
                                         const Standard_Integer theUpperBound)
{
  if (theTexture.IsNull())
    return 1;
  return TCollection_AsciiString::HashCode(theTexture->TextureId(), theUpperBound);
}

Standard_Boolean Image_Texture::IsEqual(const quorvane::handle<Image_Texture>& theTexture1,
                                        const quorvane::handle<Image_Texture>& theTexture2)
{
  if (theTexture1.IsNull() || theTexture2.IsNull())
    return theTexture1.IsNull() && theTexture2.IsNull();
  return theTexture1 == theTexture2 || theTexture1->TextureId() == theTexture2->TextureId();
}
