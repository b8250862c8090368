#ifndef AcisTop_Body_HeaderFile
#define AcisTop_Body_HeaderFile

#include "AcisTop_TopObj.h"

//! A body: its lumps (or, before version 101, its shell), wires and transform.
class AcisTop_Body : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Body, AcisTop_TopObj)
public:
  AcisTop_Body();
  ~AcisTop_Body() override;

  static const char* SatId() { return "body"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override;
  void SetReferences(int& theCounter) override;
  void NullifyPointers() override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
  void FillShared(Interface_EntityIterator& theIterator) const override;
  quorvane::handle<AcisTop_TopObj> Parent() const override;
  quorvane::handle<AcisTop_TopObj> Next() const override;
  quorvane::handle<AcisTop_TopObj> Previous() const override;

  const quorvane::handle<AcisTop_Lump>& Lump() const { return myLump.Target; }

  void SetLump(const quorvane::handle<AcisTop_Lump>& theValue);
  const quorvane::handle<AcisTop_Shell>& Shell() const { return myShell.Target; }
  const quorvane::handle<AcisTop_Wire>& Wire() const { return myWire.Target; }
  void SetWire(const quorvane::handle<AcisTop_Wire>& theValue);
  const quorvane::handle<AcisGeom_Transform>& Transform() const { return myTransform.Target; }
  void SetTransform(const quorvane::handle<AcisGeom_Transform>& theValue);

private:
  int myExtra = 0;

private:
  AcisEnt_Pointer<AcisTop_Lump> myLump;
  AcisEnt_Pointer<AcisTop_Shell> myShell;
  AcisEnt_Pointer<AcisTop_Wire> myWire;
  AcisEnt_Pointer<AcisGeom_Transform> myTransform;
};

#endif
