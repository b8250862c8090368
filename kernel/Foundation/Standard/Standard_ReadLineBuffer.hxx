#ifndef Standard_ReadLineBuffer_HeaderFile
#define Standard_ReadLineBuffer_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <vector>

//! Splits a stream (std::istream or C FILE*) into lines, reading it in
//! blocks of a fixed size. A line ends at LF, CR LF or a lone CR; the line
//! end is not part of the line. The returned text is zero-terminated and
//! stays valid until the next call. A last line without a line end is
//! returned too; a stream that ends with a line end gives no extra empty
//! line. Lines longer than the block are assembled in a separate buffer, so
//! their length is bounded only by the input.
//!
//! In multi-line mode a line whose last character is a backslash continues
//! on the next line; the backslash is replaced by a blank when gaps are
//! kept, and dropped otherwise.
class Standard_ReadLineBuffer
{
public:
  explicit Standard_ReadLineBuffer(const Standard_Size theMaxBufferSizeBytes)
  : myReadBuffer(theMaxBufferSizeBytes > 0 ? theMaxBufferSizeBytes : 1),
    myBufferPos(0),
    myBytesInBuffer(0),
    myIsPendingCR(false),
    myIsMultiline(false),
    myToPutGap(true)
  {
  }

  //! Forgets the buffered data, so that the next line is read from the
  //! stream's current position (after the caller moved it).
  void Clear()
  {
    myBufferPos = 0;
    myBytesInBuffer = 0;
    myIsPendingCR = false;
    myLine.clear();
  }

  Standard_Boolean IsMultilineMode() const { return myIsMultiline; }
  Standard_Boolean ToPutGapSeparator() const { return myToPutGap; }
  void SetMultilineMode(const Standard_Boolean theMultilineMode, const Standard_Boolean theToPutGap = Standard_True)
  {
    myIsMultiline = theMultilineMode;
    myToPutGap = theToPutGap;
  }

  //! The next line and its length in bytes, or null at the end of the stream.
  template <typename Stream_T>
  const char* ReadLine(Stream_T& theStream, Standard_Size& theLineLength)
  {
    std::int64_t aReadData = 0;
    return ReadLine(theStream, theLineLength, aReadData);
  }

  //! The same; theReadData receives the bytes taken from the stream during
  //! this call.
  template <typename Stream_T>
  const char* ReadLine(Stream_T& theStream, Standard_Size& theLineLength, std::int64_t& theReadData)
  {
    theReadData = 0;
    theLineLength = 0;
    myLine.clear();
    bool hasText = false; // true once any byte of the line (or a continued line) was taken
    for (;;)
    {
      if (myBufferPos >= myBytesInBuffer)
      {
        myBufferPos = 0;
        myBytesInBuffer = readStream(theStream, myReadBuffer.data(), myReadBuffer.size());
        theReadData += static_cast<std::int64_t>(myBytesInBuffer);
        if (myBytesInBuffer == 0)
        {
          myIsPendingCR = false;
          return hasText ? finishLine(theLineLength) : nullptr;
        }
      }

      char* aBegin = myReadBuffer.data() + myBufferPos;
      char* anEnd = myReadBuffer.data() + myBytesInBuffer;
      if (myIsPendingCR)
      {
        // The previous line ended with CR at the end of a block: its LF may
        // open this one.
        myIsPendingCR = false;
        if (*aBegin == '\n')
        {
          ++myBufferPos;
          continue;
        }
      }

      char* aStop = aBegin;
      while (aStop != anEnd && *aStop != '\n' && *aStop != '\r')
        ++aStop;
      if (aStop == anEnd)
      {
        myLine.insert(myLine.end(), aBegin, anEnd);
        myBufferPos = myBytesInBuffer;
        hasText = true;
        continue;
      }

      const char anEndChar = *aStop;
      myBufferPos = static_cast<Standard_Size>(aStop - myReadBuffer.data()) + 1;
      if (anEndChar == '\r')
      {
        if (myBufferPos < myBytesInBuffer)
        {
          if (myReadBuffer[myBufferPos] == '\n')
            ++myBufferPos;
        }
        else
        {
          myIsPendingCR = true;
        }
      }

      const Standard_Size aPieceLength = static_cast<Standard_Size>(aStop - aBegin);
      const bool isContinued = myIsMultiline
                            && (aPieceLength > 0 ? aStop[-1] == '\\' : (!myLine.empty() && myLine.back() == '\\'));
      if (!isContinued && myLine.empty())
      {
        // The whole line lies in the block: hand it out in place.
        *aStop = '\0';
        theLineLength = aPieceLength;
        return aBegin;
      }

      myLine.insert(myLine.end(), aBegin, aStop);
      hasText = true;
      if (!isContinued)
        return finishLine(theLineLength);

      myLine.pop_back();
      if (myToPutGap)
        myLine.push_back(' ');
    }
  }

private:
  const char* finishLine(Standard_Size& theLineLength)
  {
    theLineLength = myLine.size();
    myLine.push_back('\0');
    return myLine.data();
  }

  static Standard_Size readStream(std::istream& theStream, char* theBuffer, const Standard_Size theSize)
  {
    theStream.read(theBuffer, static_cast<std::streamsize>(theSize));
    const std::streamsize aCount = theStream.gcount();
    return aCount > 0 ? static_cast<Standard_Size>(aCount) : 0;
  }

  static Standard_Size readStream(FILE* theStream, char* theBuffer, const Standard_Size theSize)
  {
    return theStream != nullptr ? std::fread(theBuffer, 1, theSize, theStream) : 0;
  }

private:
  std::vector<char> myReadBuffer;    // block read from the stream
  std::vector<char> myLine;          // a line that spans blocks or continues
  Standard_Size     myBufferPos;     // first unread byte of the block
  Standard_Size     myBytesInBuffer; // valid bytes of the block
  bool              myIsPendingCR;   // the last line ended with CR at the end of a block
  bool              myIsMultiline;
  bool              myToPutGap;
};

#endif
