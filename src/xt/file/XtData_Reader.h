#ifndef XtData_Reader_HeaderFile
#define XtData_Reader_HeaderFile

#include "XtData_IndexTable.h"
#include "XtData_Object.h"

#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <cstdint>
#include <istream>
#include <vector>

//! Reads the values of an XT node stream, text or binary (big- or
//! little-endian), through a buffered view of a std::istream: bytes are
//! pulled in blocks and text tokens are parsed where they lie, with no
//! allocation per value. Also keeps the table that turns node indices into
//! entity references as the nodes arrive.
class XtData_Reader
{
public:
  //! Format bits: bit 0 binary, bit 1 little-endian.
  enum
  {
    Format_Binary = 1,
    Format_LittleEndian = 2
  };

  //! A reader from the current position of theStream. When the stream can
  //! tell its size, every count read later is checked against the bytes left.
  XtData_Reader(std::istream& theStream, int theFormat);

  int Format() const { return myFormat; }
  void SetFormat(int theFormat) { myFormat = theFormat; }
  bool IsBinary() const { return (myFormat & Format_Binary) != 0; }

  //! An integer of theWidth bytes in binary (1, 2 or 4; 0 the pointer-index
  //! form); a text token in text ("?" is the null integer).
  bool Read(int& theValue, int theWidth);
  bool Read(double& theValue);
  bool Read(bool& theValue);
  bool Read(char& theValue);
  bool Read(gp_XY& theValue);
  bool Read(gp_XYZ& theValue);
  //! A box: the second vector is not read in text when the first is null.
  bool Read(gp_XYZ& theFirst, gp_XYZ& theSecond);

  //! One text token into the reader's own buffer; theBuffer points at it
  //! until the next read. Tokens longer than theLimit - 2 characters fail.
  bool ReadField(const char*& theBuffer, int theLimit);

  //! A counted string of theLength characters (escapes decoded from the
  //! second on); at most 1023; 0 leaves theString as it is.
  bool ReadShort(int theLength, TCollection_AsciiString& theString);

  //! The text up to the next ";" (at most 1023 characters).
  bool ReadLong(TCollection_AsciiString& theString);

  //! Asks for theSlot to refer to the entity of node index theIndex, now or
  //! when that node is read.
  void SetObject(int theIndex, quorvane::handle<XtData_Object>& theSlot);

  //! Declares that theEntity has index theIndex and fills the slots that
  //! wait for it; the first entity of an index keeps it.
  void SetPointer(const quorvane::handle<Standard_Transient>& theEntity, int theIndex);
  //! The same for an entity already known as one.
  void SetPointer(const quorvane::handle<XtData_Object>& theEntity, int theIndex);

  //! Keeps theObject alive until the reader goes (an array that a repeated
  //! field replaced may still hold slots waiting for an index).
  void Keep(const quorvane::handle<Standard_Transient>& theObject) { myKept.push_back(theObject); }

  // Byte level, used by the header.

  //! The next byte, or -1 at the end of the stream.
  int Get() { return myPos != myEnd ? static_cast<unsigned char>(*myPos++) : getNext(true); }
  //! The next byte without taking it, or -1.
  int Peek() { return myPos != myEnd ? static_cast<unsigned char>(*myPos) : getNext(false); }
  //! Bytes taken since the reader was made.
  std::int64_t Offset() const { return myConsumed + (myPos - myBegin()); }
  //! True when theCount values of theMinBytes bytes each can still be in the
  //! stream (always true when its size is unknown).
  bool CanHold(std::int64_t theCount, int theMinBytes) const;
  //! The number of nodes the stream may hold, for reserving tables: a
  //! guess from its size (0 when the size is unknown).
  int NodesGuess() const;
  //! Goes back to the position the reader was made at.
  bool Rewind();
  //! Gives the stream back positioned after the last byte taken.
  void ReleaseStream();

  //! The field being read (its position in the node description, from 1,
  //! and its id), for the message of a failed read.
  void SetCurrentField(int thePosition, int theFieldId) { myFieldPosition = thePosition; myFieldId = theFieldId; }
  int CurrentFieldPosition() const { return myFieldPosition; }
  int CurrentFieldId() const { return myFieldId; }

private:
  bool fill();
  int getNext(bool theToTake);
  const char* myBegin() const { return myBuffer.data(); }
  //! The next theCount bytes, in the block when they lie there whole (no
  //! copy), else gathered into theSpare; null at the end of the stream.
  const unsigned char* readBytes(unsigned char* theSpare, int theCount);
  //! The next text token, as ReadField takes it: in the block where it lies
  //! whole, else gathered into the token buffer. theEnd is past the blank
  //! that ends it, if any.
  bool readToken(const char*& theBegin, const char*& theEnd);
  bool readBinaryInt(int& theValue, int theWidth);
  bool readIndex(int& theValue);
  bool readText(double& theValue);
  bool skipLineBreaks(int& theChar);

  //! An index: its entity, or the first of the slots waiting for it.
  struct Slot
  {
    quorvane::handle<XtData_Object> Entity;
    int Pending = -1;
  };

  //! A slot waiting for an index, and the next one waiting for the same.
  struct Waiting
  {
    quorvane::handle<XtData_Object>* Slot;
    int Next;
  };

private:
  std::istream* myStream;
  std::streampos myStart;
  std::int64_t mySize; //!< bytes from the start to the end of the stream; -1 unknown
  std::vector<char> myBuffer;
  const char* myPos;
  const char* myEnd;
  std::int64_t myConsumed;
  int myFormat;
  int myFieldPosition = 0;
  int myFieldId = 0;
  char myToken[256];
  int myTokenLength = 0;
  XtData_IndexTable<Slot> myIndices;
  std::vector<Waiting> myWaiting;
  std::vector<quorvane::handle<Standard_Transient>> myKept;
};

#endif
