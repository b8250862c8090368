#include <Image_AlienPixMap.hxx>

#include <Image_Codecs.pxx>
#include <Message.hxx>

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>

namespace
{
  enum class FileKind { Unknown, Png, Jpeg, Bmp };

  FileKind kindOfData(const Standard_Byte* theData, const Standard_Size theLength)
  {
    static const Standard_Byte THE_PNG[8] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A };
    if (theLength >= 8 && std::equal(THE_PNG, THE_PNG + 8, theData))
      return FileKind::Png;
    if (theLength >= 3 && theData[0] == 0xFF && theData[1] == 0xD8 && theData[2] == 0xFF)
      return FileKind::Jpeg;
    if (theLength >= 2 && theData[0] == 'B' && theData[1] == 'M')
      return FileKind::Bmp;
    return FileKind::Unknown;
  }

  FileKind kindOfExtension(TCollection_AsciiString theExtension)
  {
    const Standard_Integer aDot = theExtension.SearchFromEnd(".");
    if (aDot > 0)
      theExtension = theExtension.SubString(aDot + 1, theExtension.Length());
    theExtension.LowerCase();
    if (theExtension == "png")
      return FileKind::Png;
    if (theExtension == "jpg" || theExtension == "jpeg" || theExtension == "jpe")
      return FileKind::Jpeg;
    if (theExtension == "bmp")
      return FileKind::Bmp;
    return FileKind::Unknown;
  }

  void sendFail(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(theText, Message_Fail);
  }
}

Standard_Size Image_AlienPixMap::MaxPixelCount()
{
  return Image_Codecs::THE_MAX_PIXELS;
}

Image_AlienPixMap::Image_AlienPixMap()
: myJpegQuality(90)
{
}

Image_AlienPixMap::~Image_AlienPixMap()
{
}

bool Image_AlienPixMap::Load(const TCollection_AsciiString& theFileName)
{
  Clear();
  std::vector<Standard_Byte> aData;
  switch (Image_Codecs::ReadFile(theFileName, -1, -1, 0, Image_Codecs::THE_MAX_FILE_BYTES, aData))
  {
    case Image_Codecs::FileStatus::Done:
      return Load(aData.data(), aData.size(), theFileName);
    case Image_Codecs::FileStatus::CannotOpen:
      sendFail(TCollection_AsciiString("Error: unable to open image file '") + theFileName + "'");
      return false;
    default:
      sendFail(TCollection_AsciiString("Error: unable to read image file '") + theFileName
             + "': the file is empty, too large or unreadable");
      return false;
  }
}

bool Image_AlienPixMap::Load(std::istream& theStream, const TCollection_AsciiString& theFileName)
{
  Clear();
  std::vector<Standard_Byte> aData;
  char aChunk[65536];
  while (theStream.good() && aData.size() <= Image_Codecs::THE_MAX_FILE_BYTES)
  {
    theStream.read(aChunk, sizeof(aChunk));
    aData.insert(aData.end(), aChunk, aChunk + theStream.gcount());
  }
  if (aData.size() > Image_Codecs::THE_MAX_FILE_BYTES)
  {
    sendFail(TCollection_AsciiString("Error: unable to read image '") + theFileName + "': the data are too large");
    return false;
  }
  return Load(aData.data(), aData.size(), theFileName);
}

bool Image_AlienPixMap::Load(const Standard_Byte* theData, const Standard_Size theLength,
                             const TCollection_AsciiString& theFileName)
{
  Clear();
  std::string anError;
  bool isDone = false;
  switch (theData != nullptr ? kindOfData(theData, theLength) : FileKind::Unknown)
  {
    case FileKind::Png:  isDone = Image_Codecs::DecodePng(theData, theLength, *this, anError); break;
    case FileKind::Jpeg: isDone = Image_Codecs::DecodeJpeg(theData, theLength, *this, anError); break;
    case FileKind::Bmp:  isDone = Image_Codecs::DecodeBmp(theData, theLength, *this, anError); break;
    case FileKind::Unknown:
      anError = theLength == 0 ? "no data" : "unsupported image format";
      break;
  }
  if (!isDone)
  {
    Clear();
    sendFail(TCollection_AsciiString("Error: unable to load image '") + theFileName + "': " + anError.c_str());
  }
  return isDone;
}

bool Image_AlienPixMap::encode(const TCollection_AsciiString& theExtension, const TCollection_AsciiString& theName,
                               std::vector<Standard_Byte>& theFile)
{
  if (IsEmpty())
  {
    sendFail(TCollection_AsciiString("Error: unable to save image '") + theName + "': the image is empty");
    return false;
  }
  std::string anError;
  bool isDone = false;
  switch (kindOfExtension(theExtension))
  {
    case FileKind::Png:  isDone = Image_Codecs::EncodePng(*this, theFile, anError); break;
    case FileKind::Jpeg: isDone = Image_Codecs::EncodeJpeg(*this, myJpegQuality, theFile, anError); break;
    case FileKind::Bmp:  isDone = Image_Codecs::EncodeBmp(*this, theFile, anError); break;
    case FileKind::Unknown:
      anError = "the image format '" + theExtension.ToStdString() + "' cannot be written";
      break;
  }
  if (!isDone)
    sendFail(TCollection_AsciiString("Error: unable to save image '") + theName + "': " + anError.c_str());
  return isDone;
}

bool Image_AlienPixMap::Save(const TCollection_AsciiString& theFileName)
{
  std::vector<Standard_Byte> aFileData;
  if (!encode(theFileName, theFileName, aFileData))
    return false;
  return Image_Codecs::WriteFileReporting(theFileName, aFileData);
}

bool Image_AlienPixMap::Save(std::ostream& theStream, const TCollection_AsciiString& theExtension)
{
  std::vector<Standard_Byte> aFileData;
  if (!encode(theExtension, TCollection_AsciiString("stream.") + theExtension, aFileData))
    return false;
  theStream.write(reinterpret_cast<const char*>(aFileData.data()), std::streamsize(aFileData.size()));
  if (!theStream.good())
  {
    sendFail("Error: unable to write image to the stream");
    return false;
  }
  return true;
}
