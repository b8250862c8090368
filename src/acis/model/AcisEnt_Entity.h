#ifndef AcisEnt_Entity_HeaderFile
#define AcisEnt_Entity_HeaderFile

#include "AcisEnt_AcisObject.h"

class AcisEnt_Attrib;

//! The common header of every entity record: its first attribute and,
//! from version 700, the history integer. An entity written inline in
//! another record (record flag false) has neither.
class AcisEnt_Entity : public AcisEnt_AcisObject
{
  QRV_DEFINE_RTTI(AcisEnt_Entity, AcisEnt_AcisObject)
public:
  AcisEnt_Entity();
  ~AcisEnt_Entity() override;

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override;
  void SetReferences(int& theCounter) override;
  void NullifyPointers() override;
  void FillShared(Interface_EntityIterator& theIterator) const override;

  const quorvane::handle<AcisEnt_Attrib>& Attribute() const { return myAttribute; }
  void SetAttribute(const quorvane::handle<AcisEnt_Attrib>& theAttribute);
  int AttributeIndex() const { return myAttributeIndex; }
  int History() const { return myHistory; }
  bool IsRecord() const { return myIsRecord; }
  void SetRecord(bool theIsRecord) { myIsRecord = theIsRecord; }

protected:
  //! Adds theMessage to the object's check as a fail; gives false.
  bool failWith(AcisEnt_Reader& theReader, const char* theMessage);
  //! Adds theMessage to the object's check as a warning.
  void warnWith(AcisEnt_Reader& theReader, const char* theMessage);

private:
  int myAttributeIndex = -1;
  quorvane::handle<AcisEnt_Attrib> myAttribute;
  int myHistory = -1;
  bool myIsRecord = true;
};

#endif
