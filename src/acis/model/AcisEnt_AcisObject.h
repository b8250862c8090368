#ifndef AcisEnt_AcisObject_HeaderFile
#define AcisEnt_AcisObject_HeaderFile

#include "AcisAbs_ObjectNum.h"

#include <NCollection_IndexedDataMap.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

class AcisEnt_Reader;
class AcisEnt_SubTransObject;
class AcisEnt_Writer;
class Interface_EntityIterator;

//! The root of every ACIS object: records of their own and objects nested
//! inside a record. A factory makes it from its keyword, SetData reads its
//! fields, SetPointers resolves its links once the block is read,
//! SetReferences turns them back into numbers before GetData writes it,
//! and NullifyPointers breaks the cycles of handles between records.
class AcisEnt_AcisObject : public Standard_Transient
{
  QRV_DEFINE_RTTI(AcisEnt_AcisObject, Standard_Transient)
public:
  typedef NCollection_IndexedDataMap<int, quorvane::handle<AcisEnt_AcisObject>> RecordMap;

  AcisEnt_AcisObject() = default;

  virtual bool SetData(AcisEnt_Reader& theReader) = 0;
  virtual void GetData(AcisEnt_Writer& theWriter) const = 0;
  virtual void SetPointers(const RecordMap& /*theRecords*/, int /*theOffset*/) {}
  virtual void SetReferences(int& /*theCounter*/) {}
  virtual void NullifyPointers() {}
  virtual void SetSubtype(const quorvane::handle<AcisEnt_SubTransObject>& /*theSubtype*/) {}
  virtual const quorvane::handle<AcisEnt_SubTransObject>& GetSubtype() const;
  virtual TCollection_AsciiString KeyWord() const { return TCollection_AsciiString(); }
  virtual void FillShared(Interface_EntityIterator& /*theIterator*/) const {}
  //! Tells an object that keeps its keyword the one it was read under.
  virtual void SetReadKeyword(const TCollection_AsciiString& /*theKeyword*/) {}

  AcisAbs_ObjectNum ObjectType() const { return myType; }
  int SequenceNumber() const { return mySequence; }
  //! Keeps the first number given.
  void SetSequenceNumber(int theNumber)
  {
    if (mySequence < 0)
      mySequence = theNumber;
  }
  //! Replaces the number whatever it was.
  void ResetSequenceNumber(int theNumber) { mySequence = theNumber; }
  int RecordLine() const { return myLine; }
  void SetRecordLine(int theLine) { myLine = theLine; }
  bool IsValid() const { return myIsValid; }
  void SetValid(bool theIsValid) { myIsValid = theIsValid; }
  bool HasSubtype() const { return myHasSubtype; }
  void SetSubtypeMark(bool theHas) { myHasSubtype = theHas; }

protected:
  void setObjectType(AcisAbs_ObjectNum theType) { myType = theType; }

private:
  AcisAbs_ObjectNum myType = AcisAbs_Unrecognized;
  int mySequence = -1;
  int myLine = 0;
  bool myIsValid = false;
  bool myHasSubtype = false;
};

#endif
