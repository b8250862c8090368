#ifndef AcisTop_Wire_HeaderFile
#define AcisTop_Wire_HeaderFile

#include "AcisTop_TopObj.h"

//! A wire: the next wire, its coedges, its body or shell and subshell.
class AcisTop_Wire : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Wire, AcisTop_TopObj)
public:
  AcisTop_Wire();
  ~AcisTop_Wire() override;

  static const char* SatId() { return "wire"; }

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

  const quorvane::handle<AcisTop_Wire>& NextWire() const { return myNextWire.Target; }

  void SetNextWire(const quorvane::handle<AcisTop_Wire>& theValue);
  const quorvane::handle<AcisTop_CoEdge>& CoEdge() const { return myCoEdge.Target; }
  void SetCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue);
  const quorvane::handle<AcisTop_TopObj>& ParentObj() const { return myParentObj.Target; }
  void SetParentObj(const quorvane::handle<AcisTop_TopObj>& theValue);
  const quorvane::handle<AcisTop_SubShell>& SubShell() const { return mySubShell.Target; }
  int Side() const { return mySide; }
  void SetSide(int theValue) { mySide = theValue; }

private:

private:
  AcisEnt_Pointer<AcisTop_Wire> myNextWire;
  AcisEnt_Pointer<AcisTop_CoEdge> myCoEdge;
  AcisEnt_Pointer<AcisTop_TopObj> myParentObj;
  AcisEnt_Pointer<AcisTop_SubShell> mySubShell;
  int mySide = 0;
};

#endif
