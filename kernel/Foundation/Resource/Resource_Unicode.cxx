#include <Resource_Unicode.hxx>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <iconv.h>
#include <langinfo.h>

namespace
{
  std::atomic<int> THE_FORMAT(Resource_FormatType_UTF8);

  //! The iconv name of a code page; null for the forms converted without iconv.
  const char* charsetName(const Resource_FormatType theFormat)
  {
    switch (theFormat)
    {
      // The Windows form of Shift-JIS keeps 0x5C a backslash (plain
      // Shift-JIS reads it as a yen sign, which would break paths).
      case Resource_FormatType_SJIS:         return "CP932";
      case Resource_FormatType_EUC:          return "EUC-KR";
      case Resource_FormatType_GB:           return "GBK";
      case Resource_FormatType_GBK:          return "GBK";
      case Resource_FormatType_Big5:         return "BIG5";
      case Resource_FormatType_SystemLocale: return nl_langinfo(CODESET);
      case Resource_FormatType_CP1250:       return "CP1250";
      case Resource_FormatType_CP1251:       return "CP1251";
      case Resource_FormatType_CP1252:       return "CP1252";
      case Resource_FormatType_CP1253:       return "CP1253";
      case Resource_FormatType_CP1254:       return "CP1254";
      case Resource_FormatType_CP1255:       return "CP1255";
      case Resource_FormatType_CP1256:       return "CP1256";
      case Resource_FormatType_CP1257:       return "CP1257";
      case Resource_FormatType_CP1258:       return "CP1258";
      case Resource_FormatType_iso8859_1:    return "ISO-8859-1";
      case Resource_FormatType_iso8859_2:    return "ISO-8859-2";
      case Resource_FormatType_iso8859_3:    return "ISO-8859-3";
      case Resource_FormatType_iso8859_4:    return "ISO-8859-4";
      case Resource_FormatType_iso8859_5:    return "ISO-8859-5";
      case Resource_FormatType_iso8859_6:    return "ISO-8859-6";
      case Resource_FormatType_iso8859_7:    return "ISO-8859-7";
      case Resource_FormatType_iso8859_8:    return "ISO-8859-8";
      case Resource_FormatType_iso8859_9:    return "ISO-8859-9";
      case Resource_FormatType_NoConversion:
      case Resource_FormatType_UTF8:
        break;
    }
    return nullptr;
  }

  //! Closes the descriptor on every way out.
  struct IconvSentry
  {
    explicit IconvSentry(iconv_t theCd) : Cd(theCd) {}
    ~IconvSentry()
    {
      if (Cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(Cd);
    }
    bool IsValid() const { return Cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Cd;
  };

  void appendUtf16Le(std::u16string& theTarget, const char* theBytes, const std::size_t theSize)
  {
    for (std::size_t anIndex = 0; anIndex + 1 < theSize; anIndex += 2)
    {
      theTarget.push_back(static_cast<char16_t>(static_cast<unsigned char>(theBytes[anIndex])
                                                | (static_cast<unsigned char>(theBytes[anIndex + 1]) << 8)));
    }
  }

  //! Decodes theFromStr from theCharset. With theIsStrict a byte sequence
  //! the code page does not define fails the conversion; otherwise it
  //! becomes U+FFFD and decoding goes on after its first byte.
  bool decodeWithIconv(const char* theCharset,
                       const Standard_CString theFromStr,
                       std::u16string& theResult,
                       const bool theIsStrict)
  {
    theResult.clear();
    if (theFromStr == nullptr || *theFromStr == '\0')
      return true;
    if (theCharset == nullptr)
      return false;
    IconvSentry aSentry(iconv_open("UTF-16LE", theCharset));
    if (!aSentry.IsValid())
      return false;

    char* anIn = const_cast<char*>(theFromStr);
    std::size_t anInLeft = std::strlen(theFromStr);
    char anOutBuffer[1024];
    while (anInLeft > 0)
    {
      char* anOut = anOutBuffer;
      std::size_t anOutLeft = sizeof(anOutBuffer);
      const std::size_t aRes = iconv(aSentry.Cd, &anIn, &anInLeft, &anOut, &anOutLeft);
      appendUtf16Le(theResult, anOutBuffer, sizeof(anOutBuffer) - anOutLeft);
      if (aRes != static_cast<std::size_t>(-1))
        continue;
      if (errno == E2BIG)
        continue;
      if (theIsStrict)
      {
        theResult.clear();
        return false;
      }
      // EILSEQ (undefined sequence) or EINVAL (sequence cut by the end).
      theResult.push_back(u'\xFFFD');
      ++anIn;
      --anInLeft;
      iconv(aSentry.Cd, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
  }

  //! Encodes theFromStr into theCharset; false when a character has no form
  //! there or the result does not fit in theMaxSize bytes with its zero.
  bool encodeWithIconv(const char* theCharset,
                       const TCollection_ExtendedString& theFromStr,
                       Standard_Character* theToStr,
                       const Standard_Integer theMaxSize)
  {
    if (theToStr == nullptr || theMaxSize <= 0)
      return false;
    theToStr[0] = '\0';
    if (theCharset == nullptr)
      return false;
    IconvSentry aSentry(iconv_open(theCharset, "UTF-16LE"));
    if (!aSentry.IsValid())
      return false;

    std::string aSource;
    aSource.reserve(static_cast<std::size_t>(theFromStr.Length()) * 2);
    for (Standard_Integer anIndex = 1; anIndex <= theFromStr.Length(); ++anIndex)
    {
      const char16_t aUnit = theFromStr.Value(anIndex);
      aSource.push_back(static_cast<char>(aUnit & 0xFF));
      aSource.push_back(static_cast<char>(aUnit >> 8));
    }
    char* anIn = &aSource[0];
    std::size_t anInLeft = aSource.size();
    char* anOut = theToStr;
    // Keep one byte for the terminating zero.
    std::size_t anOutLeft = static_cast<std::size_t>(theMaxSize) - 1;
    if (iconv(aSentry.Cd, &anIn, &anInLeft, &anOut, &anOutLeft) == static_cast<std::size_t>(-1)
     || iconv(aSentry.Cd, nullptr, nullptr, &anOut, &anOutLeft) == static_cast<std::size_t>(-1))
    {
      theToStr[0] = '\0';
      return false;
    }
    *anOut = '\0';
    return true;
  }

  void decodeLatin1(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr)
  {
    theToStr = TCollection_ExtendedString(theFromStr, Standard_False);
  }

  //! Lenient decoding; falls back to one character per byte when the code
  //! page is not available at all.
  void decodeLenient(const Resource_FormatType theFormat,
                     const Standard_CString theFromStr,
                     TCollection_ExtendedString& theToStr)
  {
    std::u16string aResult;
    if (decodeWithIconv(charsetName(theFormat), theFromStr, aResult, false))
      theToStr = TCollection_ExtendedString(aResult.c_str());
    else
      decodeLatin1(theFromStr, theToStr);
  }

  Standard_Boolean decodeStrict(const Resource_FormatType theFormat,
                                const Standard_CString theFromStr,
                                TCollection_ExtendedString& theToStr)
  {
    std::u16string aResult;
    const bool isDone = decodeWithIconv(charsetName(theFormat), theFromStr, aResult, true);
    theToStr = TCollection_ExtendedString(aResult.c_str());
    return isDone;
  }
}

void Resource_Unicode::ConvertSJISToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr)
{
  decodeLenient(Resource_FormatType_SJIS, theFromStr, theToStr);
}

void Resource_Unicode::ConvertEUCToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr)
{
  decodeLenient(Resource_FormatType_EUC, theFromStr, theToStr);
}

void Resource_Unicode::ConvertGBToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr)
{
  decodeLenient(Resource_FormatType_GB, theFromStr, theToStr);
}

Standard_Boolean Resource_Unicode::ConvertGBKToUnicode(const Standard_CString theFromStr,
                                                       TCollection_ExtendedString& theToStr)
{
  return decodeStrict(Resource_FormatType_GBK, theFromStr, theToStr);
}

Standard_Boolean Resource_Unicode::ConvertBig5ToUnicode(const Standard_CString theFromStr,
                                                        TCollection_ExtendedString& theToStr)
{
  return decodeStrict(Resource_FormatType_Big5, theFromStr, theToStr);
}

void Resource_Unicode::ConvertANSIToUnicode(const Standard_CString theFromStr, TCollection_ExtendedString& theToStr)
{
  decodeLatin1(theFromStr, theToStr);
}

Standard_Boolean Resource_Unicode::ConvertUnicodeToSJIS(const TCollection_ExtendedString& theFromStr,
                                                        Standard_Character*& theToStr,
                                                        const Standard_Integer theMaxSize)
{
  return ConvertUnicodeToFormat(Resource_FormatType_SJIS, theFromStr, theToStr, theMaxSize);
}

Standard_Boolean Resource_Unicode::ConvertUnicodeToEUC(const TCollection_ExtendedString& theFromStr,
                                                       Standard_Character*& theToStr,
                                                       const Standard_Integer theMaxSize)
{
  return ConvertUnicodeToFormat(Resource_FormatType_EUC, theFromStr, theToStr, theMaxSize);
}

Standard_Boolean Resource_Unicode::ConvertUnicodeToGB(const TCollection_ExtendedString& theFromStr,
                                                      Standard_Character*& theToStr,
                                                      const Standard_Integer theMaxSize)
{
  return ConvertUnicodeToFormat(Resource_FormatType_GB, theFromStr, theToStr, theMaxSize);
}

Standard_Boolean Resource_Unicode::ConvertUnicodeToANSI(const TCollection_ExtendedString& theFromStr,
                                                        Standard_Character*& theToStr,
                                                        const Standard_Integer theMaxSize)
{
  return ConvertUnicodeToFormat(Resource_FormatType_NoConversion, theFromStr, theToStr, theMaxSize);
}

void Resource_Unicode::SetFormat(const Resource_FormatType theFormat)
{
  THE_FORMAT.store(theFormat);
}

Resource_FormatType Resource_Unicode::GetFormat()
{
  return static_cast<Resource_FormatType>(THE_FORMAT.load());
}

void Resource_Unicode::ConvertFormatToUnicode(const Resource_FormatType theFormat,
                                              const Standard_CString theFromStr,
                                              TCollection_ExtendedString& theToStr)
{
  switch (theFormat)
  {
    case Resource_FormatType_NoConversion:
      decodeLatin1(theFromStr, theToStr);
      return;
    case Resource_FormatType_UTF8:
      theToStr = TCollection_ExtendedString(theFromStr, Standard_True);
      return;
    default:
      decodeLenient(theFormat, theFromStr, theToStr);
      return;
  }
}

Standard_Boolean Resource_Unicode::ConvertUnicodeToFormat(const Resource_FormatType theFormat,
                                                          const TCollection_ExtendedString& theFromStr,
                                                          Standard_Character*& theToStr,
                                                          const Standard_Integer theMaxSize)
{
  if (theToStr == nullptr || theMaxSize <= 0)
    return Standard_False;
  switch (theFormat)
  {
    case Resource_FormatType_NoConversion:
    {
      if (theFromStr.Length() >= theMaxSize)
        return Standard_False;
      for (Standard_Integer anIndex = 1; anIndex <= theFromStr.Length(); ++anIndex)
      {
        const char16_t aUnit = theFromStr.Value(anIndex);
        if (aUnit > 0xFF)
        {
          theToStr[0] = '\0';
          return Standard_False;
        }
        theToStr[anIndex - 1] = static_cast<char>(aUnit);
      }
      theToStr[theFromStr.Length()] = '\0';
      return Standard_True;
    }
    case Resource_FormatType_UTF8:
    {
      if (theFromStr.LengthOfCString() >= theMaxSize)
        return Standard_False;
      theFromStr.ToUTF8CString(theToStr);
      return Standard_True;
    }
    default:
      return encodeWithIconv(charsetName(theFormat), theFromStr, theToStr, theMaxSize);
  }
}
