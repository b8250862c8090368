#ifndef ZelReaderContext_HeaderFile
#define ZelReaderContext_HeaderFile

#include <NCollection_Buffer.hxx>
#include <TCollection_AsciiString.hxx>

#include <istream>

//! Reading side of the chunk format (see ZelWriterContext) and the state of
//! the chunk being read. Its byte buffer serves string reads. Nothing read
//! is trusted: a length or size is checked against the bytes left in the
//! stream before anything is allocated or skipped.
class ZelReaderContext : public NCollection_Buffer
{
  QRV_DEFINE_RTTI(ZelReaderContext, NCollection_Buffer)
public:
  //! An empty buffer on the common allocator.
  ZelReaderContext();
  ~ZelReaderContext() override;

  //! Reads size, type name and id; header length = 12 + both string
  //! lengths. False when the stream is no longer good (the end of the file
  //! ends reading), or the header is not sound: a string longer than the
  //! bytes left, a size below the header length or beyond the bytes left
  //! from the chunk's start.
  bool RestoreChunkHeader(std::istream& theStream);

  //! Reads an int32 length and that many bytes into theString; a length
  //! below 1 gives an empty string. False (and an empty string) when a read
  //! fails or the length exceeds the bytes left.
  bool restoreString(std::istream& theStream, TCollection_AsciiString& theString);

  //! Bytes from the stream's position to its end; 0 when it cannot tell.
  static std::streamoff bytesLeft(std::istream& theStream);

  int ChunkSize() const { return myChunkSize; }
  int ChunkHeaderLength() const { return myChunkHeaderLength; }
  const TCollection_AsciiString& ChunkTypeName() const { return myChunkTypeName; }
  const TCollection_AsciiString& ChunkId() const { return myChunkId; }
  //! Bytes of the current chunk after its header (size - header length).
  int ChunkPayloadSize() const { return myChunkSize - myChunkHeaderLength; }

protected:
  int myChunkSize;
  int myChunkHeaderLength;
  TCollection_AsciiString myChunkTypeName;
  TCollection_AsciiString myChunkId;
};

#endif
