#include <FormatProbe.h>

#include <OSD_TextFile.hxx>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{

  //! Whether the attributes text of a start tag holds theName="theValue" (either quote, blanks around "=").
  bool hasXmlAttribute(const std::string& theAttrs, const char* theName, const char* theValue)
  {
    size_t aPos = 0;
    const auto skipBlanks = [&]() {
      while (aPos < theAttrs.size() && std::isspace((unsigned char)theAttrs[aPos]))
        ++aPos;
    };
    for (;;)
    {
      skipBlanks();
      const size_t aNameStart = aPos;
      while (aPos < theAttrs.size() && theAttrs[aPos] != '=' && !std::isspace((unsigned char)theAttrs[aPos]))
        ++aPos;
      const std::string aName = theAttrs.substr(aNameStart, aPos - aNameStart);
      skipBlanks();
      if (aName.empty() || aPos >= theAttrs.size() || theAttrs[aPos] != '=')
        return false;
      ++aPos;
      skipBlanks();
      if (aPos >= theAttrs.size() || (theAttrs[aPos] != '"' && theAttrs[aPos] != '\''))
        return false;
      const size_t aClose = theAttrs.find(theAttrs[aPos], aPos + 1);
      if (aClose == std::string::npos)
        return false;
      if (aName == theName && theAttrs.compare(aPos + 1, aClose - aPos - 1, theValue) == 0)
        return true;
      aPos = aClose + 1;
    }
  }


  //! A read position in the first bytes of an XML document.
  struct XmlCursor
  {
    XmlCursor(const char* theBegin, const size_t theSize)
    : Pos(theBegin),
      End(theBegin + theSize)
    {
    }

    bool AtEnd() const { return Pos >= End; }

    void SkipBlanks()
    {
      while (Pos < End && (*Pos == ' ' || *Pos == '\t' || *Pos == '\r' || *Pos == '\n'))
        ++Pos;
    }

    bool StartsWith(const char* theSign) const
    {
      const size_t aLen = std::strlen(theSign);
      return size_t(End - Pos) >= aLen && std::memcmp(Pos, theSign, aLen) == 0;
    }

    //! theKeyword followed by white space.
    bool StartsWithKeyword(const char* theKeyword) const
    {
      const size_t aLen = std::strlen(theKeyword);
      return StartsWith(theKeyword) && Pos + aLen < End && std::isspace((unsigned char)Pos[aLen]);
    }

    //! A start tag: "<" and a letter or "_".
    bool StartsWithTag() const
    {
      return StartsWith("<") && Pos + 1 < End && (std::isalpha((unsigned char)Pos[1]) || Pos[1] == '_');
    }

    //! Moves past the next theSign; false when the bytes end before it.
    bool SkipPast(const char* theSign)
    {
      const size_t aLen = std::strlen(theSign);
      for (; size_t(End - Pos) >= aLen; ++Pos)
      {
        if (std::memcmp(Pos, theSign, aLen) == 0)
        {
          Pos += aLen;
          return true;
        }
      }
      return false;
    }

    static bool IsNameChar(const char theChar)
    {
      return std::isalnum((unsigned char)theChar) || theChar == '_' || theChar == ':' || theChar == '-'
          || theChar == '.' || (unsigned char)theChar >= 0x80;
    }

    //! Moves past an XML declaration when one comes; false when it is not
    //! well formed: version, then optional encoding and standalone, each
    //! name="value" or name='value'.
    bool SkipDeclaration()
    {
      if (!StartsWithKeyword("<?xml"))
        return true;
      Pos += 5;
      bool hasVersion = false;
      for (;;)
      {
        SkipBlanks();
        if (StartsWith("?>"))
        {
          Pos += 2;
          break;
        }
        const char* aName = Pos;
        while (Pos < End && std::isalpha((unsigned char)*Pos))
          ++Pos;
        const std::string anAttr(aName, Pos);
        if (anAttr != "version" && anAttr != "encoding" && anAttr != "standalone")
          return false;
        hasVersion = hasVersion || anAttr == "version";
        SkipBlanks();
        if (Pos >= End || *Pos != '=')
          return false;
        ++Pos;
        SkipBlanks();
        if (Pos >= End || (*Pos != '"' && *Pos != '\''))
          return false;
        const char aQuote = *Pos++;
        const char* aValue = Pos;
        while (Pos < End && *Pos != aQuote && *Pos != '<' && *Pos != '>')
          ++Pos;
        if (Pos >= End || *Pos != aQuote || Pos == aValue)
          return false;
        ++Pos;
      }
      return hasVersion;
    }

    //! Moves past a document type declaration, giving the root it names;
    //! false when the bytes end inside it.
    bool SkipDoctype(std::string& theRoot)
    {
      Pos += 9;
      SkipBlanks();
      const char* aName = Pos;
      while (Pos < End && IsNameChar(*Pos))
        ++Pos;
      theRoot.assign(aName, Pos);
      // To the closing '>', past quoted identifiers and an internal subset.
      int aDepth = 0;
      char aQuote = 0;
      for (; Pos < End; ++Pos)
      {
        if (aQuote != 0)
        {
          if (*Pos == aQuote)
            aQuote = 0;
        }
        else if (*Pos == '"' || *Pos == '\'')
          aQuote = *Pos;
        else if (*Pos == '[')
          ++aDepth;
        else if (*Pos == ']')
          --aDepth;
        else if (*Pos == '>' && aDepth <= 0)
          break;
      }
      if (Pos >= End)
        return false;
      ++Pos;
      return true;
    }

    //! The name of the start tag here (its namespace prefix dropped) and the
    //! rest of the tag read so far.
    std::string ReadRootTag(std::string& theAttrs)
    {
      ++Pos;
      const char* aName = Pos;
      while (Pos < End && IsNameChar(*Pos))
        ++Pos;
      std::string aRoot(aName, Pos);
      const char* anAttrs = Pos;
      while (Pos < End && *Pos != '>')
        ++Pos;
      theAttrs.assign(anAttrs, Pos);
      const size_t aColon = aRoot.rfind(':');
      return aColon == std::string::npos ? aRoot : aRoot.substr(aColon + 1);
    }

    const char* Pos;
    const char* End;
  };

}

FormatProbe::FormatProbe(const TCollection_AsciiString& thePath, const TCollection_AsciiString& theExtension)
: myPath(thePath),
  myExtension(theExtension)
{
}

bool FormatProbe::Read()
{
  FILE* aFile = std::fopen(myPath.ToCString(), "rb");
  if (aFile == nullptr)
  {
    return false;
  }
  std::memset(myData, 0, sizeof(myData));
  myNbRead = std::fread(myData, 1, THE_SIZE, aFile);
  std::fclose(aFile);
  decodeUtf16();
  myIsText = -1;
  myIsXmlFound = false;
  return true;
}

void FormatProbe::SetBytes(const char* theData, size_t theSize)
{
  myNbRead = std::min(theSize, THE_SIZE);
  std::memset(myData, 0, sizeof(myData));
  std::memcpy(myData, theData, myNbRead);
  decodeUtf16();
  myIsText = -1;
  myIsXmlFound = false;
}

bool FormatProbe::StartsWith(const char* theSign, size_t theOffset) const
{
  const size_t aLen = std::strlen(theSign);
  return theOffset + aLen <= THE_SIZE && std::memcmp(myData + theOffset, theSign, aLen) == 0;
}

bool FormatProbe::Contains(const char* theSign) const
{
  return std::strstr(reinterpret_cast<const char*>(myData), theSign) != nullptr;
}

bool FormatProbe::StartsWithPastComments(const char* theSign) const
{
  size_t aPos = 0;
  for (;;)
  {
    while (aPos < myNbRead && IsSpace(aPos))
      ++aPos;
    if (aPos >= myNbRead || myData[aPos] != '#')
      break;
    while (aPos < myNbRead && myData[aPos] != '\n' && myData[aPos] != '\r')
      ++aPos;
  }
  return StartsWith(theSign, aPos);
}

bool FormatProbe::IsText() const
{
  if (myIsText < 0)
  {
    myIsText = 1;
    for (size_t aByteIter = 0; aByteIter < myNbRead; ++aByteIter)
    {
      const unsigned char aChar = myData[aByteIter];
      if (!((aChar >= 9 && aChar <= 13) || (aChar >= 32 && aChar <= 126) || aChar >= 128))
      {
        myIsText = 0;
        break;
      }
    }
  }
  return myIsText == 1;
}

//! Replaces UTF-16 text by its UTF-8 form, so that the signs see the
//! characters: after a byte-order mark, or without one for XML, which
//! begins with "<?" (a UTF-8 byte-order mark is left to the signs).
void FormatProbe::decodeUtf16()
{
  const char* aData = reinterpret_cast<const char*>(myData);
  OSD_TextEncoding anEncoding = OSD_TextFile::Encoding(aData, myNbRead);
  size_t aStart = 2;
  if (anEncoding == OSD_TextEncoding_Plain && myNbRead >= 4)
  {
    aStart = 0;
    if (std::memcmp(aData, "<\0?\0", 4) == 0)
      anEncoding = OSD_TextEncoding_Utf16LE;
    else if (std::memcmp(aData, "\0<\0?", 4) == 0)
      anEncoding = OSD_TextEncoding_Utf16BE;
  }
  if (anEncoding == OSD_TextEncoding_Plain)
    return;
  std::string aText;
  if (!OSD_TextFile::ToUtf8(aData + aStart, myNbRead - aStart, anEncoding == OSD_TextEncoding_Utf16BE, aText, true,
                            false))
  {
    return;
  }
  myNbRead = std::min(aText.size(), THE_SIZE);
  std::memset(myData, 0, sizeof(myData));
  std::memcpy(myData, aText.data(), myNbRead);
}

const std::string& FormatProbe::XmlRoot() const
{
  if (!myIsXmlFound)
  {
    findXmlRoot();
    myIsXmlFound = true;
  }
  return myXmlRoot;
}

bool FormatProbe::XmlRootHasAttribute(const char* theName, const char* theValue) const
{
  XmlRoot();
  return hasXmlAttribute(myXmlRootAttrs, theName, theValue);
}

void FormatProbe::findXmlRoot() const
{
  myXmlRoot.clear();
  myXmlRootAttrs.clear();
  XmlCursor aCursor(reinterpret_cast<const char*>(myData), myNbRead);
  if (aCursor.StartsWith("\xEF\xBB\xBF"))
    aCursor.Pos += 3;
  if (!aCursor.SkipDeclaration())
    return;

  std::string aDoctypeRoot;
  bool isCut = false; // a comment, instruction or document type goes on past the bytes read
  for (;;)
  {
    aCursor.SkipBlanks();
    if (aCursor.AtEnd())
      break;
    if (aCursor.StartsWith("<!--") || aCursor.StartsWith("<?"))
    {
      if (!aCursor.SkipPast(aCursor.StartsWith("<!--") ? "-->" : "?>"))
      {
        isCut = true;
        break;
      }
    }
    else if (aCursor.StartsWithKeyword("<!DOCTYPE"))
    {
      if (!aCursor.SkipDoctype(aDoctypeRoot))
      {
        isCut = true;
        break;
      }
    }
    else if (aCursor.StartsWithTag())
    {
      myXmlRoot = aCursor.ReadRootTag(myXmlRootAttrs);
      return;
    }
    else
    {
      return;
    }
  }
  // The root lies past the bytes read: the document type names it, unless
  // what was cut short is all the file holds.
  if (!isCut || myNbRead == THE_SIZE)
    myXmlRoot = aDoctypeRoot;
}
