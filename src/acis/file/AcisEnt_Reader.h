#ifndef AcisEnt_Reader_HeaderFile
#define AcisEnt_Reader_HeaderFile

#include "AcisEnt_DataConv.h"

#include <AcisAbs_ObjectNum.h>
#include <AcisEnt_AcisObject.h>

#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <gp_XYZ.hxx>

#include <climits>
#include <istream>
#include <string>
#include <vector>

class AcisEnt_SubTransObject;

//! The records of a model by sequence number.
typedef AcisEnt_AcisObject::RecordMap AcisEnt_RecordMap;

//! Reads one block of an ACIS save file: its header, then one record at a
//! time into a buffer, then the record's fields on request of its object.
//! The same field readers serve SAT text and SAB binary. No field reader
//! reads past the end of the current record, and none throws.
class AcisEnt_Reader : public AcisEnt_DataConv
{
public:
  explicit AcisEnt_Reader(const quorvane::handle<AcisEnt_SaveFileInfo>& theHeader);

  //! Reads the block header; in binary a magic before it is passed over.
  bool ReadHeader(std::istream& theStream, int& theLines);

  //! Frames the next record; false at the block end. A record cut by the
  //! end of the stream is kept as far as it goes and marks the block cut.
  bool ReadRecord(std::istream& theStream, int& theLines, NCollection_DataMap<int, TCollection_AsciiString>& theShared);

  //! Makes the object of the record (or embedded object) at the cursor and
  //! has it read its fields; the result tells whether all of them read.
  bool ToAcisObj(quorvane::handle<AcisEnt_AcisObject>& theObject, bool theIsRecord);

  //! Resolves a pointer index against the records of the block that starts
  //! at sequence number theBase; a negative index resolves to nothing.
  template <class T>
  static bool SetPointer(const AcisEnt_RecordMap& theRecords, int theBase, int thePointer, quorvane::handle<T>& theTarget)
  {
    if (thePointer < 0)
      return true;
    if (thePointer > INT_MAX - theBase)
      return false;
    const quorvane::handle<AcisEnt_AcisObject>* aFound = theRecords.Seek(theBase + thePointer);
    if (aFound == nullptr || aFound->IsNull() || !(*aFound)->IsKind(T::get_type_descriptor()))
      return false;
    theTarget = quorvane::handle<T>::DownCast(*aFound);
    return true;
  }

  quorvane::handle<Interface_Check>& InterfaceCheck(const quorvane::handle<Standard_Transient>& theEntity)
  {
    return myHeader->InterfaceCheck(theEntity, false);
  }

  bool ToInteger(int& theValue, bool theUntagged = false);
  bool ToInteger64(unsigned long long& theValue);
  bool ToReal(double& theValue);
  bool ToString(TCollection_AsciiString& theText);
  bool ToPointer(int& theValue);
  bool ToName(TCollection_AsciiString& theText);
  //! Makes theKeyword one both forms write and read back the same: a chain
  //! of words joined by "-", none empty, none over 255 characters, of
  //! printable characters other than blank, "#", "$", "%", "@", "{" and "}"
  //! (others become "_"; a SAB identifier reads "%" as the mark of a shared
  //! text). False when it had to change.
  static bool WritableKeyword(std::string& theKeyword);
  bool ToField(TCollection_AsciiString& theText);
  bool ToContents(TCollection_AsciiString& theText);
  bool ToXYZ(gp_XYZ& theValue, bool theNonZero = false);
  bool ToBoolean(bool& theValue, const char* theTrueWord, const char* theFalseWord);
  bool ToEnumeration(int& theValue, const char*& theWord);
  bool ToRangeOfCurve(double& theLow, double& theHigh);
  bool ToRangeOfSurface(double& theULow, double& theUHigh, double& theVLow, double& theVHigh);

  //! A keyword field: a word matched by its leading part against
  //! theWords in order, or its integer code 0 .. theCount - 1.
  bool ToKeywordEnum(int& theValue, const char* const* theWords, int theCount);
  bool ToSplitAction(int& theValue);
  bool ToMergeAction(int& theValue);
  bool ToTransAction(int& theValue);
  bool ToXZEnum(int& theValue);
  //! The keywords of the split (0), merge (1) or transform (2) action.
  static const char* const* ActionWords(int theKind, int& theCount);

  //! The rest of the record in the form it was read: text from the next
  //! field up to the terminator, or the tagged bytes before the record end.
  bool ToRawContents(std::string& theContents);

  //! The next text token and its length; null at the end of the record.
  const char* CurrentField(size_t& theLength);

  //! Moves to the approximation-level word before a stored B-spline.
  bool FindBs3Def();

  //! Where the field cursor stands in the current record, to come back to.
  struct Mark
  {
    size_t Cursor;
    int Line;
    bool Ok;
  };
  Mark Position() const { return Mark{ myCursor, myLine, myOk }; }
  void Rewind(const Mark& theMark)
  {
    myCursor = theMark.Cursor;
    myLine = theMark.Line;
    myOk = theMark.Ok;
  }

  bool IsOk() const { return myOk; }
  int Line() const { return myLine; }
  //! True when the stream ended inside a record or a record could not be framed.
  bool IsCut() const { return myIsCut; }
  //! Where the block was cut: the line (text) or the byte offset (binary) of the record.
  long long CutPosition() const { return myCut; }
  //! The byte offset of the stream at which the reader starts.
  void SetOffset(long long theOffset) { myOffset = theOffset; }
  long long Offset() const { return myOffset; }
  //! The explicit sequence number of the last record, -1 when none.
  int ExplicitNumber() const { return myExplicit; }

private:
  bool fail() { myOk = false; return false; }
  bool toName(std::string& theText);
  void cut(long long thePosition)
  {
    myIsCut = true;
    myCut = thePosition;
  }
  bool atEnd() const { return myCursor >= myBuffer.size(); }
  //! Binary: theCount bytes are left before the end of the record.
  bool has(size_t theCount) const { return myBuffer.size() - myCursor >= theCount; }
  int raw32(size_t thePos) const;
  double rawReal(size_t thePos) const;
  //! Reads one line, its line break kept; false at the end of the stream.
  bool readLine(std::istream& theStream, int& theLines, bool theKeepBreak);
  //! Appends theCount bytes of the stream; false when fewer are left.
  bool readBytes(std::istream& theStream, size_t theCount);
  bool readIdentifier(std::istream& theStream, NCollection_DataMap<int, TCollection_AsciiString>& theShared);
  bool textReal(double& theValue);
  //! The place of the record's terminator "#" in text, npos when none.
  size_t terminator();
  //! The next token as a decimal int, after theMark ("$", "@") when it has one.
  bool textInteger(int& theValue, char theMark);

  std::string myBuffer;
  size_t myCursor;
  int myLine;
  bool myOk;
  long long myCut;
  bool myIsCut;
  long long myOffset;
  int myExplicit;
  size_t myTerminator; //!< npos - 1 until looked for
};

#endif
