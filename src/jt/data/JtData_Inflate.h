#ifndef JtData_Inflate_HeaderFile
#define JtData_Inflate_HeaderFile

#include "JtData_Writer.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

//! Common part of the decompressing readers: the decompressed bytes of the
//! next compressed-length bytes of an underlying reader, served from a
//! 32,768-byte buffer; reads above 16,384 bytes go straight to the caller.
//! Compressed input is taken in chunks of at most 32,768 bytes, never past
//! the block; the decompressed total is capped.
class JtData_DecompressingReader : public JtData_Reader
{
public:
  static constexpr size_t THE_BUFFER_SIZE = 32768;
  //! Decompressed bytes are made this many at a time: the decompressors
  //! keep their own window of the last output, which they copy once per
  //! call; larger pieces make that copy a small part of the work.
  static constexpr size_t THE_OUTPUT_SIZE = 8 * THE_BUFFER_SIZE;
  //! The default cap on the decompressed bytes of one block.
  static constexpr uint64_t THE_DEFAULT_OUTPUT_CAP = uint64_t(1) << 32;

  //! Small reads are served from the buffer here, inline; the rest refills.
  bool ReadBytes(void* theBuffer, size_t theCount) override
  {
    if (myOutCount - myOutPos < theCount)
      return readRefilling(theBuffer, theCount);
    std::memcpy(theBuffer, myOut.get() + myOutPos, theCount);
    myOutPos += theCount;
    return true;
  }
  bool SkipBytes(size_t theCount) override;
  //! Decompressed bytes handed out so far.
  uint64_t GetPosition() const override { return myProduced - (myOutCount - myOutPos); }
  //! A decompressed stream cannot seek.
  bool SetPosition(uint64_t) override { return false; }

  //! Lowers the cap on the decompressed total of this block.
  void SetOutputCap(uint64_t theCap) { myOutputCap = theCap; }

protected:
  enum StepResult
  {
    StepResult_Continue,
    StepResult_End,
    StepResult_Error
  };

  JtData_DecompressingReader(JtData_Reader& theSource, int theCompressedLength);

  //! Runs the decompressor on [theIn, theIn + theInCount) into
  //! [theOut, theOut + theOutRoom); reports what it consumed and produced.
  virtual StepResult step(const unsigned char* theIn, size_t theInCount, unsigned char* theOut, size_t theOutRoom,
                          size_t& theConsumed, size_t& theProduced) = 0;

  //! True once the decompressor is set up.
  bool myIsReady = false;

private:
  bool readRefilling(void* theBuffer, size_t theCount);
  size_t fill(unsigned char* theOut, size_t theRoom);
  bool refill();

  JtData_Reader& mySource;
  std::vector<unsigned char> myInput;
  size_t myInputPos = 0;
  int64_t myCompressedLeft;
  std::unique_ptr<unsigned char[]> myOut;
  size_t myOutPos = 0;
  size_t myOutCount = 0;
  uint64_t myProduced = 0;
  uint64_t myOutputCap = THE_DEFAULT_OUTPUT_CAP;
  bool myIsEnded = false;
};

//! zlib-format (with header) decompression of a block of another reader.
class JtData_Inflate : public JtData_DecompressingReader
{
public:
  JtData_Inflate(JtData_Reader& theSource, int theCompressedLength);
  ~JtData_Inflate() override;

protected:
  StepResult step(const unsigned char* theIn, size_t theInCount, unsigned char* theOut, size_t theOutRoom,
                  size_t& theConsumed, size_t& theProduced) override;

private:
  struct State;
  std::unique_ptr<State> myState;
};

//! liblzma decompression (xz and lzma containers) of a block of another
//! reader, within a memory limit: 256 MiB, or a smaller one given.
class JtData_LzmaReader : public JtData_DecompressingReader
{
public:
  static constexpr uint64_t THE_DEFAULT_MEMORY_LIMIT = uint64_t(256) << 20;

  JtData_LzmaReader(JtData_Reader& theSource, int theCompressedLength,
                    uint64_t theMemoryLimit = THE_DEFAULT_MEMORY_LIMIT);
  ~JtData_LzmaReader() override;

protected:
  StepResult step(const unsigned char* theIn, size_t theInCount, unsigned char* theOut, size_t theOutRoom,
                  size_t& theConsumed, size_t& theProduced) override;

private:
  struct State;
  std::unique_ptr<State> myState;
};

//! Collects everything written to it and compresses it (zlib format, level
//! 9) into a target writer when Finish is called. Positions are those of
//! the uncompressed data, so a length can be patched before compression.
class JtData_Deflate : public JtData_Writer
{
public:
  JtData_Deflate(JtData_Writer& theTarget, size_t theSizeHint = 0);

  bool WriteBytes(const void* theBuffer, size_t theCount) override;
  //! Write position in the uncompressed data; -1 after a failed seek.
  uint64_t GetPosition() const override;
  //! Seeks inside the uncompressed data; a seek past its end marks the
  //! collector failed (every later write fails) and still answers true.
  bool SetPosition(uint64_t thePosition) override;

  //! Compresses the collected bytes into the target; false when
  //! compression or a write to the target fails. Runs once; later calls
  //! give the first result.
  bool Finish();

private:
  JtData_Writer& myTarget;
  std::string myData;
  size_t myPos = 0;
  bool myIsFailed = false;
  int myResult = -1;
};

#endif
