#include <OSD_TextFile.hxx>

#include <OSD_OpenFile.hxx>

#include <vector>

namespace
{
  const size_t THE_PROBE_SIZE = 4096;

  //! A code point that may stand in text: not NUL, no control character but tab, line and page breaks.
  bool isTextUnit(const unsigned int theUnit)
  {
    if (theUnit >= 0x20)
      return theUnit != 0x7F;
    return theUnit == '\t' || theUnit == '\n' || theUnit == '\v' || theUnit == '\f' || theUnit == '\r';
  }

  void appendUtf8(std::string& theOut, const unsigned int theCode)
  {
    if (theCode < 0x80)
    {
      theOut += char(theCode);
    }
    else if (theCode < 0x800)
    {
      theOut += char(0xC0 | (theCode >> 6));
      theOut += char(0x80 | (theCode & 0x3F));
    }
    else if (theCode < 0x10000)
    {
      theOut += char(0xE0 | (theCode >> 12));
      theOut += char(0x80 | ((theCode >> 6) & 0x3F));
      theOut += char(0x80 | (theCode & 0x3F));
    }
    else
    {
      theOut += char(0xF0 | (theCode >> 18));
      theOut += char(0x80 | ((theCode >> 12) & 0x3F));
      theOut += char(0x80 | ((theCode >> 6) & 0x3F));
      theOut += char(0x80 | (theCode & 0x3F));
    }
  }

  OSD_TextEncoding markOf(const char* theData, const size_t theSize)
  {
    if (theSize < 2)
      return OSD_TextEncoding_Plain;
    const unsigned char aFirst = (unsigned char)theData[0], aSecond = (unsigned char)theData[1];
    if (aFirst == 0xFF && aSecond == 0xFE)
      return OSD_TextEncoding_Utf16LE;
    if (aFirst == 0xFE && aSecond == 0xFF)
      return OSD_TextEncoding_Utf16BE;
    return OSD_TextEncoding_Plain;
  }
}

bool OSD_TextFile::ToUtf8(const char* theData, const size_t theSize, const bool theIsBigEndian, std::string& theUtf8,
                          const bool theToStopAtInvalid, const bool theIsComplete)
{
  const unsigned char* aBytes = reinterpret_cast<const unsigned char*>(theData);
  const size_t aNbUnits = theSize / 2;
  const auto unitAt = [&](const size_t theIndex) -> unsigned int {
    const unsigned char aLow = aBytes[2 * theIndex + (theIsBigEndian ? 1 : 0)];
    const unsigned char aHigh = aBytes[2 * theIndex + (theIsBigEndian ? 0 : 1)];
    return (unsigned int)aHigh << 8 | aLow;
  };
  theUtf8.reserve(theUtf8.size() + aNbUnits);
  for (size_t anIter = 0; anIter < aNbUnits; ++anIter)
  {
    unsigned int aCode = unitAt(anIter);
    bool isValid = isTextUnit(aCode);
    if (aCode >= 0xD800 && aCode <= 0xDFFF)
    {
      isValid = false;
      if (aCode <= 0xDBFF && anIter + 1 < aNbUnits)
      {
        const unsigned int aLow = unitAt(anIter + 1);
        if (aLow >= 0xDC00 && aLow <= 0xDFFF)
        {
          aCode = 0x10000 + ((aCode - 0xD800) << 10) + (aLow - 0xDC00);
          isValid = true;
          ++anIter;
        }
      }
      else if (aCode <= 0xDBFF && !theIsComplete)
      {
        return true; // the pair goes on past the data
      }
    }
    if (!isValid)
    {
      if (theToStopAtInvalid)
        return false;
      aCode = 0xFFFD;
    }
    appendUtf8(theUtf8, aCode);
  }
  return true;
}

OSD_TextEncoding OSD_TextFile::Encoding(const char* theData, const size_t theSize)
{
  const OSD_TextEncoding anEncoding = markOf(theData, theSize);
  if (anEncoding == OSD_TextEncoding_Plain)
    return anEncoding;
  std::string aText;
  return ToUtf8(theData + 2, theSize - 2, anEncoding == OSD_TextEncoding_Utf16BE, aText, true, false)
           ? anEncoding
           : OSD_TextEncoding_Plain;
}

OSD_TextEncoding OSD_TextFile::FileEncoding(const char* theName)
{
  FILE* aFile = OSD_OpenFile(theName, "rb");
  if (aFile == nullptr)
    return OSD_TextEncoding_Plain;
  // The mark first: a file without one is plain, and nothing more is read
  // (unbuffered, so a pipe loses no more than these two bytes to the probe).
  std::setvbuf(aFile, nullptr, _IONBF, 0);
  char aProbe[THE_PROBE_SIZE];
  size_t aNbRead = std::fread(aProbe, 1, 2, aFile);
  if (aNbRead == 2 && markOf(aProbe, aNbRead) != OSD_TextEncoding_Plain)
    aNbRead += std::fread(aProbe + 2, 1, sizeof(aProbe) - 2, aFile);
  std::fclose(aFile);
  return Encoding(aProbe, aNbRead);
}

const char* OSD_TextFile::EncodingName(const OSD_TextEncoding theEncoding)
{
  switch (theEncoding)
  {
    case OSD_TextEncoding_Utf16LE:
      return "UTF-16LE";
    case OSD_TextEncoding_Utf16BE:
      return "UTF-16BE";
    default:
      return "";
  }
}

FILE* OSD_TextFile::Open(const char* theName, OSD_TextEncoding* theEncoding)
{
  if (theEncoding != nullptr)
    *theEncoding = OSD_TextEncoding_Plain;
  FILE* aFile = OSD_OpenFile(theName, "rb");
  if (aFile == nullptr)
    return nullptr;

  char aProbe[THE_PROBE_SIZE];
  const size_t aNbRead = std::fread(aProbe, 1, sizeof(aProbe), aFile);
  const OSD_TextEncoding anEncoding = Encoding(aProbe, aNbRead);
  if (anEncoding == OSD_TextEncoding_Plain || ::fseeko(aFile, 0, SEEK_END) != 0)
  {
    std::rewind(aFile);
    return aFile;
  }

  // The whole file must be text, not only its first block.
  const off_t aSize = ::ftello(aFile);
  std::vector<char> aData(aSize > 2 ? size_t(aSize) - 2 : 0);
  const bool isRead = ::fseeko(aFile, 2, SEEK_SET) == 0
                   && std::fread(aData.data(), 1, aData.size(), aFile) == aData.size();
  std::string aText;
  if (!isRead || !ToUtf8(aData.data(), aData.size(), anEncoding == OSD_TextEncoding_Utf16BE, aText))
  {
    std::rewind(aFile);
    return aFile;
  }
  std::fclose(aFile);
  std::vector<char>().swap(aData);

  // A buffer of the stream's own, freed when it is closed; one byte more for
  // the NUL that a flush puts after what was written.
  FILE* aMemory = ::fmemopen(nullptr, aText.size() + 1, "w+b");
  if (aMemory == nullptr)
    return nullptr;
  if (std::fwrite(aText.data(), 1, aText.size(), aMemory) != aText.size() || std::fflush(aMemory) != 0)
  {
    std::fclose(aMemory);
    return nullptr;
  }
  std::rewind(aMemory);
  if (theEncoding != nullptr)
    *theEncoding = anEncoding;
  return aMemory;
}
