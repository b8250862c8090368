#include "JtData_Inflate.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

JtData_DecompressingReader::JtData_DecompressingReader(JtData_Reader& theSource, int theCompressedLength)
: JtData_Reader(theSource.Model()),
  mySource(theSource),
  myCompressedLeft(std::max(theCompressedLength, 0)),
  myOut(new unsigned char[THE_OUTPUT_SIZE])
{
}

size_t JtData_DecompressingReader::fill(unsigned char* theOut, size_t theRoom)
{
  if (!myIsReady || myIsEnded)
    return 0;
  size_t aDone = 0;
  while (aDone < theRoom)
  {
    if (myInputPos >= myInput.size())
    {
      if (myCompressedLeft <= 0)
        break;
      const size_t aChunk = static_cast<size_t>(std::min<int64_t>(myCompressedLeft, THE_BUFFER_SIZE));
      myInput.resize(aChunk);
      myInputPos = 0;
      if (!mySource.Load(reinterpret_cast<char*>(myInput.data()), aChunk))
      {
        myInput.clear();
        myCompressedLeft = 0;
        return 0;
      }
      myCompressedLeft -= static_cast<int64_t>(aChunk);
    }
    // The cap bounds what a small hostile block can expand to.
    const uint64_t aCapLeft = myOutputCap - std::min(myOutputCap, myProduced);
    const size_t aRoom = static_cast<size_t>(std::min<uint64_t>(theRoom - aDone, aCapLeft));
    if (aRoom == 0)
    {
      myIsEnded = true;
      break;
    }
    size_t aConsumed = 0, aProduced = 0;
    const StepResult aResult = step(myInput.data() + myInputPos, myInput.size() - myInputPos, theOut + aDone, aRoom,
                                    aConsumed, aProduced);
    myInputPos += aConsumed;
    aDone += aProduced;
    myProduced += aProduced;
    if (aResult == StepResult_Error || (aConsumed == 0 && aProduced == 0 && aResult == StepResult_Continue))
    {
      myIsEnded = true;
      return 0;
    }
    if (aResult == StepResult_End)
    {
      myIsEnded = true;
      break;
    }
  }
  return aDone;
}

bool JtData_DecompressingReader::refill()
{
  myOutPos = 0;
  myOutCount = fill(myOut.get(), THE_OUTPUT_SIZE);
  return myOutCount > 0;
}

bool JtData_DecompressingReader::readRefilling(void* theBuffer, size_t theCount)
{
  unsigned char* aTarget = static_cast<unsigned char*>(theBuffer);
  const size_t aHeld = myOutCount - myOutPos;
  std::memcpy(aTarget, myOut.get() + myOutPos, aHeld);
  myOutPos = myOutCount;
  const size_t aRest = theCount - aHeld;
  if (aRest > THE_OUTPUT_SIZE / 2)
  {
    myOutPos = myOutCount = 0;
    return fill(aTarget + aHeld, aRest) == aRest;
  }
  if (!refill() || myOutCount < aRest)
    return false;
  std::memcpy(aTarget + aHeld, myOut.get(), aRest);
  myOutPos = aRest;
  return true;
}

bool JtData_DecompressingReader::SkipBytes(size_t theCount)
{
  while (myOutCount - myOutPos < theCount)
  {
    theCount -= myOutCount - myOutPos;
    if (!refill())
      return false;
  }
  myOutPos += theCount;
  return true;
}

// zlib

struct JtData_Inflate::State
{
  z_stream Stream;
};

JtData_Inflate::JtData_Inflate(JtData_Reader& theSource, int theCompressedLength)
: JtData_DecompressingReader(theSource, theCompressedLength),
  myState(new State())
{
  std::memset(&myState->Stream, 0, sizeof(z_stream));
  myIsReady = inflateInit(&myState->Stream) == Z_OK;
}

JtData_Inflate::~JtData_Inflate()
{
  if (myIsReady)
    inflateEnd(&myState->Stream);
}

JtData_DecompressingReader::StepResult JtData_Inflate::step(const unsigned char* theIn, size_t theInCount,
                                                            unsigned char* theOut, size_t theOutRoom,
                                                            size_t& theConsumed, size_t& theProduced)
{
  z_stream& aStream = myState->Stream;
  const uInt anIn = static_cast<uInt>(std::min<size_t>(theInCount, UINT32_MAX));
  const uInt anOut = static_cast<uInt>(std::min<size_t>(theOutRoom, UINT32_MAX));
  aStream.next_in = const_cast<Bytef*>(theIn);
  aStream.avail_in = anIn;
  aStream.next_out = theOut;
  aStream.avail_out = anOut;
  const int aResult = inflate(&aStream, Z_NO_FLUSH);
  theConsumed = anIn - aStream.avail_in;
  theProduced = anOut - aStream.avail_out;
  switch (aResult)
  {
    case Z_STREAM_END:
      return StepResult_End;
    case Z_NEED_DICT:
    case Z_DATA_ERROR:
    case Z_STREAM_ERROR:
    case Z_MEM_ERROR:
      return StepResult_Error;
    default:
      return StepResult_Continue;
  }
}

// liblzma

struct JtData_LzmaReader::State
{
  lzma_stream Stream = LZMA_STREAM_INIT;
};

JtData_LzmaReader::JtData_LzmaReader(JtData_Reader& theSource, int theCompressedLength, uint64_t theMemoryLimit)
: JtData_DecompressingReader(theSource, theCompressedLength),
  myState(new State())
{
  const uint64_t aLimit = std::min(theMemoryLimit, THE_DEFAULT_MEMORY_LIMIT);
  myIsReady = lzma_auto_decoder(&myState->Stream, aLimit, 0) == LZMA_OK;
}

JtData_LzmaReader::~JtData_LzmaReader()
{
  lzma_end(&myState->Stream);
}

JtData_DecompressingReader::StepResult JtData_LzmaReader::step(const unsigned char* theIn, size_t theInCount,
                                                               unsigned char* theOut, size_t theOutRoom,
                                                               size_t& theConsumed, size_t& theProduced)
{
  lzma_stream& aStream = myState->Stream;
  aStream.next_in = theIn;
  aStream.avail_in = theInCount;
  aStream.next_out = theOut;
  aStream.avail_out = theOutRoom;
  const lzma_ret aResult = lzma_code(&aStream, LZMA_RUN);
  theConsumed = theInCount - aStream.avail_in;
  theProduced = theOutRoom - aStream.avail_out;
  if (aResult == LZMA_STREAM_END)
    return StepResult_End;
  if (aResult >= LZMA_MEM_ERROR && aResult <= LZMA_PROG_ERROR)
    return StepResult_Error;
  return StepResult_Continue;
}

// Deflate

JtData_Deflate::JtData_Deflate(JtData_Writer& theTarget, size_t)
: JtData_Writer(theTarget.Model()),
  myTarget(theTarget)
{
}

bool JtData_Deflate::WriteBytes(const void* theBuffer, size_t theCount)
{
  if (myIsFailed || myResult >= 0)
    return false;
  if (myPos + theCount > myData.size())
    myData.resize(myPos + theCount);
  if (theCount > 0)
    std::memcpy(&myData[myPos], theBuffer, theCount);
  myPos += theCount;
  return true;
}

uint64_t JtData_Deflate::GetPosition() const
{
  return myIsFailed ? UINT64_MAX : static_cast<uint64_t>(myPos);
}

bool JtData_Deflate::SetPosition(uint64_t thePosition)
{
  if (thePosition > myData.size())
    myIsFailed = true;
  else
    myPos = static_cast<size_t>(thePosition);
  return true;
}

bool JtData_Deflate::Finish()
{
  if (myResult >= 0)
    return myResult == 1;
  myResult = 0;
  if (myIsFailed)
    return false;
  z_stream aStream;
  std::memset(&aStream, 0, sizeof(aStream));
  if (deflateInit(&aStream, Z_BEST_COMPRESSION) != Z_OK)
    return false;
  std::vector<unsigned char> anOut(JtData_DecompressingReader::THE_BUFFER_SIZE);
  size_t aLeft = myData.size();
  const Bytef* aNext = reinterpret_cast<const Bytef*>(myData.data());
  bool isOk = true;
  int aStatus = Z_OK;
  while (isOk && aStatus == Z_OK)
  {
    const uInt anIn = static_cast<uInt>(std::min<size_t>(aLeft, UINT32_MAX));
    aStream.next_in = const_cast<Bytef*>(aNext);
    aStream.avail_in = anIn;
    aStream.next_out = anOut.data();
    aStream.avail_out = static_cast<uInt>(anOut.size());
    aStatus = deflate(&aStream, anIn == aLeft ? Z_FINISH : Z_NO_FLUSH);
    aNext += anIn - aStream.avail_in;
    aLeft -= anIn - aStream.avail_in;
    if (aStatus != Z_OK && aStatus != Z_STREAM_END && aStatus != Z_BUF_ERROR)
      isOk = false;
    const size_t aProduced = anOut.size() - aStream.avail_out;
    if (isOk && aProduced > 0 && !myTarget.WriteBytes(anOut.data(), aProduced))
      isOk = false;
    if (aStatus == Z_BUF_ERROR && aProduced == 0)
      isOk = false;
    if (aStatus == Z_BUF_ERROR)
      aStatus = Z_OK;
  }
  deflateEnd(&aStream);
  myResult = (isOk && aStatus == Z_STREAM_END) ? 1 : 0;
  std::string().swap(myData);
  return myResult == 1;
}
