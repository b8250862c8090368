#ifndef ZelWriterContext_HeaderFile
#define ZelWriterContext_HeaderFile

#include <TCollection_AsciiString.hxx>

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
};

#endif
