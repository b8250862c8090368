#ifndef AcisEnt_Attrib_HeaderFile
#define AcisEnt_Attrib_HeaderFile

#include "AcisEnt_Entity.h"

#include <vector>

//! The base of every attribute: a link of its owner's attribute chain.
class AcisEnt_Attrib : public AcisEnt_Entity
{
  QRV_DEFINE_RTTI(AcisEnt_Attrib, AcisEnt_Entity)
public:
  AcisEnt_Attrib() { setObjectType(AcisAbs_Attrib); }

  static const char* SatId() { return "attrib"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override;
  void SetReferences(int& theCounter) override;
  void NullifyPointers() override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }

  const quorvane::handle<AcisEnt_Attrib>& Next() const { return myNext; }
  const quorvane::handle<AcisEnt_Attrib>& Previous() const { return myPrevious; }
  const quorvane::handle<AcisEnt_Entity>& Owner() const { return myOwner; }
  void SetNext(const quorvane::handle<AcisEnt_Attrib>& theNext) { myNext = theNext; }
  void SetPrevious(const quorvane::handle<AcisEnt_Attrib>& thePrevious) { myPrevious = thePrevious; }
  void SetOwner(const quorvane::handle<AcisEnt_Entity>& theOwner) { myOwner = theOwner; }

protected:
  //! Writes the record end when the object is exactly of theType.
  void endIf(AcisEnt_Writer& theWriter, AcisAbs_ObjectNum theType) const;

private:
  int myNextIndex = -1;
  int myPreviousIndex = -1;
  int myOwnerIndex = -1;
  quorvane::handle<AcisEnt_Attrib> myNext;
  quorvane::handle<AcisEnt_Attrib> myPrevious;
  quorvane::handle<AcisEnt_Entity> myOwner;
  std::vector<int> myExtra;
};

#endif
