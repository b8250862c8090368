#include <StepData_StepReader.hxx>

#include <StepData_Entity.hxx>
#include <StepData_TextCodec.pxx>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
  // Bytes of the file, read in blocks. A failed instance whose strings ran
  // over lines is read again from the first line break inside it (an
  // unterminated string would otherwise swallow the instances after it), so
  // the source can record what it hands out and hand it out again.
  class Source
  {
  public:
    explicit Source(std::istream& theStream) : myStream(theStream), myBlock(THE_BLOCK) {}

    int Get()
    {
      int aByte;
      if (myReplayPos < myReplay.size())
      {
        aByte = static_cast<unsigned char>(myReplay[myReplayPos++]);
      }
      else
      {
        if (myPos == myEnd && !fill())
          return -1;
        aByte = static_cast<unsigned char>(myBlock[myPos++]);
        ++myStreamOffset;
      }
      if (myIsRecording)
        myRecord.push_back(static_cast<char>(aByte));
      return aByte;
    }

    int Peek()
    {
      if (myReplayPos < myReplay.size())
        return static_cast<unsigned char>(myReplay[myReplayPos]);
      if (myPos == myEnd && !fill())
        return -1;
      return static_cast<unsigned char>(myBlock[myPos]);
    }

    //! Offset in the file of the next byte.
    std::uint64_t Offset() const
    {
      return myReplayPos < myReplay.size() ? myReplayBase + myReplayPos : myStreamOffset;
    }

    bool IsRecording() const { return myIsRecording; }
    //! Records from the next byte on (the byte after a line break in a string).
    void StartRecording()
    {
      myIsRecording = true;
      myRecord.clear();
      myRecordBase = Offset();
    }
    void StopRecording()
    {
      myIsRecording = false;
      myRecord.clear();
    }
    //! Hands out again what was recorded, then goes on where it was.
    void ReplayRecord()
    {
      // What is still pending from an earlier replay follows the record.
      std::string aText = std::move(myRecord);
      aText.append(myReplay, myReplayPos, std::string::npos);
      myIsRecording = false;
      myRecord.clear();
      myReplay = std::move(aText);
      myReplayPos = 0;
      myReplayBase = myRecordBase;
    }

  private:
    bool fill()
    {
      if (!myStream)
        return false;
      myStream.read(myBlock.data(), static_cast<std::streamsize>(myBlock.size()));
      myPos = 0;
      myEnd = static_cast<size_t>(myStream.gcount());
      return myEnd > 0;
    }

  private:
    static constexpr size_t THE_BLOCK = 1 << 20;
    std::istream& myStream;
    std::vector<char> myBlock;
    size_t myPos = 0;
    size_t myEnd = 0;
    std::uint64_t myStreamOffset = 0;
    std::string myReplay;
    size_t myReplayPos = 0;
    std::uint64_t myReplayBase = 0;
    bool myIsRecording = false;
    std::string myRecord;
    std::uint64_t myRecordBase = 0;
  };

  enum TokenKind
  {
    Token_End,
    Token_Semicolon,
    Token_Open,
    Token_Close,
    Token_Comma,
    Token_Equals,
    Token_Dollar,
    Token_Star,
    Token_Keyword,
    Token_Reference,
    Token_Integer,
    Token_Real,
    Token_String,
    Token_Enum,
    Token_Binary
  };

  struct Token
  {
    TokenKind Kind = Token_End;
    std::string Text;
    std::int64_t Integer = 0;
    double Real = 0.0;
    std::uint64_t Id = 0;
    std::uint64_t Offset = 0;
  };

  // A fault: in one instance (skipped), or of the whole file.
  struct Fault
  {
    std::string Message;
    bool IsFatal;
    std::uint64_t Offset;
  };

  bool isKeywordStart(const int theByte)
  {
    return (theByte >= 'A' && theByte <= 'Z') || (theByte >= 'a' && theByte <= 'z') || theByte == '_' || theByte == '!';
  }
  bool isKeywordByte(const int theByte)
  {
    return isKeywordStart(theByte) || (theByte >= '0' && theByte <= '9') || theByte == '-';
  }
  bool isDigit(const int theByte) { return theByte >= '0' && theByte <= '9'; }
  char upper(const int theByte)
  {
    return static_cast<char>(theByte >= 'a' && theByte <= 'z' ? theByte - 'a' + 'A' : theByte);
  }

  class Lexer
  {
  public:
    explicit Lexer(Source& theSource) : mySource(theSource) {}

    Token Next()
    {
      if (!myPushed.empty())
      {
        Token aToken = std::move(myPushed.back());
        myPushed.pop_back();
        return aToken;
      }
      return scan();
    }
    void PushBack(Token&& theToken) { myPushed.push_back(std::move(theToken)); }
    void DropPushed() { myPushed.clear(); }

    //! Whether a string of the current instance ran over a line break.
    bool HasSplitString() const { return mySource.IsRecording(); }

  private:
    [[noreturn]] void fatal(const std::string& theMessage, const std::uint64_t theOffset)
    {
      throw Fault{ theMessage, true, theOffset };
    }
    [[noreturn]] void instanceFault(const std::string& theMessage, const std::uint64_t theOffset)
    {
      throw Fault{ theMessage, false, theOffset };
    }

    void skipBlanks()
    {
      for (;;)
      {
        const int aByte = mySource.Peek();
        if (aByte == ' ' || aByte == '\n' || aByte == '\r' || aByte == '\t' || aByte == '\f')
        {
          mySource.Get();
          continue;
        }
        if (aByte != '/')
          return;
        const std::uint64_t anOffset = mySource.Offset();
        mySource.Get();
        if (mySource.Get() != '*')
          fatal("unexpected '/'", anOffset);
        int aPrevious = 0;
        for (;;)
        {
          const int aNext = mySource.Get();
          if (aNext < 0)
            fatal("comment not closed before the end of the file", anOffset);
          if (aPrevious == '*' && aNext == '/')
            break;
          aPrevious = aNext;
        }
      }
    }

    Token scan()
    {
      skipBlanks();
      Token aToken;
      aToken.Offset = mySource.Offset();
      const int aByte = mySource.Peek();
      switch (aByte)
      {
        case -1: aToken.Kind = Token_End; return aToken;
        case ';': mySource.Get(); aToken.Kind = Token_Semicolon; return aToken;
        case '(': mySource.Get(); aToken.Kind = Token_Open; return aToken;
        case ')': mySource.Get(); aToken.Kind = Token_Close; return aToken;
        case ',': mySource.Get(); aToken.Kind = Token_Comma; return aToken;
        case '=': mySource.Get(); aToken.Kind = Token_Equals; return aToken;
        case '$': mySource.Get(); aToken.Kind = Token_Dollar; return aToken;
        case '*': mySource.Get(); aToken.Kind = Token_Star; return aToken;
        case '#': scanReference(aToken); return aToken;
        case '\'': scanString(aToken); return aToken;
        case '"': scanBinary(aToken); return aToken;
        case '.': scanEnum(aToken); return aToken;
        default: break;
      }
      if (isDigit(aByte) || aByte == '+' || aByte == '-')
      {
        scanNumber(aToken);
        return aToken;
      }
      if (isKeywordStart(aByte))
      {
        aToken.Kind = Token_Keyword;
        while (isKeywordByte(mySource.Peek()))
          aToken.Text.push_back(upper(mySource.Get()));
        return aToken;
      }
      fatal("byte " + std::to_string(aByte) + " is no part of a STEP file", aToken.Offset);
    }

    void scanReference(Token& theToken)
    {
      mySource.Get();
      theToken.Kind = Token_Reference;
      if (!isDigit(mySource.Peek()))
        instanceFault("'#' without an id", theToken.Offset);
      std::uint64_t anId = 0;
      while (isDigit(mySource.Peek()))
      {
        const int aDigit = mySource.Get() - '0';
        if (anId > (std::numeric_limits<std::uint64_t>::max() - aDigit) / 10)
          instanceFault("id too large", theToken.Offset);
        anId = anId * 10 + static_cast<std::uint64_t>(aDigit);
      }
      theToken.Id = anId;
    }

    void scanNumber(Token& theToken)
    {
      std::string& aText = theToken.Text;
      const int aSign = mySource.Peek();
      if (aSign == '+' || aSign == '-')
      {
        mySource.Get();
        if (aSign == '-')
          aText.push_back('-');
      }
      if (!isDigit(mySource.Peek()))
        instanceFault("sign without a number", theToken.Offset);
      bool isReal = false;
      bool isNegativeExponent = false;
      while (isDigit(mySource.Peek()))
        aText.push_back(static_cast<char>(mySource.Get()));
      if (mySource.Peek() == '.')
      {
        isReal = true;
        aText.push_back(static_cast<char>(mySource.Get()));
        while (isDigit(mySource.Peek()))
          aText.push_back(static_cast<char>(mySource.Get()));
      }
      if (mySource.Peek() == 'E' || mySource.Peek() == 'e')
      {
        isReal = true;
        aText.push_back(static_cast<char>(mySource.Get()));
        if (mySource.Peek() == '+' || mySource.Peek() == '-')
        {
          isNegativeExponent = mySource.Peek() == '-';
          aText.push_back(static_cast<char>(mySource.Get()));
        }
        if (!isDigit(mySource.Peek()))
          instanceFault("exponent without digits", theToken.Offset);
        while (isDigit(mySource.Peek()))
          aText.push_back(static_cast<char>(mySource.Get()));
      }
      const char* aBegin = aText.data();
      const char* anEnd = aText.data() + aText.size();
      if (isReal)
      {
        theToken.Kind = Token_Real;
        const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, theToken.Real);
        if (aResult.ec == std::errc::result_out_of_range && isNegativeExponent)
          theToken.Real = aText[0] == '-' ? -0.0 : 0.0; // below the smallest double: zero
        else if (aResult.ec != std::errc() || aResult.ptr != anEnd)
          instanceFault("real " + aText + " is not a finite number", theToken.Offset);
        return;
      }
      theToken.Kind = Token_Integer;
      const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, theToken.Integer);
      if (aResult.ec != std::errc() || aResult.ptr != anEnd || theToken.Integer > std::numeric_limits<int>::max()
          || theToken.Integer < std::numeric_limits<int>::min())
        instanceFault("integer " + aText + " overflows", theToken.Offset);
    }

    void scanEnum(Token& theToken)
    {
      mySource.Get();
      theToken.Kind = Token_Enum;
      while (isKeywordByte(mySource.Peek()) && mySource.Peek() != '-')
        theToken.Text.push_back(upper(mySource.Get()));
      if (theToken.Text.empty() || mySource.Peek() != '.')
        instanceFault("enumeration not closed by '.'", theToken.Offset);
      mySource.Get();
    }

    void scanBinary(Token& theToken)
    {
      mySource.Get();
      theToken.Kind = Token_Binary;
      for (;;)
      {
        const int aByte = mySource.Get();
        if (aByte == '"')
          break;
        const bool isHex = isDigit(aByte) || (aByte >= 'A' && aByte <= 'F') || (aByte >= 'a' && aByte <= 'f');
        if (!isHex)
          instanceFault("binary not closed by '\"'", theToken.Offset);
        theToken.Text.push_back(upper(aByte));
      }
      if (theToken.Text.empty() || theToken.Text[0] < '0' || theToken.Text[0] > '3')
        instanceFault("binary without its count of unused bits", theToken.Offset);
    }

    void scanString(Token& theToken)
    {
      mySource.Get();
      theToken.Kind = Token_String;
      std::string aRaw;
      for (;;)
      {
        const int aByte = mySource.Get();
        if (aByte < 0)
        {
          if (mySource.IsRecording())
            instanceFault("string not closed", theToken.Offset);
          fatal("string not closed before the end of the file", theToken.Offset);
        }
        if (aByte == '\'')
        {
          if (mySource.Peek() != '\'')
            break;
          mySource.Get();
        }
        else if (aByte == '\n' || aByte == '\r')
        {
          // Line breaks in strings are no part of the value.
          if (!mySource.IsRecording())
            mySource.StartRecording();
          continue;
        }
        aRaw.push_back(static_cast<char>(aByte));
      }
      std::string anError;
      if (!StepData_TextCodec::Decode(aRaw, theToken.Text, anError))
        instanceFault(anError, theToken.Offset);
    }

  private:
    Source& mySource;
    std::vector<Token> myPushed;
  };

  class Parser
  {
  public:
    Parser(Source& theSource, const quorvane::handle<StepData_StepModel>& theModel, const quorvane::handle<Interface_Check>& theCheck)
    : mySource(theSource), myLexer(theSource), myModel(theModel), myCheck(theCheck)
    {
    }

    Standard_Integer Run()
    {
      try
      {
        readHeader();
        bool hasData = false;
        for (;;)
        {
          Token aToken = myLexer.Next();
          if (aToken.Kind == Token_End)
            fatal("the file ends before END-ISO-10303-21", aToken.Offset);
          if (aToken.Kind != Token_Keyword)
            fatal("a section expected", aToken.Offset);
          if (aToken.Text == "END-ISO-10303-21")
          {
            expect(Token_Semicolon, "';' after END-ISO-10303-21", true);
            break;
          }
          if (aToken.Text == "DATA")
          {
            readDataSection();
            hasData = true;
          }
          else
          {
            skipSection(aToken);
          }
        }
        if (!hasData)
          fatal("no DATA section", mySource.Offset());
      }
      catch (const Fault& aFault)
      {
        addFail("byte " + std::to_string(aFault.Offset) + ": " + aFault.Message);
        return 1;
      }
      resolve();
      return 0;
    }

  private:
    struct Slot
    {
      quorvane::handle<StepData_Entity> Entity;
      std::uint64_t Id = 0;
      bool IsDefined = false;
    };
    struct PendingReference
    {
      StepData_Entity* Referrer;
      Slot* Target;
    };

    [[noreturn]] static void fatal(const std::string& theMessage, const std::uint64_t theOffset)
    {
      throw Fault{ theMessage, true, theOffset };
    }

    void addFail(const std::string& theMessage) { myCheck->AddFail(theMessage.c_str()); }
    void addWarning(const std::string& theMessage) { myCheck->AddWarning(theMessage.c_str()); }

    Token expect(const TokenKind theKind, const char* theWhat, const bool theIsFatal)
    {
      Token aToken = myLexer.Next();
      if (aToken.Kind == theKind)
        return aToken;
      if (aToken.Kind == Token_End)
        fatal(std::string("the file ends where ") + theWhat + " was expected", aToken.Offset);
      throw Fault{ std::string(theWhat) + " expected", theIsFatal, aToken.Offset };
    }

    void readHeader()
    {
      Token aToken = myLexer.Next();
      if (aToken.Kind != Token_Keyword || aToken.Text != "ISO-10303-21")
        fatal("not a STEP file (no ISO-10303-21 at its start)", aToken.Offset);
      expect(Token_Semicolon, "';' after ISO-10303-21", true);
      aToken = myLexer.Next();
      if (aToken.Kind != Token_Keyword || aToken.Text != "HEADER")
        fatal("HEADER expected", aToken.Offset);
      expect(Token_Semicolon, "';' after HEADER", true);
      for (;;)
      {
        aToken = myLexer.Next();
        if (aToken.Kind == Token_Keyword && aToken.Text == "ENDSEC")
        {
          expect(Token_Semicolon, "';' after ENDSEC", true);
          return;
        }
        if (aToken.Kind != Token_Keyword)
          fatal("a header record expected", aToken.Offset);
        StepData_Entity::Part aRecord{ aToken.Text.c_str(), {} };
        try
        {
          expect(Token_Open, "'('", false);
          readParameters(aRecord.Fields, 1, nullptr);
          expect(Token_Semicolon, "';'", false);
          takeHeaderRecord(aRecord);
        }
        catch (const Fault& aFault)
        {
          if (aFault.IsFatal)
            throw;
          addWarning("byte " + std::to_string(aFault.Offset) + ": header record " + aToken.Text + ": " + aFault.Message);
          recover();
        }
      }
    }

    static quorvane::handle<TCollection_HAsciiString> textOf(const std::vector<StepData_Field>& theFields, const size_t theIndex)
    {
      if (theIndex < theFields.size() && theFields[theIndex].Kind() == StepData_ParamKind_Text)
        return new TCollection_HAsciiString(theFields[theIndex].Text());
      return new TCollection_HAsciiString();
    }
    static quorvane::handle<Interface_HArray1OfHAsciiString> textsOf(const std::vector<StepData_Field>& theFields, const size_t theIndex)
    {
      std::vector<TCollection_AsciiString> aTexts;
      if (theIndex < theFields.size() && theFields[theIndex].Kind() == StepData_ParamKind_List)
        for (Standard_Integer anItem = 1; anItem <= theFields[theIndex].NbItems(); ++anItem)
          if (theFields[theIndex].Item(anItem).Kind() == StepData_ParamKind_Text)
            aTexts.push_back(theFields[theIndex].Item(anItem).Text());
      if (aTexts.empty())
        aTexts.emplace_back();
      const quorvane::handle<Interface_HArray1OfHAsciiString> aList =
        new Interface_HArray1OfHAsciiString(1, static_cast<Standard_Integer>(aTexts.size()));
      for (size_t anIndex = 0; anIndex < aTexts.size(); ++anIndex)
        aList->SetValue(static_cast<Standard_Integer>(anIndex) + 1, new TCollection_HAsciiString(aTexts[anIndex]));
      return aList;
    }

    void takeHeaderRecord(const StepData_Entity::Part& theRecord)
    {
      StepData_StepModel::Header& aHeader = myModel->ChangeHeaderData();
      const std::vector<StepData_Field>& aFields = theRecord.Fields;
      if (theRecord.Type == "FILE_DESCRIPTION")
      {
        aHeader.Description = textsOf(aFields, 0);
        aHeader.ImplementationLevel = textOf(aFields, 1);
      }
      else if (theRecord.Type == "FILE_NAME")
      {
        aHeader.Name = textOf(aFields, 0);
        aHeader.TimeStamp = textOf(aFields, 1);
        aHeader.Author = textsOf(aFields, 2);
        aHeader.Organization = textsOf(aFields, 3);
        aHeader.PreprocessorVersion = textOf(aFields, 4);
        aHeader.OriginatingSystem = textOf(aFields, 5);
        aHeader.Authorisation = textOf(aFields, 6);
      }
      else if (theRecord.Type == "FILE_SCHEMA")
      {
        aHeader.Schema = textsOf(aFields, 0);
      }
    }

    // Sections other than HEADER and DATA (anchors, references, signatures)
    // carry nothing this model holds.
    void skipSection(const Token& theName)
    {
      addWarning("byte " + std::to_string(theName.Offset) + ": section " + theName.Text + " skipped");
      for (;;)
      {
        Token aToken = nextSkippingFaults();
        if (aToken.Kind == Token_End)
          fatal("the file ends inside section " + theName.Text, aToken.Offset);
        if (aToken.Kind == Token_Keyword && aToken.Text == "ENDSEC")
        {
          expect(Token_Semicolon, "';' after ENDSEC", true);
          return;
        }
      }
    }

    void readDataSection()
    {
      Token aToken = myLexer.Next();
      if (aToken.Kind == Token_Open)
      {
        // The section's name and schema: not kept.
        std::vector<StepData_Field> anIgnored;
        try
        {
          readParameters(anIgnored, 1, nullptr);
        }
        catch (const Fault& aFault)
        {
          fatal("DATA parameters: " + aFault.Message, aFault.Offset);
        }
        aToken = myLexer.Next();
      }
      if (aToken.Kind != Token_Semicolon)
        fatal("';' after DATA expected", aToken.Offset);
      for (;;)
      {
        try
        {
          aToken = myLexer.Next();
        }
        catch (const Fault& aFault)
        {
          if (aFault.IsFatal)
            throw;
          addFail("byte " + std::to_string(aFault.Offset) + ": " + aFault.Message + "; instance skipped");
          recover();
          continue;
        }
        if (aToken.Kind == Token_Keyword && aToken.Text == "ENDSEC")
        {
          expect(Token_Semicolon, "';' after ENDSEC", true);
          return;
        }
        if (aToken.Kind == Token_End)
          fatal("the file ends inside the DATA section", aToken.Offset);
        if (aToken.Kind != Token_Reference)
        {
          addFail("byte " + std::to_string(aToken.Offset) + ": an instance (#id=...) expected");
          recover();
          continue;
        }
        readInstance(aToken);
      }
    }

    void readInstance(const Token& theId)
    {
      // Only line breaks in this instance's strings may be read again.
      mySource.StopRecording();
      myPending.clear();
      std::vector<StepData_Entity::Part> aParts;
      try
      {
        expect(Token_Equals, "'=' after the id", false);
        Token aToken = myLexer.Next();
        if (aToken.Kind == Token_Keyword)
        {
          aParts.push_back(StepData_Entity::Part{ aToken.Text.c_str(), {} });
          expect(Token_Open, "'('", false);
          readParameters(aParts.back().Fields, 1, nullptr);
        }
        else if (aToken.Kind == Token_Open)
        {
          for (;;)
          {
            aToken = myLexer.Next();
            if (aToken.Kind == Token_Close)
              break;
            if (aToken.Kind != Token_Keyword)
              throw Fault{ "a type name expected in a complex instance", false, aToken.Offset };
            aParts.push_back(StepData_Entity::Part{ aToken.Text.c_str(), {} });
            expect(Token_Open, "'('", false);
            readParameters(aParts.back().Fields, 1, nullptr);
          }
          if (aParts.empty())
            throw Fault{ "complex instance without parts", false, aToken.Offset };
        }
        else
        {
          throw Fault{ "a type name expected", false, aToken.Offset };
        }
        aToken = myLexer.Next();
        if (aToken.Kind != Token_Semicolon)
        {
          if (aToken.Kind == Token_End)
            fatal("the file ends inside an instance", aToken.Offset);
          const std::uint64_t anOffset = aToken.Offset;
          myLexer.PushBack(std::move(aToken));
          throw Fault{ "';' expected", false, anOffset };
        }
      }
      catch (const Fault& aFault)
      {
        if (aFault.IsFatal)
          throw;
        addFail("#" + std::to_string(theId.Id) + ": " + aFault.Message + " (byte " + std::to_string(aFault.Offset) + "); skipped");
        if (myLexer.HasSplitString())
        {
          myLexer.DropPushed();
          mySource.ReplayRecord();
        }
        else
        {
          recover();
        }
        return;
      }
      mySource.StopRecording();

      Slot& aSlot = slot(theId.Id);
      if (aSlot.IsDefined)
      {
        addFail("#" + std::to_string(theId.Id) + ": defined twice; the second instance is skipped");
        return;
      }
      aSlot.IsDefined = true;
      aSlot.Entity->SetParts(std::move(aParts));
      for (Slot* aTarget : myPending)
        if (!aTarget->IsDefined)
          myForward.push_back(PendingReference{ aSlot.Entity.get(), aTarget });
      myModel->AddEntity(aSlot.Entity);
    }

    // After a fault: on to the next ';', or to the next "#id =" (a missing ';').
    // The next token, passing over tokens that are faults themselves.
    Token nextSkippingFaults()
    {
      for (;;)
      {
        try
        {
          return myLexer.Next();
        }
        catch (const Fault& aFault)
        {
          if (aFault.IsFatal)
            throw;
        }
      }
    }

    void recover()
    {
      for (;;)
      {
        Token aToken = nextSkippingFaults();
        if (aToken.Kind == Token_End)
          fatal("the file ends inside an instance", aToken.Offset);
        if (aToken.Kind == Token_Semicolon)
          return;
        if (aToken.Kind == Token_Keyword && aToken.Text == "ENDSEC")
        {
          myLexer.PushBack(std::move(aToken));
          return;
        }
        if (aToken.Kind == Token_Reference)
        {
          Token aNext = nextSkippingFaults();
          const bool isInstance = aNext.Kind == Token_Equals;
          myLexer.PushBack(std::move(aNext));
          if (isInstance)
          {
            myLexer.PushBack(std::move(aToken));
            return;
          }
        }
      }
    }

    Slot& slot(const std::uint64_t theId)
    {
      Slot& aSlot = mySlots[theId];
      if (aSlot.Entity.IsNull())
      {
        aSlot.Entity = new StepData_Entity();
        aSlot.Id = theId;
      }
      return aSlot;
    }

    // Reads parameters after '(' up to the matching ')'.
    void readParameters(std::vector<StepData_Field>& theFields, const int theDepth, StepData_Field* theUnused)
    {
      (void)theUnused;
      Token aToken = myLexer.Next();
      if (aToken.Kind == Token_Close)
        return;
      for (;;)
      {
        theFields.emplace_back();
        readParameter(aToken, theFields.back(), theDepth);
        aToken = myLexer.Next();
        if (aToken.Kind == Token_Close)
        {
          // Millions of instances: no room left over in their field lists.
          theFields.shrink_to_fit();
          return;
        }
        if (aToken.Kind == Token_End)
          fatal("the file ends inside a parameter list", aToken.Offset);
        if (aToken.Kind != Token_Comma)
          throw Fault{ "',' or ')' expected", false, aToken.Offset };
        aToken = myLexer.Next();
      }
    }

    void readParameter(Token& theToken, StepData_Field& theField, const int theDepth)
    {
      switch (theToken.Kind)
      {
        case Token_Dollar: theField.SetUnset(); return;
        case Token_Star: theField.SetDerived(); return;
        case Token_Integer: theField.SetInteger(static_cast<Standard_Integer>(theToken.Integer)); return;
        case Token_Real: theField.SetReal(theToken.Real); return;
        case Token_String: theField.SetText(StepData_ParamKind_Text, theToken.Text.c_str()); return;
        case Token_Enum: theField.SetText(StepData_ParamKind_Enum, theToken.Text.c_str()); return;
        case Token_Binary: theField.SetText(StepData_ParamKind_Binary, theToken.Text.c_str()); return;
        case Token_Reference:
        {
          Slot& aTarget = slot(theToken.Id);
          if (!aTarget.IsDefined)
            myPending.push_back(&aTarget);
          theField.SetEntity(aTarget.Entity);
          return;
        }
        case Token_Open:
        {
          if (theDepth >= StepData_StepReader::THE_MAX_DEPTH)
            throw Fault{ "lists nested deeper than " + std::to_string(StepData_StepReader::THE_MAX_DEPTH), false, theToken.Offset };
          std::vector<StepData_Field> anItems;
          readParameters(anItems, theDepth + 1, nullptr);
          theField.SetList(std::move(anItems));
          return;
        }
        case Token_Keyword:
        {
          if (theDepth >= StepData_StepReader::THE_MAX_DEPTH)
            throw Fault{ "typed values nested deeper than " + std::to_string(StepData_StepReader::THE_MAX_DEPTH), false, theToken.Offset };
          const std::string aType = std::move(theToken.Text);
          expect(Token_Open, "'(' after a type name", false);
          Token aValueToken = myLexer.Next();
          StepData_Field aValue;
          readParameter(aValueToken, aValue, theDepth + 1);
          expect(Token_Close, "')' after a typed value", false);
          theField.SetTyped(aType.c_str(), std::move(aValue));
          return;
        }
        case Token_End: fatal("the file ends inside a parameter list", theToken.Offset);
        default: throw Fault{ "a parameter expected", false, theToken.Offset };
      }
    }

    // References to instances that never came: a fail on the referrer, and
    // a null entity in its field.
    void resolve()
    {
      for (const PendingReference& aReference : myForward)
      {
        if (aReference.Target->IsDefined)
          continue;
        addFail("#" + std::to_string(idOf(aReference.Referrer)) + ": #" + std::to_string(aReference.Target->Id)
                + " is no instance of the file");
        for (Standard_Integer aPart = 1; aPart <= aReference.Referrer->NbParts(); ++aPart)
          for (StepData_Field& aField : aReference.Referrer->ChangePart(aPart).Fields)
            clearReference(aField, aReference.Target->Entity.get());
      }
    }

    std::uint64_t idOf(const StepData_Entity* theEntity)
    {
      if (myIds.empty())
        for (const auto& aSlot : mySlots)
          if (aSlot.second.IsDefined)
            myIds[aSlot.second.Entity.get()] = aSlot.first;
      return myIds[theEntity];
    }

    // Lists are at most THE_MAX_DEPTH deep, so the walk is bounded.
    static void clearReference(StepData_Field& theField, const Standard_Transient* theTarget)
    {
      if (theField.Kind() == StepData_ParamKind_Reference)
      {
        if (theField.Entity().get() == theTarget)
          theField.SetEntity(nullptr);
        return;
      }
      for (Standard_Integer anItem = 1; anItem <= theField.NbItems(); ++anItem)
        clearReference(theField.ChangeItem(anItem), theTarget);
    }

  private:
    Source& mySource;
    Lexer myLexer;
    quorvane::handle<StepData_StepModel> myModel;
    quorvane::handle<Interface_Check> myCheck;
    std::unordered_map<std::uint64_t, Slot> mySlots;
    std::vector<Slot*> myPending;
    std::vector<PendingReference> myForward;
    std::unordered_map<const StepData_Entity*, std::uint64_t> myIds;
  };
}

Standard_Integer StepData_StepReader::Read(std::istream& theStream, const quorvane::handle<StepData_StepModel>& theModel,
                                           const quorvane::handle<Interface_Check>& theCheck)
{
  theModel->ClearEntities();
  theModel->ClearHeader();
  Source aSource(theStream);
  Parser aParser(aSource, theModel, theCheck);
  return aParser.Run();
}

Standard_Integer StepData_StepReader::ReadFile(const Standard_CString thePath,
                                               const quorvane::handle<StepData_StepModel>& theModel,
                                               const quorvane::handle<Interface_Check>& theCheck)
{
  std::ifstream aStream(thePath, std::ios::binary);
  if (!aStream)
  {
    theCheck->AddFail((TCollection_AsciiString("cannot open ") + thePath).ToCString());
    return 1;
  }
  return Read(aStream, theModel, theCheck);
}
