#include <XmlObjMgt.hxx>

#include <algorithm>
#include <cstdint>

namespace
{
  bool isBlank(const char theChar)
  {
    return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\r';
  }

  bool isNameStart(const unsigned char theChar)
  {
    return (theChar >= 'a' && theChar <= 'z') || (theChar >= 'A' && theChar <= 'Z') || theChar == '_' || theChar == ':'
        || theChar >= 0x80;
  }

  bool isNameChar(const unsigned char theChar)
  {
    return isNameStart(theChar) || (theChar >= '0' && theChar <= '9') || theChar == '-' || theChar == '.';
  }

  void appendUtf8(const std::uint32_t theCode, std::string& theResult)
  {
    if (theCode < 0x80)
    {
      theResult.push_back(static_cast<char>(theCode));
    }
    else if (theCode < 0x800)
    {
      theResult.push_back(static_cast<char>(0xC0 | (theCode >> 6)));
      theResult.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
    }
    else if (theCode < 0x10000)
    {
      theResult.push_back(static_cast<char>(0xE0 | (theCode >> 12)));
      theResult.push_back(static_cast<char>(0x80 | ((theCode >> 6) & 0x3F)));
      theResult.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
    }
    else
    {
      theResult.push_back(static_cast<char>(0xF0 | (theCode >> 18)));
      theResult.push_back(static_cast<char>(0x80 | ((theCode >> 12) & 0x3F)));
      theResult.push_back(static_cast<char>(0x80 | ((theCode >> 6) & 0x3F)));
      theResult.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
    }
  }

  //! A cursor over the input that never reads past its end.
  class Cursor
  {
  public:
    Cursor(const char* theData, const Standard_Size theSize) : myBegin(theData), myPos(theData), myEnd(theData + theSize) {}

    bool AtEnd() const { return myPos == myEnd; }
    char Peek() const { return *myPos; }
    void Advance(const std::size_t theCount = 1) { myPos += std::min<std::size_t>(theCount, Left()); }
    std::size_t Left() const { return static_cast<std::size_t>(myEnd - myPos); }
    bool StartsWith(const char* theText) const
    {
      const std::size_t aLength = std::strlen(theText);
      return Left() >= aLength && std::memcmp(myPos, theText, aLength) == 0;
    }
    void SkipBlanks()
    {
      while (!AtEnd() && isBlank(*myPos))
        ++myPos;
    }
    //! Moves past theEnd; false when it never comes.
    bool SkipPast(const char* theEnd)
    {
      const std::size_t aLength = std::strlen(theEnd);
      const char* aFound = std::search(myPos, myEnd, theEnd, theEnd + aLength);
      if (aFound == myEnd)
      {
        myPos = myEnd;
        return false;
      }
      myPos = aFound + aLength;
      return true;
    }
    const char* Pos() const { return myPos; }
    int Line() const { return 1 + static_cast<int>(std::count(myBegin, myPos, '\n')); }

  private:
    const char* myBegin;
    const char* myPos;
    const char* myEnd;
  };

  class Parser
  {
  public:
    Parser(const char* theData, const Standard_Size theSize) : myCursor(theData, theSize) {}

    bool Run(XmlObjMgt_Element& theRoot)
    {
      if (myCursor.StartsWith("\xEF\xBB\xBF"))
        myCursor.Advance(3);
      if (!skipMisc())
        return false;
      if (myCursor.AtEnd() || myCursor.Peek() != '<')
        return fail("no document element");
      if (!element(theRoot))
        return false;
      if (!skipMisc())
        return false;
      return myCursor.AtEnd() || fail("content after the document element");
    }

    std::string Error() const { return myError; }

  private:
    bool fail(const char* theWhat)
    {
      if (myError.empty())
        myError = std::string(theWhat) + " at line " + std::to_string(myCursor.Line());
      return false;
    }

    //! Comments, processing instructions and blanks outside the document element.
    bool skipMisc()
    {
      for (;;)
      {
        myCursor.SkipBlanks();
        if (myCursor.StartsWith("<?"))
        {
          if (!myCursor.SkipPast("?>"))
            return fail("unterminated processing instruction");
        }
        else if (myCursor.StartsWith("<!--"))
        {
          if (!myCursor.SkipPast("-->"))
            return fail("unterminated comment");
        }
        else if (myCursor.StartsWith("<!"))
        {
          return fail("document type declarations are not supported");
        }
        else
        {
          return true;
        }
      }
    }

    bool name(std::string& theName)
    {
      if (myCursor.AtEnd() || !isNameStart(static_cast<unsigned char>(myCursor.Peek())))
        return fail("name expected");
      const char* aStart = myCursor.Pos();
      while (!myCursor.AtEnd() && isNameChar(static_cast<unsigned char>(myCursor.Peek())))
        myCursor.Advance();
      theName.assign(aStart, myCursor.Pos());
      return true;
    }

    //! Decodes the reference after '&' into theResult.
    bool reference(std::string& theResult)
    {
      const char* aStart = myCursor.Pos();
      const char* aSemicolon = static_cast<const char*>(std::memchr(aStart, ';', std::min<std::size_t>(myCursor.Left(), 12)));
      if (aSemicolon == nullptr)
        return fail("unterminated reference");
      const std::string aRef(aStart, aSemicolon);
      myCursor.Advance(aRef.size() + 1);
      static const char* const THE_NAMES[][2] = {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}};
      for (const auto& aName : THE_NAMES)
      {
        if (aRef == aName[0])
        {
          theResult += aName[1];
          return true;
        }
      }
      if (aRef.size() < 2 || aRef[0] != '#')
        return fail("unknown entity");
      const bool isHex = aRef[1] == 'x';
      std::uint32_t aCode = 0;
      std::size_t aDigits = 0;
      for (std::size_t anIndex = isHex ? 2 : 1; anIndex < aRef.size(); ++anIndex, ++aDigits)
      {
        const char aChar = aRef[anIndex];
        int aDigit = -1;
        if (aChar >= '0' && aChar <= '9')
          aDigit = aChar - '0';
        else if (isHex && aChar >= 'a' && aChar <= 'f')
          aDigit = aChar - 'a' + 10;
        else if (isHex && aChar >= 'A' && aChar <= 'F')
          aDigit = aChar - 'A' + 10;
        if (aDigit < 0)
          return fail("invalid character reference");
        aCode = aCode * (isHex ? 16u : 10u) + static_cast<std::uint32_t>(aDigit);
        if (aCode > 0x10FFFF)
          return fail("invalid character reference");
      }
      if (aDigits == 0 || aCode == 0 || (aCode >= 0xD800 && aCode <= 0xDFFF))
        return fail("invalid character reference");
      appendUtf8(aCode, theResult);
      return true;
    }

    bool attributes(XmlObjMgt_Element& theElement, bool& theIsEmpty)
    {
      for (;;)
      {
        const bool hasBlank = !myCursor.AtEnd() && isBlank(myCursor.Peek());
        myCursor.SkipBlanks();
        if (myCursor.StartsWith("/>"))
        {
          myCursor.Advance(2);
          theIsEmpty = true;
          return true;
        }
        if (myCursor.StartsWith(">"))
        {
          myCursor.Advance();
          theIsEmpty = false;
          return true;
        }
        std::string aName, aValue;
        if (!hasBlank)
          return fail("blank expected before an attribute");
        if (!name(aName))
          return false;
        myCursor.SkipBlanks();
        if (!myCursor.StartsWith("="))
          return fail("'=' expected");
        myCursor.Advance();
        myCursor.SkipBlanks();
        if (myCursor.AtEnd() || (myCursor.Peek() != '"' && myCursor.Peek() != '\''))
          return fail("quoted value expected");
        const char aQuote = myCursor.Peek();
        myCursor.Advance();
        for (;;)
        {
          if (myCursor.AtEnd())
            return fail("unterminated attribute value");
          const char aChar = myCursor.Peek();
          if (aChar == aQuote)
            break;
          if (aChar == '<')
            return fail("'<' in an attribute value");
          myCursor.Advance();
          if (aChar == '&')
          {
            if (!reference(aValue))
              return false;
          }
          else
          {
            aValue.push_back(aChar);
          }
        }
        myCursor.Advance();
        if (theElement.Attribute(aName.c_str()) != nullptr)
          return fail("attribute given twice");
        theElement.SetAttribute(aName, aValue);
      }
    }

    //! Reads an element and everything in it, with an explicit stack.
    bool element(XmlObjMgt_Element& theRoot)
    {
      std::vector<XmlObjMgt_Element*> aStack;
      if (!startTag(theRoot, aStack))
        return false;
      while (!aStack.empty())
      {
        XmlObjMgt_Element& aCurrent = *aStack.back();
        if (myCursor.AtEnd())
          return fail("unterminated element");
        const char aChar = myCursor.Peek();
        if (aChar != '<')
        {
          myCursor.Advance();
          if (aChar == '&')
          {
            if (!reference(aCurrent.ChangeText()))
              return false;
          }
          else
          {
            aCurrent.ChangeText().push_back(aChar);
          }
        }
        else if (myCursor.StartsWith("</"))
        {
          myCursor.Advance(2);
          std::string aName;
          if (!name(aName))
            return false;
          if (aName != aCurrent.Name())
            return fail("mismatched end tag");
          myCursor.SkipBlanks();
          if (!myCursor.StartsWith(">"))
            return fail("'>' expected");
          myCursor.Advance();
          aStack.pop_back();
        }
        else if (myCursor.StartsWith("<!--"))
        {
          if (!myCursor.SkipPast("-->"))
            return fail("unterminated comment");
        }
        else if (myCursor.StartsWith("<![CDATA["))
        {
          myCursor.Advance(9);
          const char* aStart = myCursor.Pos();
          if (!myCursor.SkipPast("]]>"))
            return fail("unterminated CDATA section");
          aCurrent.ChangeText().append(aStart, myCursor.Pos() - 3);
        }
        else if (myCursor.StartsWith("<?"))
        {
          if (!myCursor.SkipPast("?>"))
            return fail("unterminated processing instruction");
        }
        else if (myCursor.StartsWith("<!"))
        {
          return fail("unexpected declaration");
        }
        else
        {
          if (static_cast<int>(aStack.size()) >= XmlObjMgt::MaxDepth)
            return fail("elements nested too deep");
          if (!startTag(aCurrent.AddChild(std::string()), aStack))
            return false;
        }
      }
      return true;
    }

    //! Reads "<name attributes>" into theElement; pushes it unless it is empty.
    bool startTag(XmlObjMgt_Element& theElement, std::vector<XmlObjMgt_Element*>& theStack)
    {
      myCursor.Advance();
      std::string aName;
      if (!name(aName))
        return false;
      theElement.SetName(aName);
      bool isEmpty = false;
      if (!attributes(theElement, isEmpty))
        return false;
      if (!isEmpty)
        theStack.push_back(&theElement);
      return true;
    }

  private:
    Cursor myCursor;
    std::string myError;
  };

  void indent(std::string& theResult, const int theIndent)
  {
    theResult.append(static_cast<std::size_t>(2 * theIndent), ' ');
  }
}

Standard_Boolean XmlObjMgt::Parse(const char* theData, const Standard_Size theSize, XmlObjMgt_Element& theRoot,
                                  std::string& theError)
{
  theRoot = XmlObjMgt_Element();
  Parser aParser(theData, theData != nullptr ? theSize : 0);
  if (aParser.Run(theRoot))
    return Standard_True;
  theError = aParser.Error();
  return Standard_False;
}

void XmlObjMgt::Escape(const std::string& theText, std::string& theResult, const Standard_Boolean theIsAttribute)
{
  for (const char aChar : theText)
  {
    switch (aChar)
    {
      case '&': theResult += "&amp;"; break;
      case '<': theResult += "&lt;"; break;
      case '>': theResult += "&gt;"; break;
      case '"': theResult += theIsAttribute ? "&quot;" : "\""; break;
      case '\n': theResult += theIsAttribute ? "&#10;" : "\n"; break;
      case '\r': theResult += "&#13;"; break;
      case '\t': theResult += theIsAttribute ? "&#9;" : "\t"; break;
      default: theResult.push_back(aChar); break;
    }
  }
}

void XmlObjMgt::Write(const XmlObjMgt_Element& theElement, std::string& theResult, const int theIndent)
{
  indent(theResult, theIndent);
  theResult += '<';
  theResult += theElement.Name();
  for (const std::pair<std::string, std::string>& anAttribute : theElement.Attributes())
  {
    theResult += ' ';
    theResult += anAttribute.first;
    theResult += "=\"";
    Escape(anAttribute.second, theResult, Standard_True);
    theResult += '"';
  }
  if (theElement.Children().empty() && theElement.Text().empty())
  {
    theResult += "/>\n";
    return;
  }
  theResult += '>';
  Escape(theElement.Text(), theResult, Standard_False);
  if (!theElement.Children().empty())
  {
    theResult += '\n';
    for (const XmlObjMgt_Element& aChild : theElement.Children())
      Write(aChild, theResult, theIndent + 1);
    indent(theResult, theIndent);
  }
  theResult += "</";
  theResult += theElement.Name();
  theResult += ">\n";
}
