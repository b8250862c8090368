#ifndef AcisGeom_GeomObject_HeaderFile
#define AcisGeom_GeomObject_HeaderFile

#include "AcisEnt_Entity.h"

#include <vector>

class AcisGeom_APattern;

//! The base of the geometry and topology entities: from version 700 the
//! pattern pointer and, when there is a pattern, its list of integers.
class AcisGeom_GeomObject : public AcisEnt_Entity
{
  QRV_DEFINE_RTTI(AcisGeom_GeomObject, AcisEnt_Entity)
public:
  AcisGeom_GeomObject();
  ~AcisGeom_GeomObject() override;

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override;
  void SetReferences(int& theCounter) override;
  void FillShared(Interface_EntityIterator& theIterator) const override;

  const quorvane::handle<AcisGeom_APattern>& Pattern() const { return myPattern; }

private:
  int myPatternIndex;
  quorvane::handle<AcisGeom_APattern> myPattern;
  int myPatternInteger;
  std::vector<int> myList;
};

#endif
