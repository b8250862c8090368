#ifndef ZelReaderContext_HeaderFile
#define ZelReaderContext_HeaderFile

#include <NCollection_Buffer.hxx>
#include <TCollection_AsciiString.hxx>

#include <cstdint>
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

  //! A little-endian int32; false when the read fails.
  static bool RestoreInt32(std::istream& theStream, int32_t& theValue);
  //! theNb little-endian IEEE 754 doubles; false when the read fails.
  static bool RestoreDoubles(std::istream& theStream, double* theValues, int theNb);

  //! Why the last header or payload was refused; empty when nothing was
  //! refused (a stream that merely ended is no fault).
  const TCollection_AsciiString& Error() const { return myError; }
  void SetError(const TCollection_AsciiString& theError) { myError = theError; }

  int ChunkSize() const { return myChunkSize; }
  int ChunkHeaderLength() const { return myChunkHeaderLength; }
  const TCollection_AsciiString& ChunkTypeName() const { return myChunkTypeName; }
  const TCollection_AsciiString& ChunkId() const { return myChunkId; }
  //! Bytes of the current chunk after its header (size - header length).
  int ChunkPayloadSize() const { return myChunkSize - myChunkHeaderLength; }

private:
  //! restoreString() that also gives the length as the file declares it
  //! (0 for a length below 1): the bytes the string took after its length.
  bool restoreString(std::istream& theStream, TCollection_AsciiString& theString, int32_t& theLength);

protected:
  int myChunkSize;
  int myChunkHeaderLength;
  TCollection_AsciiString myChunkTypeName;
  TCollection_AsciiString myChunkId;
  TCollection_AsciiString myError;
};

#endif
