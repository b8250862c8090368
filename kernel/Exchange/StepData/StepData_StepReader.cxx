#include <StepData_StepReader.hxx>

#include <StepData_Blocks.pxx>
#include <StepData_Entity.hxx>
#include <StepData_TextCodec.pxx>

#include <OSD_ThreadPool.hxx>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
  // Bytes of the file, read in big blocks and scanned in place. A failed
  // instance whose strings ran over lines is read again from the first line
  // break inside it (an unterminated string would otherwise swallow the
  // instances after it), so the source can record what it hands out and
  // hand it out again. The bytes handed out come from one range at a time:
  // the block, or the text being handed out again.
  class Source
  {
  public:
    //! Reads theStream theBlockSize bytes at a time.
    Source(std::istream& theStream, const size_t theBlockSize)
    : myStream(&theStream), myBlockCapacity(theBlockSize > 0 ? theBlockSize : 1), myBlock(new char[myBlockCapacity])
    {
      myBlockData = myStart = myCur = myEnd = myBlock.get();
    }

    //! Hands out theSize bytes at theText, the first being byte theBase of
    //! the file. With theIsMapped, they are pages of a file mapping: those
    //! passed are given back (see ReleaseBehind).
    Source(const char* theText, const size_t theSize, const std::uint64_t theBase, const bool theIsMapped)
    : myBlockSize(theSize), myBlockBase(theBase), myIsMapped(theIsMapped), myReleased(theText)
    {
      myBlockData = myStart = myCur = theText;
      myEnd = theText + theSize;
      myBase = theBase;
    }

    int Get()
    {
      if (myCur == myEnd && !fill())
        return -1;
      return static_cast<unsigned char>(*myCur++);
    }

    int Peek()
    {
      if (myCur == myEnd && !fill())
        return -1;
      return static_cast<unsigned char>(*myCur);
    }

    //! The bytes at hand, to scan in place; Skip moves on inside them.
    const char* Cur() const { return myCur; }
    const char* End() const { return myEnd; }
    void Skip(const char* theTo) { myCur = theTo; }
    //! Makes bytes at hand unless the file is at its end.
    bool Ensure() { return myCur != myEnd || fill(); }

    //! Offset in the file of the next byte.
    std::uint64_t Offset() const { return myBase + static_cast<std::uint64_t>(myCur - myStart); }

    //! All the bytes of a source in memory and the offset of the first.
    bool IsInMemory() const { return myStream == nullptr; }
    const char* Text() const { return myBlockData; }
    size_t Size() const { return myBlockSize; }
    std::uint64_t Base() const { return myBlockBase; }
    bool IsMapped() const { return myIsMapped; }
    //! Goes on at theOffset, inside the bytes of a source in memory, with
    //! nothing recorded or being handed out again.
    void MoveTo(const std::uint64_t theOffset)
    {
      StopRecording();
      myStart = myBlockData;
      myEnd = myBlockData + myBlockSize;
      myBase = myBlockBase;
      myIsReplaying = false;
      myReplay.clear();
      myCur = myBlockData + (theOffset - myBlockBase);
    }

    //! Gives the pages of a mapped file left behind back to the system
    //! (they are read again from the file if ever needed), so the mapping
    //! does not add the whole file to what the read keeps resident.
    void ReleaseBehind()
    {
      if (!myIsMapped || myIsReplaying || myCur < myReleased + THE_RELEASE_STEP)
        return;
      releasePages(myReleased, myCur);
      myReleased = myCur;
    }

    bool IsRecording() const { return myIsRecording; }
    //! Records from the next byte on (the byte after a line break in a string).
    void StartRecording()
    {
      myIsRecording = true;
      myRecord.clear();
      myRecordFrom = myCur;
      myRecordBase = Offset();
    }
    void StopRecording()
    {
      if (!myIsRecording)
        return;
      myIsRecording = false;
      myRecord.clear();
    }
    //! Hands out again what was recorded, then goes on where it was.
    void ReplayRecord()
    {
      std::string aText = std::move(myRecord);
      aText.append(myRecordFrom, static_cast<size_t>(myCur - myRecordFrom));
      if (myIsReplaying)
        aText.append(myCur, static_cast<size_t>(myEnd - myCur)); // still pending from an earlier replay
      else
        myBlockResume = myCur;
      myIsRecording = false;
      myRecord.clear();
      myReplay = std::move(aText);
      myIsReplaying = true;
      myStart = myCur = myReplay.data();
      myEnd = myStart + myReplay.size();
      myBase = myRecordBase;
    }

  private:
    // Whole pages inside [theFrom, theTo).
    static void releasePages(const char* theFrom, const char* theTo)
    {
      const std::uintptr_t aPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
      const std::uintptr_t aFrom = (reinterpret_cast<std::uintptr_t>(theFrom) + aPage - 1) & ~(aPage - 1);
      const std::uintptr_t aTo = reinterpret_cast<std::uintptr_t>(theTo) & ~(aPage - 1);
      if (aTo > aFrom)
        madvise(reinterpret_cast<void*>(aFrom), aTo - aFrom, MADV_DONTNEED);
    }

    bool fill()
    {
      if (myIsRecording)
        myRecord.append(myRecordFrom, static_cast<size_t>(myEnd - myRecordFrom));
      if (myIsReplaying)
      {
        myIsReplaying = false;
        myReplay.clear();
        myStart = myBlockData;
        myCur = myBlockResume;
        myEnd = myBlockData + myBlockSize;
        myBase = myBlockBase;
      }
      if (myCur == myEnd && myStream != nullptr)
      {
        myBlockBase += myBlockSize;
        myBlockSize = 0;
        if (*myStream)
        {
          myStream->read(myBlock.get(), static_cast<std::streamsize>(myBlockCapacity));
          myBlockSize = static_cast<size_t>(myStream->gcount());
        }
        myStart = myCur = myBlockData;
        myEnd = myStart + myBlockSize;
        myBase = myBlockBase;
      }
      myRecordFrom = myCur;
      return myCur != myEnd;
    }

  private:
    static constexpr size_t THE_RELEASE_STEP = size_t(1) << 20;
    std::istream* myStream = nullptr; //!< null: the bytes are all in memory
    size_t myBlockCapacity = 0;
    std::unique_ptr<char[]> myBlock; // not zeroed: small files read a little of it
    const char* myBlockData;         //!< the bytes read last, or all of them
    size_t myBlockSize = 0;
    std::uint64_t myBlockBase = 0;
    const char* myBlockResume = nullptr;
    const char* myStart;
    const char* myCur;
    const char* myEnd;
    std::uint64_t myBase = 0;
    bool myIsReplaying = false;
    std::string myReplay;
    bool myIsRecording = false;
    std::string myRecord;
    const char* myRecordFrom = nullptr;
    std::uint64_t myRecordBase = 0;
    bool myIsMapped = false;
    const char* myReleased = nullptr; //!< mapped pages before it are given back
  };

  // Bytes of STEP text per instance in files of real parts (points,
  // directions and topology written one instance a line, about 100 bytes).
  constexpr std::streamoff THE_BYTES_PER_INSTANCE = 96;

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

    //! The next token into theToken (its text's room is reused).
    void Next(Token& theToken)
    {
      if (!myPushed.empty())
      {
        theToken = std::move(myPushed.back());
        myPushed.pop_back();
        return;
      }
      scan(theToken);
    }
    Token Next()
    {
      Token aToken;
      Next(aToken);
      return aToken;
    }
    //! Takes the next token when it is the one-byte token theByte (no
    //! token is made for it); false, taking nothing, otherwise.
    bool Take(const char theByte)
    {
      if (!myPushed.empty())
        return false;
      skipBlanks();
      if (mySource.Peek() != static_cast<unsigned char>(theByte))
        return false;
      mySource.Get();
      return true;
    }
    //! The offset of the next token, blanks and comments passed over.
    std::uint64_t NextOffset()
    {
      if (!myPushed.empty())
        return myPushed.back().Offset;
      skipBlanks();
      return mySource.Offset();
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

    static bool isBlank(const char theByte)
    {
      return theByte == ' ' || theByte == '\n' || theByte == '\r' || theByte == '\t' || theByte == '\f';
    }

    // Most tokens follow the one before without a blank: told inline.
    void skipBlanks()
    {
      const char* aCur = mySource.Cur();
      if (aCur != mySource.End() && static_cast<unsigned char>(*aCur) > ' ' && *aCur != '/')
        return;
      skipBlanksAndComments();
    }

    void skipBlanksAndComments()
    {
      for (;;)
      {
        if (!mySource.Ensure())
          return;
        const char* aCur = mySource.Cur();
        const char* anEnd = mySource.End();
        while (aCur != anEnd && isBlank(*aCur))
          ++aCur;
        mySource.Skip(aCur);
        if (aCur == anEnd)
          continue;
        if (*aCur != '/')
          return;
        const std::uint64_t anOffset = mySource.Offset();
        mySource.Get();
        if (mySource.Get() != '*')
          fatal("unexpected '/'", anOffset);
        skipComment(anOffset);
      }
    }

    //! Skips a comment's text up to its "*/", the "/*" already taken.
    //! The bytes at hand are searched for a '*' at a time; a "*/" may
    //! straddle two reads.
    void skipComment(const std::uint64_t theOffset)
    {
      bool isAfterStar = false;
      for (;;)
      {
        if (!mySource.Ensure())
          fatal("comment not closed before the end of the file", theOffset);
        const char* aCur = mySource.Cur();
        const char* const anEnd = mySource.End();
        if (isAfterStar && *aCur == '/')
        {
          mySource.Skip(aCur + 1);
          return;
        }
        for (;;)
        {
          const void* aStar = std::memchr(aCur, '*', static_cast<size_t>(anEnd - aCur));
          if (aStar == nullptr)
            break;
          aCur = static_cast<const char*>(aStar) + 1;
          if (aCur != anEnd && *aCur == '/')
          {
            mySource.Skip(aCur + 1);
            return;
          }
        }
        isAfterStar = anEnd[-1] == '*';
        mySource.Skip(anEnd);
      }
    }

    void scan(Token& theToken)
    {
      skipBlanks();
      theToken.Text.clear();
      theToken.Offset = mySource.Offset();
      const int aByte = mySource.Peek();
      switch (aByte)
      {
        case -1: theToken.Kind = Token_End; return;
        case ';': mySource.Get(); theToken.Kind = Token_Semicolon; return;
        case '(': mySource.Get(); theToken.Kind = Token_Open; return;
        case ')': mySource.Get(); theToken.Kind = Token_Close; return;
        case ',': mySource.Get(); theToken.Kind = Token_Comma; return;
        case '=': mySource.Get(); theToken.Kind = Token_Equals; return;
        case '$': mySource.Get(); theToken.Kind = Token_Dollar; return;
        case '*': mySource.Get(); theToken.Kind = Token_Star; return;
        case '#': scanReference(theToken); return;
        case '\'': scanString(theToken); return;
        case '"': scanBinary(theToken); return;
        case '.': scanEnum(theToken); return;
        default: break;
      }
      if (isDigit(aByte) || aByte == '+' || aByte == '-')
      {
        scanNumber(theToken);
        return;
      }
      if (isKeywordStart(aByte))
      {
        theToken.Kind = Token_Keyword;
        scanName(theToken.Text, false);
        return;
      }
      fatal("byte " + std::to_string(aByte) + " is no part of a STEP file", theToken.Offset);
    }

    // Letters, digits, '_', '!' and (in keywords) '-', in upper case.
    void scanName(std::string& theText, const bool theIsEnum)
    {
      while (mySource.Ensure())
      {
        const char* aBegin = mySource.Cur();
        const char* anEnd = mySource.End();
        const char* aCur = aBegin;
        while (aCur != anEnd && isKeywordByte(static_cast<unsigned char>(*aCur)) && !(theIsEnum && *aCur == '-'))
          ++aCur;
        const size_t aFirst = theText.size();
        theText.append(aBegin, static_cast<size_t>(aCur - aBegin));
        for (size_t anIndex = aFirst; anIndex < theText.size(); ++anIndex)
          theText[anIndex] = upper(static_cast<unsigned char>(theText[anIndex]));
        mySource.Skip(aCur);
        if (aCur != anEnd)
          return;
      }
    }

    void scanReference(Token& theToken)
    {
      mySource.Get();
      theToken.Kind = Token_Reference;
      if (!isDigit(mySource.Peek()))
        instanceFault("'#' without an id", theToken.Offset);
      std::uint64_t anId = 0;
      while (mySource.Ensure())
      {
        const char* aCur = mySource.Cur();
        const char* anEnd = mySource.End();
        for (; aCur != anEnd && isDigit(static_cast<unsigned char>(*aCur)); ++aCur)
        {
          const int aDigit = *aCur - '0';
          if (anId > (THE_MAX_ID - static_cast<std::uint64_t>(aDigit)) / 10)
          {
            mySource.Skip(aCur);
            instanceFault("id too large", theToken.Offset);
          }
          anId = anId * 10 + static_cast<std::uint64_t>(aDigit);
        }
        mySource.Skip(aCur);
        if (aCur != anEnd)
          break;
      }
      theToken.Id = anId;
    }

    // The bytes of a number: sign, digits, fraction, exponent. Kept apart
    // from the number's value so a fault can quote them.
    bool collectNumber(std::string& theText, bool& theIsNegativeExponent, const std::uint64_t theOffset)
    {
      const int aSign = mySource.Peek();
      if (aSign == '+' || aSign == '-')
      {
        mySource.Get();
        if (aSign == '-')
          theText.push_back('-');
      }
      if (!isDigit(mySource.Peek()))
        instanceFault("sign without a number", theOffset);
      bool isReal = false;
      appendDigits(theText);
      if (mySource.Peek() == '.')
      {
        isReal = true;
        theText.push_back(static_cast<char>(mySource.Get()));
        appendDigits(theText);
      }
      if (mySource.Peek() == 'E' || mySource.Peek() == 'e')
      {
        isReal = true;
        theText.push_back(static_cast<char>(mySource.Get()));
        if (mySource.Peek() == '+' || mySource.Peek() == '-')
        {
          theIsNegativeExponent = mySource.Peek() == '-';
          theText.push_back(static_cast<char>(mySource.Get()));
        }
        if (!isDigit(mySource.Peek()))
          instanceFault("exponent without digits", theOffset);
        appendDigits(theText);
      }
      return isReal;
    }

    void appendDigits(std::string& theText)
    {
      while (mySource.Ensure())
      {
        const char* aBegin = mySource.Cur();
        const char* anEnd = mySource.End();
        const char* aCur = aBegin;
        while (aCur != anEnd && isDigit(static_cast<unsigned char>(*aCur)))
          ++aCur;
        theText.append(aBegin, static_cast<size_t>(aCur - aBegin));
        mySource.Skip(aCur);
        if (aCur != anEnd)
          return;
      }
    }

    // The extent of a well-formed number starting at theBegin, when it ends
    // before theEnd; null otherwise (the slow path then reads it, or says
    // what is wrong with it).
    static const char* numberEnd(const char* theBegin, const char* theEnd, bool& theIsReal, bool& theIsNegativeExponent)
    {
      const char* aCur = theBegin;
      if (aCur != theEnd && (*aCur == '+' || *aCur == '-'))
        ++aCur;
      const char* aDigits = aCur;
      while (aCur != theEnd && isDigit(static_cast<unsigned char>(*aCur)))
        ++aCur;
      if (aCur == aDigits || aCur == theEnd)
        return nullptr;
      if (*aCur == '.')
      {
        theIsReal = true;
        for (++aCur; aCur != theEnd && isDigit(static_cast<unsigned char>(*aCur));)
          ++aCur;
        if (aCur == theEnd)
          return nullptr;
      }
      if (*aCur == 'E' || *aCur == 'e')
      {
        theIsReal = true;
        ++aCur;
        if (aCur != theEnd && (*aCur == '+' || *aCur == '-'))
          theIsNegativeExponent = *aCur++ == '-';
        const char* anExponent = aCur;
        while (aCur != theEnd && isDigit(static_cast<unsigned char>(*aCur)))
          ++aCur;
        if (aCur == anExponent || aCur == theEnd)
          return nullptr;
      }
      return aCur;
    }

    void scanNumber(Token& theToken)
    {
      std::string& aText = theToken.Text;
      bool isNegativeExponent = false;
      bool isReal = false;
      const char* aBegin = nullptr;
      const char* anEnd = nullptr;
      if (mySource.Ensure())
      {
        aBegin = mySource.Cur();
        anEnd = numberEnd(aBegin, mySource.End(), isReal, isNegativeExponent);
      }
      if (anEnd != nullptr)
      {
        // In place: from_chars takes no '+'.
        mySource.Skip(anEnd);
        if (*aBegin == '+')
          ++aBegin;
      }
      else
      {
        isReal = false;
        isNegativeExponent = false;
        isReal = collectNumber(aText, isNegativeExponent, theToken.Offset);
        aBegin = aText.data();
        anEnd = aText.data() + aText.size();
      }
      if (isReal)
      {
        theToken.Kind = Token_Real;
        if (exactReal(aBegin, anEnd, theToken.Real))
          return;
        const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, theToken.Real);
        if (aResult.ec == std::errc::result_out_of_range && isNegativeExponent)
          theToken.Real = *aBegin == '-' ? -0.0 : 0.0; // below the smallest double: zero
        else if (aResult.ec != std::errc() || aResult.ptr != anEnd)
          instanceFault("real " + std::string(aBegin, anEnd) + " is not a finite number", theToken.Offset);
        return;
      }
      theToken.Kind = Token_Integer;
      const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, theToken.Integer);
      if (aResult.ec != std::errc() || aResult.ptr != anEnd || theToken.Integer > std::numeric_limits<int>::max()
          || theToken.Integer < std::numeric_limits<int>::min())
        instanceFault("integer " + std::string(aBegin, anEnd) + " overflows", theToken.Offset);
    }

    // The value of the well-formed real theBegin..theEnd when its digits
    // make an integer of at most 53 bits and its power of ten is within
    // 10^22 either way: both are then doubles, and the one product or
    // quotient is the correctly rounded value. False for the others, which
    // go through from_chars.
    static bool exactReal(const char* theBegin, const char* theEnd, double& theValue)
    {
      static constexpr double THE_POWERS[] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
      const char* aCur = theBegin;
      const bool isNegative = *aCur == '-';
      if (isNegative)
        ++aCur;
      std::uint64_t aDigits = 0;
      int aNbDigits = 0;
      int aScale = 0;
      for (; aCur != theEnd && isDigit(static_cast<unsigned char>(*aCur)); ++aCur)
      {
        aNbDigits += aDigits != 0 || *aCur != '0' ? 1 : 0;
        aDigits = aDigits * 10 + static_cast<std::uint64_t>(*aCur - '0');
        if (aNbDigits > 18)
          return false;
      }
      if (aCur != theEnd && *aCur == '.')
      {
        for (++aCur; aCur != theEnd && isDigit(static_cast<unsigned char>(*aCur)); ++aCur)
        {
          aNbDigits += aDigits != 0 || *aCur != '0' ? 1 : 0;
          aDigits = aDigits * 10 + static_cast<std::uint64_t>(*aCur - '0');
          --aScale;
          if (aNbDigits > 18)
            return false;
        }
      }
      if (aCur != theEnd)
      {
        // The exponent: 'E', a sign, digits (numberEnd made sure of them).
        ++aCur;
        const bool isNegativeExponent = *aCur == '-';
        if (*aCur == '-' || *aCur == '+')
          ++aCur;
        int anExponent = 0;
        for (; aCur != theEnd; ++aCur)
        {
          anExponent = anExponent * 10 + (*aCur - '0');
          if (anExponent > 1000)
            return false;
        }
        aScale += isNegativeExponent ? -anExponent : anExponent;
      }
      if (aDigits > (std::uint64_t(1) << 53) || aScale < -22 || aScale > 22)
        return false;
      const double aValue = static_cast<double>(aDigits);
      theValue = aScale < 0 ? aValue / THE_POWERS[-aScale] : aValue * THE_POWERS[aScale];
      if (isNegative)
        theValue = -theValue;
      return true;
    }

    void scanEnum(Token& theToken)
    {
      mySource.Get();
      theToken.Kind = Token_Enum;
      scanName(theToken.Text, true);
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
      std::string& aRaw = myRaw;
      aRaw.clear();
      bool hasEscape = false;
      for (;;)
      {
        // Plain bytes in place, up to a quote, a line break or the block's end.
        if (mySource.Ensure())
        {
          const char* aBegin = mySource.Cur();
          const char* anEnd = mySource.End();
          const char* aCur = aBegin;
          while (aCur != anEnd && *aCur != '\'' && *aCur != '\n' && *aCur != '\r')
          {
            hasEscape = hasEscape || *aCur == '\\';
            ++aCur;
          }
          aRaw.append(aBegin, static_cast<size_t>(aCur - aBegin));
          mySource.Skip(aCur);
        }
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
        // A byte after the end of a block comes this way too.
        hasEscape = hasEscape || aByte == '\\';
        aRaw.push_back(static_cast<char>(aByte));
      }
      if (!hasEscape)
      {
        theToken.Text.swap(aRaw);
        return;
      }
      std::string anError;
      if (!StepData_TextCodec::Decode(aRaw, theToken.Text, anError))
        instanceFault(anError, theToken.Offset);
    }

  private:
    // Ids above it are refused: the id table keeps a flag beside each id.
    static constexpr std::uint64_t THE_MAX_ID = (std::uint64_t(1) << 62) - 1;
    Source& mySource;
    std::vector<Token> myPushed;
    std::string myRaw;
  };

  // Room for large tables straight from the system, on huge pages: a table
  // of a large file is tens of megabytes written all over at once, and goes
  // back to the system whole. Small ones, and all under the address
  // sanitizer (whose leak checker does not look into such room), come from
  // the heap.
  template <class T>
  struct PageAllocator
  {
    using value_type = T;
    static constexpr size_t THE_LARGE = size_t(2) << 20;

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) {}

    static bool isLarge(const size_t theCount) { return theCount * sizeof(T) >= THE_LARGE && StepData_Blocks::IsUsed(); }

    T* allocate(const size_t theCount)
    {
      if (!isLarge(theCount))
        return std::allocator<T>().allocate(theCount);
      void* aRoom = mmap(nullptr, theCount * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (aRoom == MAP_FAILED)
        throw std::bad_alloc();
      madvise(aRoom, theCount * sizeof(T), MADV_HUGEPAGE);
      return static_cast<T*>(aRoom);
    }
    void deallocate(T* theRoom, const size_t theCount)
    {
      if (isLarge(theCount))
        munmap(theRoom, theCount * sizeof(T));
      else
        std::allocator<T>().deallocate(theRoom, theCount);
    }
    template <class U>
    bool operator==(const PageAllocator<U>&) const { return true; }
    template <class U>
    bool operator!=(const PageAllocator<U>&) const { return false; }
  };

  // The entities of the file by id. Open addressing over runs of 16
  // consecutive ids, so ids written in order (as files are) land in
  // neighbouring entries; a run that finds its place taken goes on to the
  // next run's. Each entry holds a reference to its entity, made
  // at the first mention of its id (a reference may come before the
  // instance); a flag tells the ids whose instance was read.
  class IdTable
  {
  public:
    struct Entry
    {
      std::uint64_t Key = 0; // 0: free; else (id + 1) * 2, plus 1 once defined
      StepData_Entity* Entity = nullptr;

      bool IsDefined() const { return (Key & 1) != 0; }
      std::uint64_t Id() const { return (Key >> 1) - 1; }
    };

    //! A table with room for theExpected ids before it grows.
    //! New entities are cut from theBlocks.
    IdTable(const size_t theExpected, StepData_Blocks& theBlocks) : myEntries(sizeFor(theExpected)), myBlocks(theBlocks) {}
    ~IdTable()
    {
      for (const Entry& anEntry : myEntries)
        if (anEntry.Entity != nullptr && anEntry.Entity->DecrementRefCounter() == 0)
          anEntry.Entity->Delete();
    }
    IdTable(const IdTable&) = delete;
    IdTable& operator=(const IdTable&) = delete;

    //! Empties the table, dropping its references to entities whose
    //! instance never came; those of the defined ones are left to the caller.
    void ReleaseUndefined()
    {
      for (const Entry& anEntry : myEntries)
        if (!anEntry.IsDefined() && anEntry.Entity != nullptr && anEntry.Entity->DecrementRefCounter() == 0)
          anEntry.Entity->Delete();
      EntryList().swap(myEntries);
      mySize = 0;
    }

    //! Room for theExpected ids before the table grows.
    void Reserve(const size_t theExpected)
    {
      const size_t aSize = sizeFor(theExpected);
      if (aSize > myEntries.size())
        rehash(aSize);
    }

    //! Empties the table, leaving its references to the caller.
    void Forget()
    {
      EntryList().swap(myEntries);
      mySize = 0;
    }

    size_t Size() const { return mySize; }

    //! The entry of theId (at most the lexer's bound), made when absent. It
    //! stays valid until the next call.
    Entry& Find(const std::uint64_t theId)
    {
      Entry& anEntry = Slot(theId);
      if (anEntry.Entity == nullptr)
      {
        anEntry.Entity = StepData_Entity::New(myBlocks);
        anEntry.Entity->IncrementRefCounter();
      }
      return anEntry;
    }

    //! The entry of theId, made without an entity when absent (the caller
    //! puts one there). It stays valid until the next call.
    Entry& Slot(const std::uint64_t theId)
    {
      const std::uint64_t aKey = (theId + 1) << 1;
      size_t aPos = position(theId);
      for (;;)
      {
        Entry& anEntry = myEntries[aPos];
        if ((anEntry.Key & ~std::uint64_t(1)) == aKey)
          return anEntry;
        if (anEntry.Key == 0)
          break;
        aPos = next(aPos);
      }
      // Grown at 70 % full: one more entity than before, at most.
      if ((mySize + 1) * 10 > myEntries.size() * 7)
      {
        grow();
        return Slot(theId);
      }
      Entry& anEntry = myEntries[aPos];
      anEntry.Key = aKey;
      ++mySize;
      return anEntry;
    }

    using EntryList = std::vector<Entry, PageAllocator<Entry>>;
    const EntryList& Entries() const { return myEntries; }

  private:
    //! The power of two that holds theExpected entries below the growth mark.
    static size_t sizeFor(const size_t theExpected)
    {
      size_t aSize = THE_FIRST_SIZE;
      while (aSize < THE_MAX_FIRST_SIZE && theExpected * 10 >= aSize * 7)
        aSize *= 2;
      return aSize;
    }

    // The next entry to try after a taken one: in the next run, one further
    // on. Runs fill whole, so a step of one would walk through every entry
    // of the runs that came first; an odd step still reaches every entry.
    size_t next(const size_t thePos) const { return (thePos + 17) & (myEntries.size() - 1); }

    size_t position(const std::uint64_t theId) const
    {
      std::uint64_t aRun = theId >> 4;
      aRun ^= aRun >> 33;
      aRun *= 0xff51afd7ed558ccdULL;
      aRun ^= aRun >> 33;
      return static_cast<size_t>((aRun << 4) | (theId & 15)) & (myEntries.size() - 1);
    }

    void grow() { rehash(myEntries.size() * 2); }

    void rehash(const size_t theSize)
    {
      EntryList anOld(theSize);
      anOld.swap(myEntries);
      for (const Entry& anEntry : anOld)
      {
        if (anEntry.Key == 0)
          continue;
        size_t aPos = position(anEntry.Id());
        while (myEntries[aPos].Key != 0)
          aPos = next(aPos);
        myEntries[aPos] = anEntry;
      }
    }

  private:
    static constexpr size_t THE_FIRST_SIZE = 1024; // a power of two, 16 at least
    // The most a table is made with from an estimate (2^26 entries, 1 GiB):
    // past it, it grows from what the file really holds.
    static constexpr size_t THE_MAX_FIRST_SIZE = size_t(1) << 26;
    EntryList myEntries;
    StepData_Blocks& myBlocks;
    size_t mySize = 0;
  };

  class Parser
  {
  public:
    //! theExpected: the instances the file is thought to hold, to size the
    //! id table and the list of instances once (0 when unknown).
    Parser(Source& theSource, const quorvane::handle<StepData_StepModel>& theModel,
           const quorvane::handle<Interface_Check>& theCheck, const size_t theExpected)
    : mySource(theSource), myLexer(theSource), myModel(theModel), myCheck(theCheck), myIds(theExpected, myBlocks)
    {
      myOrder.reserve(theExpected);
    }
    // A piece read clean holds its entities itself (see endPiece) until
    // the join takes them. Those of a piece not joined are emptied first:
    // their references to each other may go round in circles.
    ~Parser()
    {
      for (StepData_Entity* anEntity : myOrder)
        anEntity->SetParts({});
      for (StepData_Entity* anEntity : myOwned)
        if (anEntity->DecrementRefCounter() == 0)
          anEntity->Delete();
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    //! Cuts the DATA section into theNbPieces pieces read apart (see
    //! readPieces); 0: a piece per thread of the kernel's pool. Only for a
    //! source in memory, whose id table is sized for theExpected instances
    //! only when the section is read in one go (the pieces have tables of
    //! their own, gone before the join fills this one).
    void SetPieces(const Standard_Integer theNbPieces, const size_t theExpected)
    {
      myNbPieces = theNbPieces;
      myNbExpected = theExpected;
    }
    //! Pieces read apart and joined.
    Standard_Integer NbJoined() const { return myNbJoined; }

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
        joinReferences();
        fillModel();
        return 1;
      }
      joinReferences();
      resolve();
      fillModel();
      return 0;
    }

  private:
    [[noreturn]] static void fatal(const std::string& theMessage, const std::uint64_t theOffset)
    {
      throw Fault{ theMessage, true, theOffset };
    }

    void addFail(const std::string& theMessage) { myCheck->AddFail(theMessage.c_str()); }
    void addWarning(const std::string& theMessage) { myCheck->AddWarning(theMessage.c_str()); }

    void expect(const TokenKind theKind, const char* theWhat, const bool theIsFatal)
    {
      const char aByte = theKind == Token_Open ? '(' : theKind == Token_Close ? ')' : theKind == Token_Semicolon ? ';'
                       : theKind == Token_Equals ? '=' : '\0';
      if (aByte != '\0' && myLexer.Take(aByte))
        return;
      Token& aToken = myExpected;
      myLexer.Next(aToken);
      if (aToken.Kind == theKind)
        return;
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
          readFields(aRecord.Fields);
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

    static quorvane::handle<TCollection_HAsciiString> textOf(const StepData_Fields& theFields, const size_t theIndex)
    {
      if (theIndex < theFields.size() && theFields[theIndex].Kind() == StepData_ParamKind_Text)
        return new TCollection_HAsciiString(theFields[theIndex].Text());
      return new TCollection_HAsciiString();
    }
    static quorvane::handle<Interface_HArray1OfHAsciiString> textsOf(const StepData_Fields& theFields, const size_t theIndex)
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
      const StepData_Fields& aFields = theRecord.Fields;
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
        StepData_Fields anIgnored;
        try
        {
          readFields(anIgnored);
        }
        catch (const Fault& aFault)
        {
          fatal("DATA parameters: " + aFault.Message, aFault.Offset);
        }
        aToken = myLexer.Next();
      }
      if (aToken.Kind != Token_Semicolon)
        fatal("';' after DATA expected", aToken.Offset);
      if (mySource.IsInMemory() && !readPieces())
      {
        myIds.Reserve(myNbExpected);
        myOrder.reserve(myNbExpected);
      }
      for (;;)
      {
        try
        {
          myLexer.Next(aToken);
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
        mySource.ReleaseBehind();
      }
    }

    void readInstance(const Token& theId)
    {
      // Only line breaks in this instance's strings may be read again.
      mySource.StopRecording();
      std::vector<StepData_Entity::Part> aParts;
      StepData_Fields aFields;
      Token& aToken = myInstanceToken;
      myHasForward = false;
      try
      {
        expect(Token_Equals, "'=' after the id", false);
        myLexer.Next(aToken);
        if (aToken.Kind == Token_Keyword)
        {
          myType.assign(aToken.Text);
          expect(Token_Open, "'('", false);
          readFields(aFields);
        }
        else if (aToken.Kind == Token_Open)
        {
          for (;;)
          {
            myLexer.Next(aToken);
            if (aToken.Kind == Token_Close)
              break;
            if (aToken.Kind != Token_Keyword)
              throw Fault{ "a type name expected in a complex instance", false, aToken.Offset };
            aParts.push_back(StepData_Entity::Part{ aToken.Text.c_str(), {} });
            expect(Token_Open, "'('", false);
            readFields(aParts.back().Fields);
          }
          if (aParts.empty())
            throw Fault{ "complex instance without parts", false, aToken.Offset };
        }
        else
        {
          throw Fault{ "a type name expected", false, aToken.Offset };
        }
        if (!myLexer.Take(';'))
          myLexer.Next(aToken);
        else
          aToken.Kind = Token_Semicolon;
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
        if (aFault.IsFatal || myIsPiece)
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

      IdTable::Entry& anEntry = myIds.Find(theId.Id);
      if (anEntry.IsDefined())
      {
        if (myIsPiece)
          throw Fault{ "defined twice", false, theId.Offset };
        addFail("#" + std::to_string(theId.Id) + ": defined twice; the second instance is skipped");
        return;
      }
      anEntry.Key |= 1;
      if (myIsPiece)
      {
        if (myHasForward)
          myForward.push_back(myOrder.size());
        myOrderIds.push_back(theId.Id);
      }
      if (aParts.empty())
        anEntry.Entity->SetSimple(TCollection_AsciiString(myType.data(), static_cast<Standard_Integer>(myType.size())),
                                  std::move(aFields));
      else
        anEntry.Entity->SetParts(std::move(aParts));
      myOrder.push_back(anEntry.Entity);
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

    // Reads parameters after '(' up to the matching ')' into theFields,
    // cut from the blocks at their size.
    void readFields(StepData_Fields& theFields)
    {
      myStack.clear();
      readParameters(1);
      theFields.MoveFrom(myStack.data(), myStack.size(), myBlocks);
      myStack.clear();
    }

    // Reads parameters after '(' up to the matching ')' onto the stack. The
    // fields of all open lists share the stack, so a list allocates once,
    // at its size, when it closes.
    void readParameters(const int theDepth)
    {
      Token& aToken = myTokens[static_cast<size_t>(theDepth)];
      if (myLexer.Take(')'))
        return;
      myLexer.Next(aToken);
      for (;;)
      {
        StepData_Field aField;
        readParameter(aToken, aField, theDepth);
        myStack.push_back(std::move(aField));
        if (myLexer.Take(','))
        {
          myLexer.Next(aToken);
          continue;
        }
        if (myLexer.Take(')'))
          return;
        myLexer.Next(aToken);
        if (aToken.Kind == Token_Close)
          return;
        if (aToken.Kind == Token_End)
          fatal("the file ends inside a parameter list", aToken.Offset);
        if (aToken.Kind != Token_Comma)
          throw Fault{ "',' or ')' expected", false, aToken.Offset };
        myLexer.Next(aToken);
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
        case Token_String: theField.SetText(StepData_ParamKind_Text, theToken.Text.data(), theToken.Text.size(), myBlocks); return;
        case Token_Enum: theField.SetText(StepData_ParamKind_Enum, theToken.Text.data(), theToken.Text.size(), myBlocks); return;
        case Token_Binary: theField.SetText(StepData_ParamKind_Binary, theToken.Text.data(), theToken.Text.size(), myBlocks); return;
        case Token_Reference:
        {
          const IdTable::Entry& anEntry = myIds.Find(theToken.Id);
          myHasForward = myHasForward || !anEntry.IsDefined();
          theField.SetEntity(anEntry.Entity);
          return;
        }
        case Token_Open:
        {
          if (theDepth >= StepData_StepReader::THE_MAX_DEPTH)
            throw Fault{ "lists nested deeper than " + std::to_string(StepData_StepReader::THE_MAX_DEPTH), false, theToken.Offset };
          const size_t aBase = myStack.size();
          readParameters(theDepth + 1);
          theField.MoveList(myStack.data() + aBase, static_cast<Standard_Integer>(myStack.size() - aBase), myBlocks);
          myStack.resize(aBase);
          return;
        }
        case Token_Keyword:
        {
          if (theDepth >= StepData_StepReader::THE_MAX_DEPTH)
            throw Fault{ "typed values nested deeper than " + std::to_string(StepData_StepReader::THE_MAX_DEPTH), false, theToken.Offset };
          const std::string aType = theToken.Text;
          expect(Token_Open, "'(' after a type name", false);
          Token& aValueToken = myTokens[static_cast<size_t>(theDepth + 1)];
          myLexer.Next(aValueToken);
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

    // The instances read, in file order, into the model (its index sized
    // once, for all of them). The id table goes first: the model's index and
    // the table are never held together.
    void fillModel()
    {
      // The table's references to the instances read pass to the list.
      myIds.ReleaseUndefined();
      myModel->Reservate(static_cast<Standard_Integer>(myOrder.size()));
      for (StepData_Entity* anEntity : myOrder)
      {
        myModel->AddEntity(anEntity);
        anEntity->DecrementRefCounter();
      }
      myOrder.clear();
      myOrder.shrink_to_fit();
    }

    // References to instances that never came: a fail on the referrer, and
    // a null entity in its field. Read instances have one part at least, so
    // an entity without parts is one that never came.
    void resolve()
    {
      if (myIds.Size() == myOrder.size())
        return;
      std::unordered_map<const StepData_Entity*, std::uint64_t> anIds;
      for (const IdTable::Entry& anEntry : myIds.Entries())
        if (anEntry.Entity != nullptr)
          anIds.emplace(anEntry.Entity, anEntry.Id());
      for (StepData_Entity* aReferrer : myOrder)
        for (Standard_Integer aPart = 1; aPart <= aReferrer->NbParts(); ++aPart)
          for (StepData_Field& aField : aReferrer->ChangePart(aPart).Fields)
            clearUnresolved(aField, anIds[aReferrer], anIds);
    }

    // Lists are at most THE_MAX_DEPTH deep, so the walk is bounded.
    void clearUnresolved(StepData_Field& theField, const std::uint64_t theReferrer,
                         const std::unordered_map<const StepData_Entity*, std::uint64_t>& theIds)
    {
      if (theField.Kind() == StepData_ParamKind_Reference)
      {
        const quorvane::handle<Standard_Transient> aTarget = theField.Entity();
        const StepData_Entity* anEntity = static_cast<const StepData_Entity*>(aTarget.get());
        if (anEntity == nullptr || anEntity->NbParts() > 0)
          return;
        addFail("#" + std::to_string(theReferrer) + ": #" + std::to_string(theIds.at(anEntity)) + " is no instance of the file");
        theField.SetEntity(nullptr);
        return;
      }
      for (Standard_Integer anItem = 1; anItem <= theField.NbItems(); ++anItem)
        clearUnresolved(theField.ChangeItem(anItem), theReferrer, theIds);
    }

    // A piece of the DATA section, read on a thread of its own from a
    // proven or a guessed instance start: its instances in file order, or
    // nothing when it met anything but well-formed instances of new ids.
    struct Piece
    {
      std::uint64_t Start = 0;
      std::uint64_t End = 0; //!< the next piece's start, or the end of the text
      std::unique_ptr<Source> Text;
      std::unique_ptr<Parser> Reader;
    };

    // What joining a piece leaves to do once every instance is known: its
    // references to entities that stand in for ids defined elsewhere (or
    // for a second definition, skipped), found in Referrers, go to the
    // entities of those ids.
    struct Redirect
    {
      std::unordered_map<const StepData_Entity*, std::uint64_t> Ids;
      std::vector<StepData_Entity*> Referrers;
      std::vector<StepData_Entity*> Owned; //!< a reference to each entity of Ids

      Redirect() = default;
      Redirect(Redirect&&) = default;
      Redirect& operator=(Redirect&&) = default;
      ~Redirect()
      {
        for (StepData_Entity* anEntity : Owned)
          if (anEntity->DecrementRefCounter() == 0)
            anEntity->Delete();
      }
    };

    // Reads this piece's instances up to the first token at theEnd or after
    // it, or up to the section's ENDSEC. Any fault, a second definition or
    // a token that is no instance stops it as not clean: the sequential
    // read then says what is wrong, as it would have without pieces.
    void readPiece(const std::uint64_t theEnd)
    {
      myIsPiece = true;
      Token aToken;
      try
      {
        for (;;)
        {
          const std::uint64_t anOffset = myLexer.NextOffset();
          if (anOffset >= theEnd)
          {
            endPiece(anOffset);
            return;
          }
          myLexer.Next(aToken);
          if (aToken.Kind == Token_Keyword && aToken.Text == "ENDSEC")
          {
            endPiece(anOffset);
            return;
          }
          if (aToken.Kind != Token_Reference)
            return;
          readInstance(aToken);
          mySource.ReleaseBehind();
        }
      }
      catch (const Fault&)
      {
      }
    }

    // A piece read clean up to theStop. Of the instances that named ids not
    // defined before them, only those naming an id the piece never defined
    // are kept for the join to look at again.
    void endPiece(const std::uint64_t theStop)
    {
      myPieceStop = theStop;
      myIsCleanPiece = true;
      // The table's references pass to the lists of entities: its room goes
      // here, on the piece's thread, before the join fills the file's table.
      myOwned.reserve(myIds.Size());
      myOwned.insert(myOwned.end(), myOrder.begin(), myOrder.end());
      for (const IdTable::Entry& anEntry : myIds.Entries())
        if (anEntry.Entity != nullptr && !anEntry.IsDefined())
        {
          myUndefined.emplace_back(anEntry.Entity, anEntry.Id());
          myOwned.push_back(anEntry.Entity);
        }
      myIds.Forget();
      size_t aKept = 0;
      for (const size_t anIndex : myForward)
      {
        const StepData_Entity* anEntity = myOrder[anIndex];
        bool isNaming = false;
        for (Standard_Integer aPart = 1; aPart <= anEntity->NbParts() && !isNaming; ++aPart)
          for (const StepData_Field& aField : anEntity->PartValue(aPart).Fields)
            isNaming = isNaming || namesUndefined(aField);
        if (isNaming)
          myForward[aKept++] = anIndex;
      }
      myForward.resize(aKept);
    }

    // Whether theField refers to an entity no instance made (yet). Lists
    // are at most THE_MAX_DEPTH deep, so the walk is bounded.
    static bool namesUndefined(const StepData_Field& theField)
    {
      if (theField.Kind() == StepData_ParamKind_Reference)
      {
        const quorvane::handle<Standard_Transient> aTarget = theField.Entity();
        return aTarget.IsNull() || static_cast<const StepData_Entity*>(aTarget.get())->NbParts() == 0;
      }
      for (Standard_Integer anItem = 1; anItem <= theField.NbItems(); ++anItem)
        if (namesUndefined(theField.Item(anItem)))
          return true;
      return false;
    }

    //! Where a piece may start at theFrom or after it: the '#' of an
    //! instance ("#12 =") right after the ';' that ends the one before.
    //! The guess may be inside a string or a comment: the piece before
    //! proves it or not by ending there. The end of the text when there is
    //! none.
    static std::uint64_t pieceStart(const char* theText, const std::uint64_t theBase, const std::uint64_t theEnd,
                                    const std::uint64_t theFrom)
    {
      if (theFrom >= theEnd)
        return theEnd;
      const char* const anEnd = theText + (theEnd - theBase);
      const char* aCur = theText + (theFrom - theBase);
      for (;;)
      {
        const char* aSemicolon = static_cast<const char*>(std::memchr(aCur, ';', static_cast<size_t>(anEnd - aCur)));
        if (aSemicolon == nullptr)
          return theEnd;
        aCur = aSemicolon + 1;
        const char* aHash = aCur;
        while (aHash != anEnd && (*aHash == ' ' || *aHash == '\n' || *aHash == '\r' || *aHash == '\t'))
          ++aHash;
        if (aHash == anEnd || *aHash != '#')
          continue;
        const char* anAfter = aHash + 1;
        while (anAfter != anEnd && isDigit(static_cast<unsigned char>(*anAfter)))
          ++anAfter;
        if (anAfter == aHash + 1)
          continue;
        while (anAfter != anEnd && (*anAfter == ' ' || *anAfter == '\t'))
          ++anAfter;
        if (anAfter != anEnd && *anAfter == '=')
          return theBase + static_cast<std::uint64_t>(aHash - theText);
      }
    }

    //! Pieces of the DATA section for a text of theBytes after its start.
    size_t nbPieces(const std::uint64_t theBytes) const
    {
      if (myNbPieces > 0)
        return static_cast<size_t>(myNbPieces);
      // Inside a job of the pool the pieces would run one after the other.
      if (OSD_ThreadPool::IsInsideJob())
        return 1;
      const size_t aThreads = static_cast<size_t>(std::max(1, OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch()));
      return std::min<size_t>(aThreads, static_cast<size_t>(theBytes / THE_MIN_PIECE_BYTES));
    }

    // The instances of the DATA section, just opened, read in pieces on
    // the kernel's thread pool, then joined in file order while each piece
    // starts where the one before it ended: that piece's start is then an
    // instance start of the sequential read, which would have read the same
    // instances. The sequential read goes on after the last piece joined.
    bool readPieces()
    {
      const std::uint64_t aStart = mySource.Offset();
      const std::uint64_t anEnd = mySource.Base() + mySource.Size();
      const size_t aNbPieces = nbPieces(anEnd - aStart);
      if (aNbPieces < 2)
        return false;
      std::vector<Piece> aPieces(1);
      aPieces[0].Start = aStart;
      for (size_t anIndex = 1; anIndex < aNbPieces; ++anIndex)
      {
        const std::uint64_t aGuess = aStart + (anEnd - aStart) * anIndex / aNbPieces;
        const std::uint64_t aCut = pieceStart(mySource.Text(), mySource.Base(), anEnd, std::max(aGuess, aPieces.back().Start + 1));
        if (aCut >= anEnd)
          break;
        aPieces.back().End = aCut;
        aPieces.emplace_back();
        aPieces.back().Start = aCut;
      }
      aPieces.back().End = anEnd;
      if (aPieces.size() < 2)
        return false;

      OSD_ThreadPool::Launcher aLauncher(*OSD_ThreadPool::DefaultPool(), static_cast<Standard_Integer>(aPieces.size()));
      aLauncher.Perform(0, static_cast<Standard_Integer>(aPieces.size()), [&](const Standard_Integer, const Standard_Integer theIndex) {
        Piece& aPiece = aPieces[static_cast<size_t>(theIndex)];
        aPiece.Text.reset(new Source(mySource.Text() + (aPiece.Start - mySource.Base()), anEnd - aPiece.Start, aPiece.Start,
                                     mySource.IsMapped()));
        aPiece.Reader.reset(new Parser(*aPiece.Text, myModel, myCheck,
                                       static_cast<size_t>((aPiece.End - aPiece.Start) / THE_BYTES_PER_INSTANCE)));
        aPiece.Reader->readPiece(aPiece.End);
      });

      size_t aNbRead = 0;
      for (const Piece& aPiece : aPieces)
        aNbRead += aPiece.Reader->myOrder.size();
      myIds.Reserve(myIds.Size() + aNbRead);
      myOrder.reserve(myOrder.size() + aNbRead);
      std::uint64_t aPosition = aStart;
      for (Piece& aPiece : aPieces)
      {
        if (!aPiece.Reader->myIsCleanPiece || aPiece.Start != aPosition)
          break;
        join(*aPiece.Reader);
        aPosition = aPiece.Reader->myPieceStop;
        ++myNbJoined;
      }
      mySource.MoveTo(aPosition);
      // The pieces' own tables and entities not joined go with them, on the
      // pool's threads.
      aLauncher.Perform(0, static_cast<Standard_Integer>(aPieces.size()), [&](const Standard_Integer, const Standard_Integer theIndex) {
        aPieces[static_cast<size_t>(theIndex)].Reader.reset();
      });
      return true;
    }

    // Takes the instances of a piece read clean as the next of the file:
    // the first definition of an id makes it, a second one is skipped with
    // the sequential read's fail.
    void join(Parser& thePiece)
    {
      Redirect aRedirect;
      bool hasSecond = false;
      const size_t aFirst = myOrder.size();
      size_t aForward = 0;
      for (size_t anIndex = 0; anIndex < thePiece.myOrder.size(); ++anIndex)
      {
        StepData_Entity* anEntity = thePiece.myOrder[anIndex];
        const std::uint64_t anId = thePiece.myOrderIds[anIndex];
        const bool isForward = aForward < thePiece.myForward.size() && thePiece.myForward[aForward] == anIndex;
        aForward += isForward ? 1 : 0;
        IdTable::Entry& anEntry = myIds.Slot(anId);
        if (anEntry.IsDefined())
        {
          addFail("#" + std::to_string(anId) + ": defined twice; the second instance is skipped");
          anEntity->SetParts({});
          aRedirect.Ids.emplace(anEntity, anId);
          aRedirect.Owned.push_back(anEntity);
          hasSecond = true;
          continue;
        }
        // An entity made for the id by a reference of the header goes: the
        // header's fields are gone.
        if (anEntry.Entity != nullptr && anEntry.Entity->DecrementRefCounter() == 0)
          anEntry.Entity->Delete();
        anEntry.Entity = anEntity; // the piece's reference passes to the table
        anEntry.Key |= 1;
        myOrder.push_back(anEntity);
        if (isForward)
          aRedirect.Referrers.push_back(anEntity);
      }
      // After a second definition, a reference to the id anywhere in the
      // piece may name the entity skipped.
      if (hasSecond)
        aRedirect.Referrers.assign(myOrder.begin() + static_cast<std::ptrdiff_t>(aFirst), myOrder.end());
      for (const std::pair<StepData_Entity*, std::uint64_t>& anUndefined : thePiece.myUndefined)
      {
        aRedirect.Ids.emplace(anUndefined.first, anUndefined.second);
        aRedirect.Owned.push_back(anUndefined.first);
      }
      thePiece.myOwned.clear();
      thePiece.myOrder.clear();
      if (!aRedirect.Ids.empty())
        myRedirects.push_back(std::move(aRedirect));
    }

    // References of the pieces joined to entities of ids they did not
    // define: to the entity of the id, made when no instance had it yet.
    void joinReferences()
    {
      for (Redirect& aRedirect : myRedirects)
        for (StepData_Entity* aReferrer : aRedirect.Referrers)
          for (Standard_Integer aPart = 1; aPart <= aReferrer->NbParts(); ++aPart)
            for (StepData_Field& aField : aReferrer->ChangePart(aPart).Fields)
              redirect(aField, aRedirect.Ids);
      myRedirects.clear();
    }

    // Lists are at most THE_MAX_DEPTH deep, so the walk is bounded.
    void redirect(StepData_Field& theField, const std::unordered_map<const StepData_Entity*, std::uint64_t>& theIds)
    {
      if (theField.Kind() == StepData_ParamKind_Reference)
      {
        const quorvane::handle<Standard_Transient> aTarget = theField.Entity();
        const StepData_Entity* anEntity = static_cast<const StepData_Entity*>(aTarget.get());
        if (anEntity == nullptr || anEntity->NbParts() > 0)
          return;
        const auto aFound = theIds.find(anEntity);
        if (aFound != theIds.end())
          theField.SetEntity(myIds.Find(aFound->second).Entity);
        return;
      }
      for (Standard_Integer anItem = 1; anItem <= theField.NbItems(); ++anItem)
        redirect(theField.ChangeItem(anItem), theIds);
    }

  private:
    //! Smallest piece worth a thread of its own when the pool decides.
    static constexpr std::uint64_t THE_MIN_PIECE_BYTES = std::uint64_t(1) << 20;
    Source& mySource;
    Lexer myLexer;
    quorvane::handle<StepData_StepModel> myModel;
    quorvane::handle<Interface_Check> myCheck;
    StepData_Blocks myBlocks; //!< entities, lists and texts; before the table, which cuts from it
    IdTable myIds;
    std::vector<StepData_Entity*> myOrder;    //!< instances read, in file order
    std::vector<StepData_Field> myStack;      //!< fields of the lists being read
    Token myTokens[StepData_StepReader::THE_MAX_DEPTH + 2]; //!< one per depth, reused
    Token myExpected;
    Token myInstanceToken;
    std::string myType;
    bool myHasForward = false; //!< the instance being read names an id not defined yet
    Standard_Integer myNbPieces = 0;
    Standard_Integer myNbJoined = 0;
    std::vector<Redirect> myRedirects; //!< of the pieces joined
    // A piece's reader: what it read, for the join.
    bool myIsPiece = false;
    bool myIsCleanPiece = false;
    std::uint64_t myPieceStop = 0;            //!< the offset of the token it stopped at
    std::vector<std::uint64_t> myOrderIds;    //!< the ids of myOrder
    std::vector<size_t> myForward;            //!< indices in myOrder of instances naming ids not defined before them
    std::vector<std::pair<StepData_Entity*, std::uint64_t>> myUndefined; //!< entities of ids named, never defined
    std::vector<StepData_Entity*> myOwned;    //!< a reference to each, once the table is gone
    size_t myNbExpected = 0;                  //!< instances the text is thought to hold
  };
}

namespace
{
  //! The instances the rest of theStream is thought to hold, from its size;
  //! 0 when the stream cannot tell its size (a pipe).
  size_t expectedInstances(std::istream& theStream)
  {
    const std::istream::pos_type aStart = theStream.tellg();
    if (aStart == std::istream::pos_type(-1) || !theStream.seekg(0, std::ios::end))
    {
      theStream.clear();
      return 0;
    }
    const std::istream::pos_type anEnd = theStream.tellg();
    theStream.seekg(aStart);
    if (anEnd == std::istream::pos_type(-1) || !theStream || anEnd < aStart)
    {
      theStream.clear();
      theStream.seekg(aStart);
      return 0;
    }
    return static_cast<size_t>((anEnd - aStart) / THE_BYTES_PER_INSTANCE);
  }
}

Standard_Integer StepData_StepReader::Read(std::istream& theStream, const quorvane::handle<StepData_StepModel>& theModel,
                                           const quorvane::handle<Interface_Check>& theCheck)
{
  return Read(theStream, theModel, theCheck, THE_BLOCK_SIZE);
}

Standard_Integer StepData_StepReader::Read(std::istream& theStream, const quorvane::handle<StepData_StepModel>& theModel,
                                           const quorvane::handle<Interface_Check>& theCheck, const size_t theBlockSize)
{
  theModel->ClearEntities();
  theModel->ClearHeader();
  Source aSource(theStream, theBlockSize);
  Parser aParser(aSource, theModel, theCheck, expectedInstances(theStream));
  return aParser.Run();
}

namespace
{
  Standard_Integer readText(const char* theText, const size_t theSize, const bool theIsMapped,
                            const quorvane::handle<StepData_StepModel>& theModel, const quorvane::handle<Interface_Check>& theCheck,
                            const Standard_Integer theNbPieces, Standard_Integer* theNbJoined)
  {
    theModel->ClearEntities();
    theModel->ClearHeader();
    Source aSource(theText, theSize, 0, theIsMapped);
    Parser aParser(aSource, theModel, theCheck, 0);
    aParser.SetPieces(theNbPieces, theSize / static_cast<size_t>(THE_BYTES_PER_INSTANCE));
    const Standard_Integer aStatus = aParser.Run();
    if (theNbJoined != nullptr)
      *theNbJoined = aParser.NbJoined();
    return aStatus;
  }

  // A file mapped read-only for the time of a read.
  class MappedFile
  {
  public:
    //! Maps the regular file at thePath; Text() is null when it is not one,
    //! is empty or cannot be mapped.
    explicit MappedFile(const char* thePath)
    {
      const int aFile = open(thePath, O_RDONLY | O_CLOEXEC);
      if (aFile < 0)
        return;
      struct stat aStat;
      if (fstat(aFile, &aStat) == 0 && S_ISREG(aStat.st_mode) && aStat.st_size > 0)
      {
        void* aText = mmap(nullptr, static_cast<size_t>(aStat.st_size), PROT_READ, MAP_PRIVATE, aFile, 0);
        if (aText != MAP_FAILED)
        {
          myText = static_cast<const char*>(aText);
          mySize = static_cast<size_t>(aStat.st_size);
          madvise(aText, mySize, MADV_SEQUENTIAL);
        }
      }
      close(aFile);
    }
    ~MappedFile()
    {
      if (myText != nullptr)
        munmap(const_cast<char*>(myText), mySize);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* Text() const { return myText; }
    size_t Size() const { return mySize; }

  private:
    const char* myText = nullptr;
    size_t mySize = 0;
  };
}

Standard_Integer StepData_StepReader::ReadText(const char* theText, const size_t theSize,
                                               const quorvane::handle<StepData_StepModel>& theModel,
                                               const quorvane::handle<Interface_Check>& theCheck, const Standard_Integer theNbPieces,
                                               Standard_Integer* theNbJoined)
{
  return readText(theText, theSize, false, theModel, theCheck, theNbPieces, theNbJoined);
}

Standard_Integer StepData_StepReader::ReadFile(const Standard_CString thePath,
                                               const quorvane::handle<StepData_StepModel>& theModel,
                                               const quorvane::handle<Interface_Check>& theCheck)
{
  // Mapped, the file is read in pieces on the thread pool; a pipe, a device
  // or an empty file is read as a stream.
  const MappedFile aMapped(thePath);
  if (aMapped.Text() != nullptr)
    return readText(aMapped.Text(), aMapped.Size(), true, theModel, theCheck, 0, nullptr);
  std::ifstream aStream(thePath, std::ios::binary);
  if (!aStream)
  {
    theCheck->AddFail((TCollection_AsciiString("cannot open ") + thePath).ToCString());
    return 1;
  }
  return Read(aStream, theModel, theCheck);
}
