#include <ply/PlyFile.h>

#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>
#include <OSD_TextFile.hxx>
#include <OSD_ThreadPool.hxx>
#include <Standard_CString.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

struct t_ply_property_
{
  std::string name;
  e_ply_type type = PLY_FLOAT;
  e_ply_type length_type = PLY_UCHAR;
  e_ply_type value_type = PLY_FLOAT;
  p_ply_read_cb read_cb = nullptr;
  void* pdata = nullptr;
  long idata = 0;
};

struct t_ply_element_
{
  std::string name;
  long ninstances = 0;
  std::deque<t_ply_property_> properties; // stable addresses for the handles given out
  p_ply_read_values_cb values_cb = nullptr; // replaces the properties' callbacks when set
  void* values_pdata = nullptr;
};

struct t_ply_argument_
{
  p_ply_element element = nullptr;
  long instance_index = 0;
  p_ply_property property = nullptr;
  long length = 0;
  long value_index = 0;
  double value = 0.0;
  void* pdata = nullptr;
  long idata = 0;
};

struct t_ply_
{
  e_ply_io_mode io_mode = PLY_READ;
  e_ply_storage_mode storage_mode = PLY_ASCII;
  std::deque<t_ply_element_> elements;
  std::vector<std::string> comments;
  std::vector<std::string> obj_infos;
  size_t comment_cursor = 0; // lets the comment walks stay linear
  size_t obj_info_cursor = 0;
  FILE* fp = nullptr;
  bool own_fp = false;
  p_ply_error_cb error_cb = nullptr;
  long idata = 0;
  void* pdata = nullptr;

  // read buffer: [pos, end) not yet consumed, buffer[end] is always 0
  std::vector<char> buffer;
  size_t pos = 0;
  size_t end = 0;
  bool eof = false;
  int64_t file_size = -1;  // -1 when the stream cannot tell
  int64_t buffer_base = 0; // file offset of buffer[0]
  bool header_read = false;

  // write state
  bool header_written = false;
  size_t w_element = 0;
  long w_instance = 0;
  size_t w_property = 0;
  long w_list_left = -1; // items left in the current list, -1 before its length
  bool w_failed = false;
  size_t w_unflushed = 0; // bytes written since the disk was last asked to take them
};

namespace
{
  const size_t THE_BUFFER_SIZE = 1 << 16;
  // room for a keyword before a comment of the longest length
  const size_t THE_MAX_HEADER_LINE = 2 * PLY_LINE_SIZE;

  const char* const THE_TYPE_NAMES[] = {"int8",  "uint8", "int16",  "uint16", "int32", "uint32",
                                        "float32", "float64", "char", "uchar",  "short", "ushort",
                                        "int",   "uint",  "float",  "double", "list"};

  enum ValueKind : int
  {
    Kind_Int8,
    Kind_UInt8,
    Kind_Int16,
    Kind_UInt16,
    Kind_Int32,
    Kind_UInt32,
    Kind_Float32,
    Kind_Float64
  };

  ValueKind kindOf(const e_ply_type theType)
  {
    switch (theType)
    {
      case PLY_INT8:
      case PLY_CHAR: return Kind_Int8;
      case PLY_UINT8:
      case PLY_UCHAR: return Kind_UInt8;
      case PLY_INT16:
      case PLY_SHORT: return Kind_Int16;
      case PLY_UINT16:
      case PLY_USHORT: return Kind_UInt16;
      case PLY_INT32:
      case PLY_INT: return Kind_Int32;
      case PLY_UINT32:
      case PLY_UINT: return Kind_UInt32;
      case PLY_FLOAT32:
      case PLY_FLOAT: return Kind_Float32;
      default: return Kind_Float64;
    }
  }

  size_t sizeOf(const ValueKind theKind)
  {
    static const size_t THE_SIZES[] = {1, 1, 2, 2, 4, 4, 4, 8};
    return THE_SIZES[theKind];
  }

  bool isScalarType(const int theType) { return theType >= PLY_INT8 && theType < PLY_LIST; }

  bool isIntegerKind(const ValueKind theKind) { return theKind < Kind_Float32; }

  void defaultErrorCallback(p_ply, const char* theMessage) { std::fprintf(stderr, "ply: %s\n", theMessage); }

  void reportError(p_ply thePly, const std::string& theMessage)
  {
    thePly->error_cb(thePly, theMessage.c_str());
  }

  bool isMachineLittleEndian()
  {
    const uint16_t aProbe = 1;
    unsigned char aByte = 0;
    std::memcpy(&aByte, &aProbe, 1);
    return aByte == 1;
  }

  bool isSpace(const char theChar)
  {
    return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\r' || theChar == '\v'
           || theChar == '\f';
  }

  bool parseType(const std::string& theWord, e_ply_type& theType)
  {
    for (int aType = PLY_INT8; aType <= PLY_LIST; ++aType)
    {
      if (theWord == THE_TYPE_NAMES[aType])
      {
        theType = e_ply_type(aType);
        return true;
      }
    }
    return false;
  }

  //! Range of an integer kind.
  void integerRange(const ValueKind theKind, double& theMin, double& theMax)
  {
    switch (theKind)
    {
      case Kind_Int8: theMin = -128.0; theMax = 127.0; return;
      case Kind_UInt8: theMin = 0.0; theMax = 255.0; return;
      case Kind_Int16: theMin = -32768.0; theMax = 32767.0; return;
      case Kind_UInt16: theMin = 0.0; theMax = 65535.0; return;
      case Kind_Int32: theMin = -2147483648.0; theMax = 2147483647.0; return;
      default: theMin = 0.0; theMax = 4294967295.0; return;
    }
  }

  const double THE_POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

  //! Decimal text [theBegin, theEnd) to a double; the text is followed by a
  //! non-numeric byte. Short decimals are exact products of two exact
  //! doubles (correctly rounded); anything else goes to Strtod.
  bool parseReal(const char* theBegin, const char* theEnd, double& theValue)
  {
    const char* aChar = theBegin;
    bool isNegative = false;
    if (aChar < theEnd && (*aChar == '-' || *aChar == '+'))
      isNegative = *aChar++ == '-';
    uint64_t aMantissa = 0;
    int aNbDigits = 0, anExp = 0;
    bool hasDigit = false;
    for (; aChar < theEnd && *aChar >= '0' && *aChar <= '9'; ++aChar, hasDigit = true)
    {
      if (aMantissa == 0 && *aChar == '0')
        continue;
      aMantissa = aMantissa * 10 + uint64_t(*aChar - '0');
      ++aNbDigits;
    }
    if (aChar < theEnd && *aChar == '.')
    {
      for (++aChar; aChar < theEnd && *aChar >= '0' && *aChar <= '9'; ++aChar, hasDigit = true)
      {
        --anExp;
        if (aMantissa == 0 && *aChar == '0')
          continue;
        aMantissa = aMantissa * 10 + uint64_t(*aChar - '0');
        ++aNbDigits;
      }
    }
    if (hasDigit && aChar < theEnd && (*aChar == 'e' || *aChar == 'E'))
    {
      const char* anExpChar = aChar + 1;
      bool isExpNegative = false;
      if (anExpChar < theEnd && (*anExpChar == '-' || *anExpChar == '+'))
        isExpNegative = *anExpChar++ == '-';
      int anExpValue = 0;
      bool hasExpDigit = false;
      for (; anExpChar < theEnd && *anExpChar >= '0' && *anExpChar <= '9'; ++anExpChar, hasExpDigit = true)
        anExpValue = anExpValue < 10000 ? anExpValue * 10 + (*anExpChar - '0') : anExpValue;
      if (hasExpDigit)
      {
        anExp += isExpNegative ? -anExpValue : anExpValue;
        aChar = anExpChar;
      }
    }
    if (hasDigit && aChar == theEnd && aNbDigits <= 15 && anExp >= -22 && anExp <= 22)
    {
      const double aValue = anExp >= 0 ? double(aMantissa) * THE_POW10[anExp] : double(aMantissa) / THE_POW10[-anExp];
      theValue = isNegative ? -aValue : aValue;
      return true;
    }
    char* aNext = nullptr;
    theValue = Strtod(theBegin, &aNext);
    return aNext == theEnd && aNext != theBegin;
  }

  bool parseInteger(const char* theBegin, const char* theEnd, double& theValue)
  {
    const char* aChar = theBegin;
    bool isNegative = false;
    if (aChar < theEnd && (*aChar == '-' || *aChar == '+'))
      isNegative = *aChar++ == '-';
    if (aChar == theEnd)
      return false;
    double aValue = 0.0;
    for (; aChar < theEnd; ++aChar)
    {
      if (*aChar < '0' || *aChar > '9')
        return false;
      aValue = aValue * 10.0 + double(*aChar - '0');
    }
    theValue = isNegative ? -aValue : aValue;
    return true;
  }

  //------------------------------------------------------------------------
  // Reading
  //------------------------------------------------------------------------

  int64_t bytesLeft(const p_ply thePly)
  {
    if (thePly->file_size < 0)
      return std::numeric_limits<int64_t>::max();
    return thePly->file_size - (thePly->buffer_base + int64_t(thePly->pos));
  }

  //! Makes at least theNeed bytes available from pos; false at the end of the file.
  bool fill(const p_ply thePly, const size_t theNeed)
  {
    if (thePly->end - thePly->pos >= theNeed)
      return true;
    if (thePly->eof)
      return false;
    if (thePly->pos > 0)
    {
      const size_t aLeft = thePly->end - thePly->pos;
      std::memmove(thePly->buffer.data(), thePly->buffer.data() + thePly->pos, aLeft);
      thePly->buffer_base += int64_t(thePly->pos);
      thePly->pos = 0;
      thePly->end = aLeft;
    }
    while (thePly->end - thePly->pos < theNeed && !thePly->eof)
    {
      const size_t aRoom = THE_BUFFER_SIZE - thePly->end;
      const size_t aRead = std::fread(thePly->buffer.data() + thePly->end, 1, aRoom, thePly->fp);
      thePly->end += aRead;
      if (aRead < aRoom)
        thePly->eof = true;
    }
    thePly->buffer[thePly->end] = '\0';
    return thePly->end - thePly->pos >= theNeed;
  }

  //! Reads one header line (without its line end) into theLine.
  bool readHeaderLine(const p_ply thePly, std::string& theLine)
  {
    theLine.clear();
    for (;;)
    {
      if (thePly->pos == thePly->end && !fill(thePly, 1))
      {
        reportError(thePly, "Unexpected end of file in the header");
        return false;
      }
      const char* aStart = thePly->buffer.data() + thePly->pos;
      const char* aNewLine = static_cast<const char*>(std::memchr(aStart, '\n', thePly->end - thePly->pos));
      const size_t aLength = aNewLine != nullptr ? size_t(aNewLine - aStart) : thePly->end - thePly->pos;
      theLine.append(aStart, aLength);
      thePly->pos += aLength + (aNewLine != nullptr ? 1 : 0);
      if (theLine.size() > THE_MAX_HEADER_LINE)
      {
        reportError(thePly, "Line too long");
        return false;
      }
      if (aNewLine != nullptr)
        break;
    }
    if (!theLine.empty() && theLine.back() == '\r')
      theLine.pop_back();
    return true;
  }

  void splitWords(const std::string& theLine, std::vector<std::string>& theWords)
  {
    theWords.clear();
    size_t anIndex = 0;
    while (anIndex < theLine.size())
    {
      while (anIndex < theLine.size() && isSpace(theLine[anIndex]))
        ++anIndex;
      const size_t aStart = anIndex;
      while (anIndex < theLine.size() && !isSpace(theLine[anIndex]))
        ++anIndex;
      if (anIndex > aStart)
        theWords.emplace_back(theLine, aStart, anIndex - aStart);
    }
  }

  //! The text after the keyword and the one blank that ends it.
  std::string lineText(const std::string& theLine, const size_t theKeywordLength)
  {
    size_t aStart = theLine.find_first_not_of(" \t");
    aStart = aStart == std::string::npos ? theLine.size() : aStart + theKeywordLength;
    if (aStart < theLine.size())
      ++aStart;
    return aStart < theLine.size() ? theLine.substr(aStart) : std::string();
  }

  //! Next ascii token; theBegin/theEnd point into the buffer until the next call.
  bool nextToken(const p_ply thePly, const char*& theBegin, const char*& theEnd)
  {
    for (;;)
    {
      while (thePly->pos < thePly->end && isSpace(thePly->buffer[thePly->pos]))
        ++thePly->pos;
      if (thePly->pos < thePly->end)
        break;
      if (!fill(thePly, 1))
        return false;
    }
    size_t anEnd = thePly->pos;
    for (;;)
    {
      while (anEnd < thePly->end && !isSpace(thePly->buffer[anEnd]))
        ++anEnd;
      if (anEnd < thePly->end || thePly->eof)
        break;
      // the token runs to the end of the buffer: refill keeping it
      const size_t aLength = anEnd - thePly->pos;
      if (aLength >= PLY_WORD_SIZE)
        return false;
      fill(thePly, thePly->end - thePly->pos + 1);
      anEnd = thePly->pos + aLength;
    }
    if (anEnd - thePly->pos >= PLY_WORD_SIZE)
      return false;
    theBegin = thePly->buffer.data() + thePly->pos;
    theEnd = thePly->buffer.data() + anEnd;
    thePly->pos = anEnd;
    return true;
  }

  template <class T>
  T loadBinary(const char* theData, const bool theToSwap)
  {
    unsigned char aBytes[sizeof(T)];
    std::memcpy(aBytes, theData, sizeof(T));
    if (theToSwap)
    {
      for (size_t i = 0; i < sizeof(T) / 2; ++i)
        std::swap(aBytes[i], aBytes[sizeof(T) - 1 - i]);
    }
    T aValue;
    std::memcpy(&aValue, aBytes, sizeof(T));
    return aValue;
  }

  //! Whether the binary data is in the other byte order than this machine's.
  bool isSwapped(const p_ply thePly)
  {
    return (thePly->storage_mode == PLY_BIG_ENDIAN) == isMachineLittleEndian();
  }

  inline double decodeBinary(const char* theData, const ValueKind theKind, const bool theToSwap)
  {
    switch (theKind)
    {
      case Kind_Int8: return double(loadBinary<int8_t>(theData, false));
      case Kind_UInt8: return double(loadBinary<uint8_t>(theData, false));
      case Kind_Int16: return double(loadBinary<int16_t>(theData, theToSwap));
      case Kind_UInt16: return double(loadBinary<uint16_t>(theData, theToSwap));
      case Kind_Int32: return double(loadBinary<int32_t>(theData, theToSwap));
      case Kind_UInt32: return double(loadBinary<uint32_t>(theData, theToSwap));
      case Kind_Float32: return double(loadBinary<float>(theData, theToSwap));
      default: return loadBinary<double>(theData, theToSwap);
    }
  }

  //! Reads one value of theKind; false on a truncated file or a malformed value.
  bool readValue(const p_ply thePly, const ValueKind theKind, double& theValue)
  {
    if (thePly->storage_mode == PLY_ASCII)
    {
      const char *aBegin = nullptr, *anEnd = nullptr;
      if (!nextToken(thePly, aBegin, anEnd))
        return false;
      if (!isIntegerKind(theKind))
        return parseReal(aBegin, anEnd, theValue);
      if (!parseInteger(aBegin, anEnd, theValue))
        return false;
      double aMin = 0.0, aMax = 0.0;
      integerRange(theKind, aMin, aMax);
      return theValue >= aMin && theValue <= aMax;
    }

    const size_t aSize = sizeOf(theKind);
    if (!fill(thePly, aSize))
      return false;
    theValue = decodeBinary(thePly->buffer.data() + thePly->pos, theKind, isSwapped(thePly));
    thePly->pos += aSize;
    return true;
  }

  p_ply allocPly(const e_ply_io_mode theMode, p_ply_error_cb theErrorCb, const long theIData, void* thePData)
  {
    p_ply aPly = new t_ply_();
    aPly->io_mode = theMode;
    aPly->error_cb = theErrorCb != nullptr ? theErrorCb : defaultErrorCallback;
    aPly->idata = theIData;
    aPly->pdata = thePData;
    return aPly;
  }

  void startReading(const p_ply thePly)
  {
    thePly->buffer.assign(THE_BUFFER_SIZE + 1, '\0');
    const int64_t aStart = int64_t(ftello(thePly->fp));
    if (aStart >= 0 && fseeko(thePly->fp, 0, SEEK_END) == 0)
    {
      const int64_t anEnd = int64_t(ftello(thePly->fp));
      if (fseeko(thePly->fp, off_t(aStart), SEEK_SET) == 0 && anEnd >= aStart)
      {
        thePly->file_size = anEnd - aStart;
        return;
      }
    }
    clearerr(thePly->fp);
    thePly->file_size = -1;
  }

  bool readHeader(const p_ply thePly)
  {
    std::string aLine;
    std::vector<std::string> aWords;
    if (!readHeaderLine(thePly, aLine))
      return false;
    if (aLine != "ply")
    {
      reportError(thePly, "Not a PLY file. Expected magic number 'ply'");
      return false;
    }
    bool hasFormat = false;
    for (;;)
    {
      if (!readHeaderLine(thePly, aLine))
        return false;
      splitWords(aLine, aWords);
      if (aWords.empty())
        continue;
      const std::string& aKey = aWords[0];
      if (aKey == "end_header")
      {
        if (!hasFormat)
        {
          reportError(thePly, "Missing format line in header");
          return false;
        }
        return true;
      }
      if (aKey == "comment" || aKey == "obj_info")
      {
        std::string aText = lineText(aLine, aKey.size());
        if (aText.size() >= PLY_LINE_SIZE)
        {
          reportError(thePly, "Line too long");
          return false;
        }
        (aKey == "comment" ? thePly->comments : thePly->obj_infos).push_back(std::move(aText));
        continue;
      }
      if (aKey == "format")
      {
        if (hasFormat || aWords.size() != 3 || aWords[2].compare(0, 2, "1.") != 0)
        {
          reportError(thePly, "Invalid format line in header");
          return false;
        }
        if (aWords[1] == "ascii")
          thePly->storage_mode = PLY_ASCII;
        else if (aWords[1] == "binary_little_endian")
          thePly->storage_mode = PLY_LITTLE_ENDIAN;
        else if (aWords[1] == "binary_big_endian")
          thePly->storage_mode = PLY_BIG_ENDIAN;
        else
        {
          reportError(thePly, "Unknown storage mode '" + aWords[1] + "'");
          return false;
        }
        hasFormat = true;
        continue;
      }
      if (aKey == "element")
      {
        double aCount = 0.0;
        if (aWords.size() != 3 || !parseInteger(aWords[2].data(), aWords[2].data() + aWords[2].size(), aCount)
            || aCount < 0.0 || aCount > double(std::numeric_limits<int32_t>::max()))
        {
          reportError(thePly, "Invalid element line in header");
          return false;
        }
        if (aWords[1].size() >= PLY_WORD_SIZE)
        {
          reportError(thePly, "Word too long");
          return false;
        }
        thePly->elements.emplace_back();
        thePly->elements.back().name = aWords[1];
        thePly->elements.back().ninstances = long(aCount);
        continue;
      }
      if (aKey == "property")
      {
        if (thePly->elements.empty())
        {
          reportError(thePly, "Property before any element in header");
          return false;
        }
        t_ply_property_ aProperty;
        bool isValid = aWords.size() >= 3 && parseType(aWords[1], aProperty.type);
        if (isValid && aProperty.type == PLY_LIST)
        {
          isValid = aWords.size() == 5 && parseType(aWords[2], aProperty.length_type)
                    && parseType(aWords[3], aProperty.value_type) && isScalarType(aProperty.value_type)
                    && isScalarType(aProperty.length_type) && isIntegerKind(kindOf(aProperty.length_type));
          if (isValid)
            aProperty.name = aWords[4];
        }
        else if (isValid)
        {
          isValid = aWords.size() == 3;
          aProperty.name = isValid ? aWords[2] : std::string();
          aProperty.length_type = aProperty.value_type = aProperty.type;
        }
        if (!isValid)
        {
          reportError(thePly, "Invalid property line in header");
          return false;
        }
        if (aProperty.name.size() >= PLY_WORD_SIZE)
        {
          reportError(thePly, "Word too long");
          return false;
        }
        thePly->elements.back().properties.push_back(aProperty);
        continue;
      }
      reportError(thePly, "Invalid header keyword '" + aKey.substr(0, 64) + "'");
      return false;
    }
  }

  std::string readErrorText(const p_ply_element theElement, const p_ply_property theProperty, const long theInstance)
  {
    return "Error reading '" + theProperty->name + "' of '" + theElement->name + "' number "
           + std::to_string(theInstance);
  }

  //! Values handed to an element's values callback per call.
  const size_t THE_VALUES_PER_CALL = 16384;

  //! Where the values of an element with a values callback go: blocks of
  //! THE_VALUES_PER_CALL values handed to the callback on the calling
  //! thread, at once or, when the values are read on a thread of their
  //! own, a few blocks behind the reading. The reading never reports: the
  //! error it met is reported once the callback had the values before it.
  class ValueBlocks
  {
  public:
    ValueBlocks(t_ply_element_& theElement, const bool theIsAsync)
    : myElement(theElement), myIsAsync(theIsAsync), myBlocks(theIsAsync ? THE_NB_BLOCKS : 1)
    {
      for (Block& aBlock : myBlocks)
        aBlock.Values.resize(THE_VALUES_PER_CALL);
    }

    //! The block being filled.
    double* Values() { return myBlocks[myNbFilled % myBlocks.size()].Values.data(); }

    //! Hands over theCount values of the block being filled; false when
    //! the callback stopped (the reading stops too).
    bool Publish(const size_t theCount)
    {
      if (!myIsAsync)
      {
        myIsStopped = myIsStopped || (theCount > 0 && !call(myBlocks[0].Values.data(), theCount));
        return !myIsStopped;
      }
      std::unique_lock<std::mutex> aLock(myMutex);
      if (theCount == 0)
        return !myIsStopped;
      myBlocks[myNbFilled % myBlocks.size()].Count = theCount;
      ++myNbFilled;
      myChanged.notify_all();
      myChanged.wait(aLock, [&] { return myIsStopped || myNbFilled - myNbTaken < myBlocks.size(); });
      return !myIsStopped;
    }

    //! The error of the reading, after the values before it went.
    void Fail(std::string theMessage) { myError = std::move(theMessage); }

    //! The reading ended (after its last Publish or its Fail).
    void EndReading()
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myIsReadingDone = true;
      myChanged.notify_all();
    }

    //! Hands the blocks published by the reading thread to the callback
    //! until the reading ended or the callback stopped.
    void Consume()
    {
      std::unique_lock<std::mutex> aLock(myMutex);
      for (;;)
      {
        myChanged.wait(aLock, [&] { return myNbTaken < myNbFilled || myIsReadingDone; });
        if (myNbTaken == myNbFilled)
          return;
        Block& aBlock = myBlocks[myNbTaken % myBlocks.size()];
        aLock.unlock();
        bool isGoingOn = false;
        try
        {
          isGoingOn = call(aBlock.Values.data(), aBlock.Count);
        }
        catch (...)
        {
          stop();
          throw;
        }
        aLock.lock();
        ++myNbTaken;
        myIsStopped = !isGoingOn;
        myChanged.notify_all();
        if (myIsStopped)
          return;
      }
    }

  private:
    //! Makes the reading thread stop at its next Publish.
    void stop()
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myIsStopped = true;
      myChanged.notify_all();
    }

  public:
    //! Reports how the element's data ended; true when all went well.
    bool Finish(const p_ply thePly) const
    {
      if (myIsStopped)
        reportError(thePly, "Aborted by user");
      else if (!myError.empty())
        reportError(thePly, myError);
      return !myIsStopped && myError.empty();
    }

  private:
    struct Block
    {
      std::vector<double> Values;
      size_t Count = 0;
    };

    bool call(const double* theValues, const size_t theCount)
    {
      return myElement.values_cb(&myElement, theValues, long(theCount), myElement.values_pdata) != 0;
    }

  private:
    static const size_t THE_NB_BLOCKS = 4;
    t_ply_element_& myElement;
    const bool myIsAsync;
    std::vector<Block> myBlocks;
    std::mutex myMutex;
    std::condition_variable myChanged;
    size_t myNbFilled = 0; //!< blocks published
    size_t myNbTaken = 0;  //!< blocks the callback had
    bool myIsStopped = false;
    bool myIsReadingDone = false;
    std::string myError;
  };

  //! Reads the values of an element in file order into theBlocks.
  void readValues(const p_ply thePly, t_ply_element_& theElement, ValueBlocks& theBlocks)
  {
    double* aValues = theBlocks.Values();
    size_t aCount = 0;
    const auto flush = [&]() {
      const size_t aNb = aCount;
      aCount = 0;
      const bool isGoingOn = theBlocks.Publish(aNb);
      aValues = theBlocks.Values();
      return isGoingOn;
    };
    const auto fail = [&](const t_ply_property_& theProperty, const long theInstance) {
      if (flush())
        theBlocks.Fail(readErrorText(&theElement, const_cast<t_ply_property_*>(&theProperty), theInstance));
    };
    // every list item takes at least its binary size, or a digit and a blank
    const bool isAscii = thePly->storage_mode == PLY_ASCII;
    const bool toSwap = isSwapped(thePly);
    // Binary rows of scalars are decoded whole from the buffer, so are short
    // binary lists; a row or list the buffer does not hold whole (the end of
    // the file) goes value by value, to meet the error where it is.
    std::vector<ValueKind> aRowKinds;
    size_t aRowSize = 0;
    bool hasList = false;
    for (const t_ply_property_& aProperty : theElement.properties)
    {
      aRowKinds.push_back(kindOf(aProperty.type));
      aRowSize += sizeOf(aRowKinds.back());
      hasList = hasList || aProperty.type == PLY_LIST;
    }
    const bool isFixedRow = !isAscii && !hasList && aRowSize <= THE_BUFFER_SIZE / 4
                            && aRowKinds.size() <= THE_VALUES_PER_CALL;
    for (long anInstance = 0; anInstance < theElement.ninstances; ++anInstance)
    {
      if (isFixedRow && fill(thePly, aRowSize))
      {
        if (aCount + aRowKinds.size() > THE_VALUES_PER_CALL && !flush())
          return;
        const char* aData = thePly->buffer.data() + thePly->pos;
        for (const ValueKind aKind : aRowKinds)
        {
          aValues[aCount++] = decodeBinary(aData, aKind, toSwap);
          aData += sizeOf(aKind);
        }
        thePly->pos += aRowSize;
        if (aCount == THE_VALUES_PER_CALL && !flush())
          return;
        continue;
      }
      for (const t_ply_property_& aProperty : theElement.properties)
      {
        if (aProperty.type != PLY_LIST)
        {
          if (!readValue(thePly, kindOf(aProperty.type), aValues[aCount]))
          {
            fail(aProperty, anInstance);
            return;
          }
          if (++aCount == THE_VALUES_PER_CALL && !flush())
            return;
          continue;
        }
        const ValueKind aValueKind = kindOf(aProperty.value_type);
        const double anItemBytes = isAscii ? 1.0 : double(sizeOf(aValueKind));
        double aLength = 0.0;
        const ValueKind aLengthKind = kindOf(aProperty.length_type);
        if (!isAscii && thePly->end - thePly->pos >= sizeOf(aLengthKind))
        {
          aLength = decodeBinary(thePly->buffer.data() + thePly->pos, aLengthKind, toSwap);
          thePly->pos += sizeOf(aLengthKind);
        }
        else if (!readValue(thePly, aLengthKind, aLength))
        {
          fail(aProperty, anInstance);
          return;
        }
        if (aLength < 0.0 || aLength * anItemBytes > double(bytesLeft(thePly)))
        {
          fail(aProperty, anInstance);
          return;
        }
        aValues[aCount] = aLength;
        if (++aCount == THE_VALUES_PER_CALL && !flush())
          return;
        const size_t aListSize = size_t(aLength) * sizeOf(aValueKind);
        if (!isAscii && aListSize <= THE_BUFFER_SIZE / 4 && size_t(aLength) <= THE_VALUES_PER_CALL
            && fill(thePly, aListSize))
        {
          if (aCount + size_t(aLength) > THE_VALUES_PER_CALL && !flush())
            return;
          const char* aData = thePly->buffer.data() + thePly->pos;
          for (long anItem = 0; anItem < long(aLength); ++anItem, aData += sizeOf(aValueKind))
            aValues[aCount++] = decodeBinary(aData, aValueKind, toSwap);
          thePly->pos += aListSize;
          if (aCount == THE_VALUES_PER_CALL && !flush())
            return;
          continue;
        }
        for (long anItem = 0; anItem < long(aLength); ++anItem)
        {
          if (!readValue(thePly, aValueKind, aValues[aCount]))
          {
            fail(aProperty, anInstance);
            return;
          }
          if (++aCount == THE_VALUES_PER_CALL && !flush())
            return;
        }
      }
    }
    flush();
  }


  //! Rows of an element from which its values are read on a thread of their own.
  const long THE_ROWS_READ_APART = 16384;

  //! Reads the data of an element with a values callback. The values read
  //! before an error reach the callback before it is reported, as with
  //! property callbacks.
  bool readElementValues(const p_ply thePly, t_ply_element_& theElement)
  {
    if (theElement.ninstances >= THE_ROWS_READ_APART && OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch() > 1)
    {
      ValueBlocks aBlocks(theElement, true);
      std::thread aReader;
      try
      {
        aReader = std::thread([&]() {
          readValues(thePly, theElement, aBlocks);
          aBlocks.EndReading();
        });
      }
      catch (const std::system_error&)
      {
        // no thread to be had: the values are read on this one
      }
      if (aReader.joinable())
      {
        try
        {
          aBlocks.Consume();
        }
        catch (...)
        {
          aReader.join();
          throw;
        }
        aReader.join();
        return aBlocks.Finish(thePly);
      }
    }
    ValueBlocks aBlocks(theElement, false);
    readValues(thePly, theElement, aBlocks);
    return aBlocks.Finish(thePly);
  }

  //------------------------------------------------------------------------
  // Writing
  //------------------------------------------------------------------------

  // Every so many bytes handed to the file, the system is asked to start
  // writing them to the disk: the flush that ends the write then has little
  // left to wait for.
  const size_t THE_FLUSH_STEP = size_t(8) << 20;

  bool putBytes(const p_ply thePly, const void* theData, const size_t theSize)
  {
    if (std::fwrite(theData, 1, theSize, thePly->fp) != theSize)
      return false;
    thePly->w_unflushed += theSize;
    if (thePly->w_unflushed < THE_FLUSH_STEP)
      return true;
    thePly->w_unflushed = 0;
    return OSD_FileTransaction::StartFlush(thePly->fp);
  }

  bool writeBytes(const p_ply thePly, const void* theData, const size_t theSize)
  {
    if (thePly->end + theSize > THE_BUFFER_SIZE)
    {
      if (thePly->end > 0 && !putBytes(thePly, thePly->buffer.data(), thePly->end))
        return false;
      thePly->end = 0;
      if (theSize > THE_BUFFER_SIZE)
        return putBytes(thePly, theData, theSize);
    }
    std::memcpy(thePly->buffer.data() + thePly->end, theData, theSize);
    thePly->end += theSize;
    return true;
  }

  bool writeText(const p_ply thePly, const std::string& theText) { return writeBytes(thePly, theText.data(), theText.size()); }

  template <class T>
  size_t storeBinary(const e_ply_storage_mode theMode, const T theValue, char* theOut)
  {
    std::memcpy(theOut, &theValue, sizeof(T));
    if ((theMode == PLY_BIG_ENDIAN) == isMachineLittleEndian())
    {
      for (size_t i = 0; i < sizeof(T) / 2; ++i)
        std::swap(theOut[i], theOut[sizeof(T) - 1 - i]);
    }
    return sizeof(T);
  }

  //! Longest encoding of one value with its separator.
  const size_t THE_MAX_ENCODED = 64;

  //! Writes into theOut the bytes of a value of the kind, as the storage mode
  //! lays them out (text: the value and a blank, or a line end after the last
  //! of an instance); their count, 0 when the value does not fit an integer kind.
  size_t encodeValue(const e_ply_storage_mode theMode, const ValueKind theKind, const double theValue,
                     const bool theIsLast, char* theOut)
  {
    if (isIntegerKind(theKind))
    {
      double aMin = 0.0, aMax = 0.0;
      integerRange(theKind, aMin, aMax);
      if (!(theValue >= aMin && theValue <= aMax))
        return 0;
    }
    if (theMode == PLY_ASCII)
    {
      std::to_chars_result aResult;
      char* const anEnd = theOut + THE_MAX_ENCODED - 2;
      if (isIntegerKind(theKind))
        aResult = std::to_chars(theOut, anEnd, int64_t(theValue));
      else if (theKind == Kind_Float32)
        aResult = std::to_chars(theOut, anEnd, float(theValue));
      else
        aResult = std::to_chars(theOut, anEnd, theValue);
      *aResult.ptr++ = theIsLast ? '\n' : ' ';
      return size_t(aResult.ptr - theOut);
    }
    switch (theKind)
    {
      case Kind_Int8: return storeBinary(theMode, int8_t(theValue), theOut);
      case Kind_UInt8: return storeBinary(theMode, uint8_t(theValue), theOut);
      case Kind_Int16: return storeBinary(theMode, int16_t(theValue), theOut);
      case Kind_UInt16: return storeBinary(theMode, uint16_t(theValue), theOut);
      case Kind_Int32: return storeBinary(theMode, int32_t(theValue), theOut);
      case Kind_UInt32: return storeBinary(theMode, uint32_t(theValue), theOut);
      case Kind_Float32: return storeBinary(theMode, float(theValue), theOut);
      case Kind_Float64: return storeBinary(theMode, theValue, theOut);
    }
    return 0;
  }

  //! Writes theValue as theKind; false when it does not fit.
  bool writeValue(const p_ply thePly, const ValueKind theKind, const double theValue, const bool theIsLast)
  {
    char aBytes[THE_MAX_ENCODED];
    const size_t aSize = encodeValue(thePly->storage_mode, theKind, theValue, theIsLast, aBytes);
    return aSize != 0 && writeBytes(thePly, aBytes, aSize);
  }

  //! Moves the write cursor past empty elements and finished instances.
  void skipFinished(const p_ply thePly)
  {
    while (thePly->w_element < thePly->elements.size())
    {
      const t_ply_element_& anElement = thePly->elements[thePly->w_element];
      if (thePly->w_property >= anElement.properties.size())
      {
        thePly->w_property = 0;
        ++thePly->w_instance;
      }
      if (thePly->w_instance < anElement.ninstances && !anElement.properties.empty())
        return;
      thePly->w_instance = 0;
      thePly->w_property = 0;
      ++thePly->w_element;
    }
  }

  bool checkWriteName(const p_ply thePly, const char* theName)
  {
    if (theName == nullptr || theName[0] == '\0')
    {
      reportError(thePly, "Empty name");
      return false;
    }
    if (std::strlen(theName) >= PLY_WORD_SIZE)
    {
      reportError(thePly, "Word too long");
      return false;
    }
    for (const char* aChar = theName; *aChar != '\0'; ++aChar)
    {
      if (isSpace(*aChar))
      {
        reportError(thePly, "Name with a blank");
        return false;
      }
    }
    return true;
  }

  bool checkWriteLine(const p_ply thePly, const char* theText)
  {
    if (theText == nullptr)
    {
      reportError(thePly, "Null text");
      return false;
    }
    if (std::strlen(theText) >= PLY_LINE_SIZE)
    {
      reportError(thePly, "Line too long");
      return false;
    }
    if (std::strpbrk(theText, "\r\n") != nullptr)
    {
      reportError(thePly, "Line break in a header line");
      return false;
    }
    return true;
  }

  bool canDefine(const p_ply thePly)
  {
    if (thePly == nullptr)
      return false;
    if (thePly->io_mode != PLY_WRITE || thePly->header_written)
    {
      reportError(thePly, "The header cannot be changed now");
      return false;
    }
    return true;
  }

  p_ply createPly(FILE* theFile, const bool theOwnFile, const e_ply_storage_mode theMode, p_ply_error_cb theErrorCb,
                  const long theIData, void* thePData)
  {
    p_ply aPly = allocPly(PLY_WRITE, theErrorCb, theIData, thePData);
    aPly->fp = theFile;
    aPly->own_fp = theOwnFile;
    aPly->storage_mode = theMode == PLY_DEFAULT ? (isMachineLittleEndian() ? PLY_LITTLE_ENDIAN : PLY_BIG_ENDIAN)
                                                : theMode;
    aPly->buffer.assign(THE_BUFFER_SIZE + 1, '\0');
    return aPly;
  }
}

int ply_get_ply_user_data(p_ply ply, void** pdata, long* idata)
{
  if (ply == nullptr)
    return 0;
  if (pdata != nullptr)
    *pdata = ply->pdata;
  if (idata != nullptr)
    *idata = ply->idata;
  return 1;
}

p_ply ply_open(const char* name, p_ply_error_cb error_cb, long idata, void* pdata)
{
  p_ply aPly = allocPly(PLY_READ, error_cb, idata, pdata);
  // A PLY header is text: a file with a UTF-16 mark can only be UTF-16 text.
  aPly->fp = name != nullptr ? OSD_TextFile::Open(name) : nullptr;
  if (aPly->fp == nullptr)
  {
    reportError(aPly, "Unable to open file");
    delete aPly;
    return nullptr;
  }
  aPly->own_fp = true;
  startReading(aPly);
  return aPly;
}

p_ply ply_open_from_file(FILE* file_pointer, p_ply_error_cb error_cb, long idata, void* pdata)
{
  p_ply aPly = allocPly(PLY_READ, error_cb, idata, pdata);
  if (file_pointer == nullptr)
  {
    reportError(aPly, "Null file");
    delete aPly;
    return nullptr;
  }
  aPly->fp = file_pointer;
  startReading(aPly);
  return aPly;
}

int ply_read_header(p_ply ply)
{
  if (ply == nullptr || ply->io_mode != PLY_READ || ply->header_read)
    return 0;
  if (!readHeader(ply))
    return 0;
  ply->header_read = true;
  return 1;
}

long ply_set_read_cb(p_ply ply, const char* element_name, const char* property_name, p_ply_read_cb read_cb,
                     void* pdata, long idata)
{
  if (ply == nullptr || element_name == nullptr || property_name == nullptr)
    return 0;
  for (t_ply_element_& anElement : ply->elements)
  {
    if (anElement.name != element_name)
      continue;
    for (t_ply_property_& aProperty : anElement.properties)
    {
      if (aProperty.name == property_name)
      {
        aProperty.read_cb = read_cb;
        aProperty.pdata = pdata;
        aProperty.idata = idata;
        return anElement.ninstances;
      }
    }
    return 0;
  }
  return 0;
}

long ply_set_read_values_cb(p_ply ply, const char* element_name, p_ply_read_values_cb read_cb, void* pdata)
{
  if (ply == nullptr || element_name == nullptr)
    return 0;
  for (t_ply_element_& anElement : ply->elements)
  {
    if (anElement.name == element_name)
    {
      anElement.values_cb = read_cb;
      anElement.values_pdata = pdata;
      return anElement.ninstances;
    }
  }
  return 0;
}

int ply_get_property_read_cb(p_ply_property property, p_ply_read_cb* read_cb, long* idata)
{
  if (property == nullptr)
    return 0;
  if (read_cb != nullptr)
    *read_cb = property->read_cb;
  if (idata != nullptr)
    *idata = property->idata;
  return 1;
}

int ply_get_argument_element(p_ply_argument argument, p_ply_element* element, long* instance_index)
{
  if (argument == nullptr)
    return 0;
  if (element != nullptr)
    *element = argument->element;
  if (instance_index != nullptr)
    *instance_index = argument->instance_index;
  return 1;
}

int ply_get_argument_property(p_ply_argument argument, p_ply_property* property, long* length, long* value_index)
{
  if (argument == nullptr)
    return 0;
  if (property != nullptr)
    *property = argument->property;
  if (length != nullptr)
    *length = argument->length;
  if (value_index != nullptr)
    *value_index = argument->value_index;
  return 1;
}

int ply_get_argument_user_data(p_ply_argument argument, void** pdata, long* idata)
{
  if (argument == nullptr)
    return 0;
  if (pdata != nullptr)
    *pdata = argument->pdata;
  if (idata != nullptr)
    *idata = argument->idata;
  return 1;
}

double ply_get_argument_value(p_ply_argument argument)
{
  return argument != nullptr ? argument->value : 0.0;
}

int ply_read(p_ply ply)
{
  if (ply == nullptr || ply->io_mode != PLY_READ || !ply->header_read)
    return 0;
  t_ply_argument_ anArg;
  const bool isAscii = ply->storage_mode == PLY_ASCII;
  for (t_ply_element_& anElement : ply->elements)
  {
    anArg.element = &anElement;
    if (anElement.properties.empty())
      continue; // nothing to read, whatever the count claims
    if (anElement.values_cb != nullptr)
    {
      if (!readElementValues(ply, anElement))
        return 0;
      continue;
    }
    for (long anInstance = 0; anInstance < anElement.ninstances; ++anInstance)
    {
      anArg.instance_index = anInstance;
      for (t_ply_property_& aProperty : anElement.properties)
      {
        anArg.property = &aProperty;
        anArg.pdata = aProperty.pdata;
        anArg.idata = aProperty.idata;
        if (aProperty.type != PLY_LIST)
        {
          if (!readValue(ply, kindOf(aProperty.type), anArg.value))
          {
            reportError(ply, readErrorText(&anElement, &aProperty, anInstance));
            return 0;
          }
          anArg.length = 1;
          anArg.value_index = 0;
          if (aProperty.read_cb != nullptr && aProperty.read_cb(&anArg) == 0)
          {
            reportError(ply, "Aborted by user");
            return 0;
          }
          continue;
        }

        double aLength = 0.0;
        const ValueKind aValueKind = kindOf(aProperty.value_type);
        // every item takes at least its binary size, or a digit and a blank
        const double anItemBytes = isAscii ? 1.0 : double(sizeOf(aValueKind));
        if (!readValue(ply, kindOf(aProperty.length_type), aLength) || aLength < 0.0
            || aLength * anItemBytes > double(bytesLeft(ply)))
        {
          reportError(ply, readErrorText(&anElement, &aProperty, anInstance));
          return 0;
        }
        anArg.length = long(aLength);
        anArg.value_index = -1;
        anArg.value = aLength;
        if (aProperty.read_cb != nullptr && aProperty.read_cb(&anArg) == 0)
        {
          reportError(ply, "Aborted by user");
          return 0;
        }
        for (long anItem = 0; anItem < anArg.length; ++anItem)
        {
          if (!readValue(ply, aValueKind, anArg.value))
          {
            reportError(ply, readErrorText(&anElement, &aProperty, anInstance));
            return 0;
          }
          anArg.value_index = anItem;
          if (aProperty.read_cb != nullptr && aProperty.read_cb(&anArg) == 0)
          {
            reportError(ply, "Aborted by user");
            return 0;
          }
        }
      }
    }
  }
  return 1;
}

p_ply_element ply_get_next_element(p_ply ply, p_ply_element last)
{
  if (ply == nullptr || ply->elements.empty())
    return nullptr;
  if (last == nullptr)
    return &ply->elements.front();
  for (size_t anIndex = 0; anIndex + 1 < ply->elements.size(); ++anIndex)
  {
    if (&ply->elements[anIndex] == last)
      return &ply->elements[anIndex + 1];
  }
  return nullptr;
}

namespace
{
  const char* nextLine(const std::vector<std::string>& theLines, size_t& theCursor, const char* theLast)
  {
    if (theLast == nullptr)
      theCursor = 0;
    else if (theCursor < theLines.size() && theLines[theCursor].c_str() == theLast)
      ++theCursor;
    else
    {
      theCursor = theLines.size();
      for (size_t anIndex = 0; anIndex < theLines.size(); ++anIndex)
      {
        if (theLines[anIndex].c_str() == theLast)
        {
          theCursor = anIndex + 1;
          break;
        }
      }
    }
    return theCursor < theLines.size() ? theLines[theCursor].c_str() : nullptr;
  }
}

const char* ply_get_next_comment(p_ply ply, const char* last)
{
  return ply != nullptr ? nextLine(ply->comments, ply->comment_cursor, last) : nullptr;
}

const char* ply_get_next_obj_info(p_ply ply, const char* last)
{
  return ply != nullptr ? nextLine(ply->obj_infos, ply->obj_info_cursor, last) : nullptr;
}

int ply_get_element_info(p_ply_element element, const char** name, long* ninstances)
{
  if (element == nullptr)
    return 0;
  if (name != nullptr)
    *name = element->name.c_str();
  if (ninstances != nullptr)
    *ninstances = element->ninstances;
  return 1;
}

p_ply_property ply_get_next_property(p_ply_element element, p_ply_property last)
{
  if (element == nullptr || element->properties.empty())
    return nullptr;
  if (last == nullptr)
    return &element->properties.front();
  for (size_t anIndex = 0; anIndex + 1 < element->properties.size(); ++anIndex)
  {
    if (&element->properties[anIndex] == last)
      return &element->properties[anIndex + 1];
  }
  return nullptr;
}

int ply_get_property_info(p_ply_property property, const char** name, e_ply_type* type, e_ply_type* length_type,
                          e_ply_type* value_type)
{
  if (property == nullptr)
    return 0;
  if (name != nullptr)
    *name = property->name.c_str();
  if (type != nullptr)
    *type = property->type;
  if (length_type != nullptr)
    *length_type = property->length_type;
  if (value_type != nullptr)
    *value_type = property->value_type;
  return 1;
}

p_ply ply_create(const char* name, e_ply_storage_mode storage_mode, p_ply_error_cb error_cb, long idata, void* pdata)
{
  FILE* aFile = name != nullptr ? OSD_OpenFile(name, "wb") : nullptr;
  if (aFile == nullptr)
  {
    p_ply aPly = allocPly(PLY_WRITE, error_cb, idata, pdata);
    reportError(aPly, "Unable to create file");
    delete aPly;
    return nullptr;
  }
  return createPly(aFile, true, storage_mode, error_cb, idata, pdata);
}

p_ply ply_create_to_file(FILE* file_pointer, e_ply_storage_mode storage_mode, p_ply_error_cb error_cb, long idata,
                         void* pdata)
{
  if (file_pointer == nullptr)
  {
    p_ply aPly = allocPly(PLY_WRITE, error_cb, idata, pdata);
    reportError(aPly, "Null file");
    delete aPly;
    return nullptr;
  }
  return createPly(file_pointer, false, storage_mode, error_cb, idata, pdata);
}

int ply_add_element(p_ply ply, const char* name, long ninstances)
{
  if (!canDefine(ply) || !checkWriteName(ply, name))
    return 0;
  if (ninstances < 0)
  {
    reportError(ply, "Negative instance count");
    return 0;
  }
  ply->elements.emplace_back();
  ply->elements.back().name = name;
  ply->elements.back().ninstances = ninstances;
  return 1;
}

int ply_add_property(p_ply ply, const char* name, e_ply_type type, e_ply_type length_type, e_ply_type value_type)
{
  if (!canDefine(ply) || !checkWriteName(ply, name))
    return 0;
  if (ply->elements.empty())
  {
    reportError(ply, "Property before any element");
    return 0;
  }
  const bool isList = type == PLY_LIST;
  if (!(isScalarType(type) || isList)
      || (isList && (!isScalarType(length_type) || !isIntegerKind(kindOf(length_type)) || !isScalarType(value_type))))
  {
    reportError(ply, "Invalid property type");
    return 0;
  }
  t_ply_property_ aProperty;
  aProperty.name = name;
  aProperty.type = type;
  aProperty.length_type = isList ? length_type : type;
  aProperty.value_type = isList ? value_type : type;
  ply->elements.back().properties.push_back(aProperty);
  return 1;
}

int ply_add_list_property(p_ply ply, const char* name, e_ply_type length_type, e_ply_type value_type)
{
  return ply_add_property(ply, name, PLY_LIST, length_type, value_type);
}

int ply_add_scalar_property(p_ply ply, const char* name, e_ply_type type)
{
  if (type == PLY_LIST)
  {
    if (ply != nullptr)
      reportError(ply, "Invalid property type");
    return 0;
  }
  return ply_add_property(ply, name, type, type, type);
}

int ply_add_comment(p_ply ply, const char* comment)
{
  if (!canDefine(ply) || !checkWriteLine(ply, comment))
    return 0;
  ply->comments.emplace_back(comment);
  return 1;
}

int ply_add_obj_info(p_ply ply, const char* obj_info)
{
  if (!canDefine(ply) || !checkWriteLine(ply, obj_info))
    return 0;
  ply->obj_infos.emplace_back(obj_info);
  return 1;
}

int ply_write_header(p_ply ply)
{
  if (!canDefine(ply))
    return 0;
  static const char* const THE_FORMATS[] = {"binary_big_endian", "binary_little_endian", "ascii"};
  std::string aHeader = "ply\nformat ";
  aHeader += THE_FORMATS[ply->storage_mode];
  aHeader += " 1.0\n";
  for (const std::string& aComment : ply->comments)
    aHeader += "comment " + aComment + "\n";
  for (const std::string& anInfo : ply->obj_infos)
    aHeader += "obj_info " + anInfo + "\n";
  for (const t_ply_element_& anElement : ply->elements)
  {
    aHeader += "element " + anElement.name + " " + std::to_string(anElement.ninstances) + "\n";
    for (const t_ply_property_& aProperty : anElement.properties)
    {
      if (aProperty.type == PLY_LIST)
        aHeader += std::string("property list ") + THE_TYPE_NAMES[aProperty.length_type] + " "
                   + THE_TYPE_NAMES[aProperty.value_type] + " " + aProperty.name + "\n";
      else
        aHeader += std::string("property ") + THE_TYPE_NAMES[aProperty.type] + " " + aProperty.name + "\n";
    }
  }
  aHeader += "end_header\n";
  if (!writeText(ply, aHeader))
  {
    reportError(ply, "Error writing to file");
    return 0;
  }
  ply->header_written = true;
  skipFinished(ply);
  return 1;
}

int ply_write(p_ply ply, double value)
{
  if (ply == nullptr)
    return 0;
  if (ply->io_mode != PLY_WRITE || !ply->header_written)
  {
    reportError(ply, "Data written before the header");
    return 0;
  }
  if (ply->w_element >= ply->elements.size())
  {
    reportError(ply, "More data than the header declares");
    return 0;
  }
  const t_ply_element_& anElement = ply->elements[ply->w_element];
  const t_ply_property_& aProperty = anElement.properties[ply->w_property];
  const bool isLastProperty = ply->w_property + 1 == anElement.properties.size();
  bool isOk = true;
  if (aProperty.type != PLY_LIST)
  {
    isOk = writeValue(ply, kindOf(aProperty.type), value, isLastProperty);
    ++ply->w_property;
  }
  else if (ply->w_list_left < 0)
  {
    isOk = value >= 0.0 && writeValue(ply, kindOf(aProperty.length_type), value, isLastProperty && value < 1.0);
    ply->w_list_left = isOk ? long(value) : -1;
    if (isOk && ply->w_list_left == 0)
    {
      ply->w_list_left = -1;
      ++ply->w_property;
    }
  }
  else
  {
    isOk = writeValue(ply, kindOf(aProperty.value_type), value, isLastProperty && ply->w_list_left == 1);
    if (--ply->w_list_left == 0)
    {
      ply->w_list_left = -1;
      ++ply->w_property;
    }
  }
  skipFinished(ply);
  if (!isOk)
  {
    ply->w_failed = true;
    reportError(ply, "Error writing '" + aProperty.name + "' of '" + anElement.name + "' number "
                       + std::to_string(ply->w_instance));
    return 0;
  }
  return 1;
}

int ply_close(p_ply ply)
{
  if (ply == nullptr)
    return 0;
  bool isOk = true;
  if (ply->io_mode == PLY_WRITE)
  {
    if (!ply->header_written || ply->w_element < ply->elements.size())
    {
      reportError(ply, "Incomplete data");
      isOk = false;
    }
    if (ply->end > 0 && std::fwrite(ply->buffer.data(), 1, ply->end, ply->fp) != ply->end)
    {
      reportError(ply, "Error writing to file");
      isOk = false;
    }
    if (!ply->own_fp && std::fflush(ply->fp) != 0)
      isOk = false;
  }
  if (ply->own_fp && std::fclose(ply->fp) != 0)
  {
    reportError(ply, "Error closing file");
    isOk = false;
  }
  isOk = isOk && !ply->w_failed;
  delete ply;
  return isOk ? 1 : 0;
}

PlyRowEncoder::PlyRowEncoder(const e_ply_storage_mode theMode)
: myMode(theMode == PLY_DEFAULT ? (isMachineLittleEndian() ? PLY_LITTLE_ENDIAN : PLY_BIG_ENDIAN) : theMode),
  mySize(0)
{
}

bool PlyRowEncoder::Put(const e_ply_type theType, const double theValue, const bool theIsLast)
{
  if (myBytes.size() < mySize + THE_MAX_ENCODED)
    myBytes.resize(std::max(myBytes.size() * 2, mySize + 4096));
  const size_t aSize = encodeValue(myMode, kindOf(theType), theValue, theIsLast, myBytes.data() + mySize);
  mySize += aSize;
  return aSize != 0;
}

int ply_write_encoded(p_ply ply, const void* data, size_t size, long ninstances)
{
  if (ply == nullptr)
    return 0;
  if (ply->io_mode != PLY_WRITE || !ply->header_written)
  {
    reportError(ply, "Data written before the header");
    return 0;
  }
  if (ninstances <= 0)
    return ninstances == 0 ? 1 : 0;
  if (ply->w_element >= ply->elements.size() || ply->w_property != 0 || ply->w_list_left >= 0
      || ninstances > ply->elements[ply->w_element].ninstances - ply->w_instance)
  {
    reportError(ply, "More data than the header declares");
    return 0;
  }
  if (!writeBytes(ply, data, size))
  {
    ply->w_failed = true;
    reportError(ply, "Error writing to file");
    return 0;
  }
  ply->w_instance += ninstances;
  skipFinished(ply);
  return 1;
}
