#ifndef ZelWriterContext_HeaderFile
#define ZelWriterContext_HeaderFile

#include <TCollection_AsciiString.hxx>

#include <cstdint>
#include <ostream>

//! Writing side of the chunk format. All numbers little-endian: a chunk is
//! int32 size (the whole chunk, this field included), int32 type-name
//! length and the name, int32 id length and the id (no terminators), then
//! the payload.
class ZelWriterContext
{
public:
  //! Opens a chunk for its lifetime: remembers where it starts (-1 on a
  //! failed stream), writes a zero size and the header; the destructor
  //! writes the real size over the zero and seeks back to the end, setting
  //! the fail bit when a seek fails.
  class ChunkSentry
  {
  public:
    ChunkSentry(std::ostream& theStream, ZelWriterContext& theContext,
                const TCollection_AsciiString& theTypeName, const TCollection_AsciiString& theId);
    ~ChunkSentry();

    ChunkSentry(const ChunkSentry&) = delete;
    ChunkSentry& operator=(const ChunkSentry&) = delete;

  private:
    std::ostream& myStream;
    std::streamoff myStart;
  };

  ZelWriterContext() {}

  //! A little-endian int32; true when the stream is still good.
  static bool StoreInt32(std::ostream& theStream, int32_t theValue);
  //! theNb little-endian IEEE 754 doubles; true when the stream is still good.
  static bool StoreDoubles(std::ostream& theStream, const double* theValues, int theNb);
  //! An int32 length and the bytes, no terminator; true when the stream is still good.
  static bool StoreString(std::ostream& theStream, const TCollection_AsciiString& theString);
};

#endif
