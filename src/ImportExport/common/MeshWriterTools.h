#ifndef MeshWriterTools_HeaderFile
#define MeshWriterTools_HeaderFile

#include <ZelDocumentExplorer.h>
#include <ZelExportFaceIterator.h>

#include <NCollection_Map.hxx>
#include <NCollection_Vec4.hxx>
#include <TDocStd_Document.hxx>

#include <Message.hxx>

#include <OSD_ThreadPool.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

//! The walk the mesh writers share: every exported leaf node's meshed
//! faces, in one order for every pass over the document.
namespace MeshWriterTools
{
  //! Bytes of encoded blocks held at once by WriteBlocksInOrder beyond the one to write next.
  const size_t THE_BYTES_AHEAD = size_t(2) << 20;

  //! The bytes a buffer of WriteBlocksInOrder holds (other buffer types give their own).
  template <class T>
  size_t HeldBytes(const std::vector<T>& theBuffer)
  {
    return theBuffer.capacity() * sizeof(T);
  }

  //! Encodes blocks 0 .. theNbBlocks - 1 on the threads of the kernel's pool
  //! and hands each to theWrite in block order, as soon as the blocks before
  //! it went; a thread that runs too far ahead waits, so that the buffers
  //! held at once take about THE_BYTES_AHEAD (as many as fit, by the bytes
  //! HeldBytes gives for the largest; at least one, at most four per
  //! thread). theEncode(block, buffer) fills a
  //! buffer (a copy of theModel, reused) and answers false when the block
  //! cannot be encoded: the blocks before it are written, theFailed receives
  //! it and nothing after it is written. theWrite(block, buffer), called
  //! under a lock, answers false to stop everything (a write error or a
  //! user break). Answers false when theWrite stopped.
  template <class BufferT, class EncodeFunc, class WriteFunc>
  bool WriteBlocksInOrder(const int theNbBlocks, const BufferT& theModel, const EncodeFunc& theEncode,
                          const WriteFunc& theWrite, int& theFailed)
  {
    theFailed = -1;
    if (theNbBlocks <= 0)
      return true;
    const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
    OSD_ThreadPool::Launcher aLauncher(*aPool, std::min(theNbBlocks, aPool->NbDefaultThreadsToLaunch()));
    const int aMaxAhead = 4 * aLauncher.NbThreads();
    std::mutex aMutex;
    // A thread waits for its block's turn on a variable of its own (shared
    // by blocks far apart): moving on wakes the thread of the block let in,
    // not all of them.
    std::vector<std::condition_variable> aTurns(64);
    const auto turnOf = [&](const int theBlock) -> std::condition_variable& { return aTurns[size_t(theBlock) % aTurns.size()]; };
    const auto wakeAll = [&]() {
      for (std::condition_variable& aTurn : aTurns)
        aTurn.notify_all();
    };
    std::vector<std::unique_ptr<BufferT>> aFree;
    std::map<int, std::unique_ptr<BufferT>> aReady; // null: the block failed
    int aNext = 0;
    bool isStopped = false, isWriteStop = false, isWriting = false;
    // Blocks ahead of the next to write are bounded by the bytes of the
    // largest buffer seen: until one is known, only the next one goes.
    size_t aLargest = 0;
    const auto aheadLimit = [&]() {
      return aLargest == 0 ? 1 : int(std::min<size_t>(std::max<size_t>(THE_BYTES_AHEAD / aLargest, 1), size_t(aMaxAhead)));
    };
    std::exception_ptr anError;
    aLauncher.Perform(0, theNbBlocks, [&](const int, const int theBlock) {
      std::unique_ptr<BufferT> aBuffer;
      {
        std::unique_lock<std::mutex> aLock(aMutex);
        turnOf(theBlock).wait(aLock, [&] { return isStopped || theBlock < aNext + aheadLimit(); });
        if (isStopped)
          return;
        if (!aFree.empty())
        {
          aBuffer = std::move(aFree.back());
          aFree.pop_back();
        }
      }
      if (!aBuffer)
        aBuffer.reset(new BufferT(theModel));
      bool isEncoded = false;
      try
      {
        isEncoded = theEncode(theBlock, *aBuffer);
      }
      catch (...)
      {
        std::lock_guard<std::mutex> aLock(aMutex);
        if (!anError)
          anError = std::current_exception();
      }
      const size_t aBytes = HeldBytes(*aBuffer);
      std::unique_lock<std::mutex> aLock(aMutex);
      if (aLargest == 0 && aBytes > 0)
        wakeAll(); // the waiting threads now know what a buffer takes
      aLargest = std::max(aLargest, aBytes);
      if (isStopped)
        return;
      aReady[theBlock] = isEncoded ? std::move(aBuffer) : std::unique_ptr<BufferT>();
      // One thread at a time writes the blocks that are next, outside the
      // lock, so that the others go on encoding meanwhile.
      if (isWriting)
        return;
      isWriting = true;
      for (auto aFirst = aReady.begin(); !isStopped && aFirst != aReady.end() && aFirst->first == aNext;
           aFirst = aReady.begin())
      {
        if (!aFirst->second)
        {
          theFailed = aNext;
          isStopped = true;
          break;
        }
        std::unique_ptr<BufferT> aWritten = std::move(aFirst->second);
        aReady.erase(aFirst);
        aLock.unlock();
        const bool isWritten = theWrite(aNext, *aWritten);
        aLock.lock();
        aFree.push_back(std::move(aWritten));
        if (!isWritten)
        {
          isStopped = isWriteStop = true;
          wakeAll();
        }
        else
          turnOf(++aNext + aheadLimit() - 1).notify_all();
      }
      if (isStopped)
        wakeAll();
      isWriting = false;
    });
    if (anError)
      std::rethrow_exception(anError);
    return !isWriteStop;
  }

  //! The comment the writers put where each format keeps comments.
  static const char* const THE_EXPORT_COMMENT = "Exported by Quorvane Zelvora [https://www.quorvane.com]";

  //! Calls theFunc(faceIterator) for each face of each exported leaf node
  //! (styles off), until it returns false; returns false when it did.
  //! theToStop() is asked before each node and face, and ends the walk
  //! (returning true) once it answers true.
  template <class FaceFunc, class StopFunc>
  bool ForEachFace(const quorvane::handle<TDocStd_Document>& theDoc, const NCollection_Sequence<TDF_Label>& theRoots,
                   const NCollection_Map<TCollection_AsciiString>& theIds, const FaceFunc& theFunc,
                   const StopFunc& theToStop)
  {
    for (ZelDocumentExplorer anExp(theDoc, theRoots, ZelDocumentExplorer::OnlyLeafNodes | ZelDocumentExplorer::NoStyle);
         anExp.More(); anExp.Next())
    {
      if (theToStop())
        return true;
      const ZelDocumentNode& aNode = anExp.Current();
      if (!theIds.Contains(aNode.Id))
        continue;
      for (ZelExportFaceIterator aFaceIter(aNode.Label, aNode.Location, false); aFaceIter.More(); aFaceIter.Next())
      {
        if (theToStop())
          return true;
        if (!theFunc(aFaceIter))
          return false;
      }
    }
    return true;
  }

  //! Nodes and elements (triangles and quadrangles) of the exported faces.
  inline void CountMeshData(const quorvane::handle<TDocStd_Document>& theDoc, const NCollection_Sequence<TDF_Label>& theRoots,
                            const NCollection_Map<TCollection_AsciiString>& theIds, int64_t& theNbNodes,
                            int64_t& theNbElements)
  {
    theNbNodes = 0;
    theNbElements = 0;
    ForEachFace(theDoc, theRoots, theIds,
      [&](const ZelExportFaceIterator& theFace)
      {
        theNbNodes += theFace.NbNodes();
        theNbElements += theFace.NbElements();
        return true;
      },
      []() { return false; });
  }

  //! Text of one line being formatted: numbers appended in the C locale
  //! (the shortest text that reads back as the same float), then written.
  class LineFormatter
  {
  public:
    LineFormatter() : myEnd(myBuffer) {}

    LineFormatter& Text(const char* theText)
    {
      while (*theText != '\0' && myEnd < myBuffer + THE_CAPACITY)
        *myEnd++ = *theText++;
      return *this;
    }

    LineFormatter& Char(const char theChar)
    {
      if (myEnd < myBuffer + THE_CAPACITY)
        *myEnd++ = theChar;
      return *this;
    }

    LineFormatter& Float(const float theValue)
    {
      myEnd = std::to_chars(myEnd, myBuffer + THE_CAPACITY, theValue).ptr;
      return *this;
    }

    LineFormatter& Integer(const long long theValue)
    {
      myEnd = std::to_chars(myEnd, myBuffer + THE_CAPACITY, theValue).ptr;
      return *this;
    }

    //! Writes the line and starts a new one; false when the write failed.
    bool Flush(FILE* theFile)
    {
      const size_t aSize = size_t(myEnd - myBuffer);
      myEnd = myBuffer;
      return std::fwrite(myBuffer, 1, aSize, theFile) == aSize;
    }

  private:
    static const int THE_CAPACITY = 1024;
    char myBuffer[THE_CAPACITY];
    char* myEnd;
  };

  //! Lines of text being formatted as LineFormatter formats them, as many as
  //! a block of items needs.
  class TextBlock
  {
  public:
    TextBlock() : mySize(0) {}

    TextBlock& Text(const char* theText)
    {
      const size_t aLength = std::strlen(theText);
      std::memcpy(reserve(aLength), theText, aLength);
      mySize += aLength;
      return *this;
    }

    TextBlock& Char(const char theChar)
    {
      *reserve(1) = theChar;
      ++mySize;
      return *this;
    }

    TextBlock& Float(const float theValue)
    {
      char* aStart = reserve(THE_NUMBER_ROOM);
      mySize += size_t(std::to_chars(aStart, aStart + THE_NUMBER_ROOM, theValue).ptr - aStart);
      return *this;
    }

    TextBlock& Integer(const long long theValue)
    {
      char* aStart = reserve(THE_NUMBER_ROOM);
      mySize += size_t(std::to_chars(aStart, aStart + THE_NUMBER_ROOM, theValue).ptr - aStart);
      return *this;
    }

    void Clear() { mySize = 0; }
    const char* Data() const { return myBytes.data(); }
    size_t Size() const { return mySize; }
    size_t Capacity() const { return myBytes.capacity(); }

  private:
    static const size_t THE_NUMBER_ROOM = 32;

    char* reserve(const size_t theSize)
    {
      if (myBytes.size() < mySize + theSize)
        myBytes.resize(std::max(myBytes.size() * 2, mySize + theSize + 4096));
      return myBytes.data() + mySize;
    }

  private:
    std::vector<char> myBytes;
    size_t mySize;
  };

  inline size_t HeldBytes(const TextBlock& theBlock) { return theBlock.Capacity(); }

  //! How WriteLines ended.
  enum LinesStatus
  {
    LinesStatus_Done,    //!< every line written
    LinesStatus_Refused, //!< theLine refused an item; the lines before it were written
    LinesStatus_Stopped  //!< a write failed or theOnItems stopped
  };

  //! Items a block of lines holds.
  const int THE_LINES_PER_BLOCK = 2048;

  //! Writes the lines of items 0 .. theNbItems - 1 to theFile: theLine(block,
  //! item) appends an item's lines (false: the item cannot be written),
  //! blocks of items are formatted on all threads and written in order.
  //! theOnItems(count) follows each written block, false to stop.
  template <class FileT, class LineFunc, class ProgressFunc>
  LinesStatus WriteLines(FileT& theFile, const int theNbItems, const LineFunc& theLine, const ProgressFunc& theOnItems)
  {
    const int aNbBlocks = (theNbItems + THE_LINES_PER_BLOCK - 1) / THE_LINES_PER_BLOCK;
    const auto blockEnd = [&](const int theBlock) { return std::min((theBlock + 1) * THE_LINES_PER_BLOCK, theNbItems); };
    int aRefused = -1;
    const bool isDone = WriteBlocksInOrder(aNbBlocks, TextBlock(),
      [&](const int theBlock, TextBlock& theText) {
        theText.Clear();
        for (int anItem = theBlock * THE_LINES_PER_BLOCK; anItem < blockEnd(theBlock); ++anItem)
          if (!theLine(theText, anItem))
            return false;
        return true;
      },
      [&](const int theBlock, const TextBlock& theText) {
        return theFile.Write(theText.Data(), theText.Size())
            && theOnItems(blockEnd(theBlock) - theBlock * THE_LINES_PER_BLOCK);
      },
      aRefused);
    return aRefused >= 0 ? LinesStatus_Refused : (isDone ? LinesStatus_Done : LinesStatus_Stopped);
  }

  //! Whether theX, theY, theZ are finite once narrowed to floats: a position
  //! placed and scaled may overflow the float range, and no writer puts an
  //! infinite or NaN number into a file.
  inline bool IsFinite(const double theX, const double theY, const double theZ)
  {
    return std::isfinite(float(theX)) && std::isfinite(float(theY)) && std::isfinite(float(theZ));
  }

  //! The failure of a write meeting a position that is not finite.
  inline void SendNonFiniteFail(const TCollection_AsciiString& thePath)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Cannot write '") + thePath
                                        + "': a node coordinate is infinite or not a number once placed and scaled "
                                          "to the unit of the file",
                                      Message_Fail);
  }

  //! Whether the elements of the current face are written with the other
  //! winding: a reversed face or a mirroring placement flips it, both cancel.
  inline bool IsFlipped(const ZelExportFaceIterator& theFace)
  {
    const bool isReversed = theFace.Face().Orientation() == TopAbs_REVERSED;
    return isReversed != theFace.IsMirrored();
  }

  //! Swaps the second and third node of a triangle, the second and fourth of a quadrangle.
  inline void FlipElement(NCollection_Vec4<int>& theElem)
  {
    if (theElem[3] == -1)
      std::swap(theElem[1], theElem[2]);
    else
      std::swap(theElem[1], theElem[3]);
  }
}

#endif
