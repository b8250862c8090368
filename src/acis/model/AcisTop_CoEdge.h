#ifndef AcisTop_CoEdge_HeaderFile
#define AcisTop_CoEdge_HeaderFile

#include "AcisTop_TopObj.h"

//! A coedge: the use of an edge by a loop or wire, in a ring with the next and previous ones.
class AcisTop_CoEdge : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_CoEdge, AcisTop_TopObj)
public:
  AcisTop_CoEdge();
  ~AcisTop_CoEdge() override;

  static const char* SatId() { return "coedge"; }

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

  const quorvane::handle<AcisTop_CoEdge>& NextCoEdge() const { return myNextCoEdge.Target; }

  void SetNextCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue);
  const quorvane::handle<AcisTop_CoEdge>& PreviousCoEdge() const { return myPreviousCoEdge.Target; }
  void SetPreviousCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue);
  const quorvane::handle<AcisTop_CoEdge>& Partner() const { return myPartner.Target; }
  void SetPartner(const quorvane::handle<AcisTop_CoEdge>& theValue);
  const quorvane::handle<AcisTop_Edge>& Edge() const { return myEdge.Target; }
  void SetEdge(const quorvane::handle<AcisTop_Edge>& theValue);
  const quorvane::handle<AcisTop_TopObj>& ParentObj() const { return myParentObj.Target; }
  void SetParentObj(const quorvane::handle<AcisTop_TopObj>& theValue);
  const quorvane::handle<AcisGeom_Pcurve>& Pcurve() const { return myPcurve.Target; }
  void SetPcurve(const quorvane::handle<AcisGeom_Pcurve>& theValue);
  int Sense() const { return mySense; }
  void SetSense(int theValue) { mySense = theValue; }

private:
  int myExtra = 0;
  AcisEnt_Pointer<AcisTop_CoEdge> myNextCoEdge;
  AcisEnt_Pointer<AcisTop_CoEdge> myPreviousCoEdge;
  AcisEnt_Pointer<AcisTop_CoEdge> myPartner;
  AcisEnt_Pointer<AcisTop_Edge> myEdge;
  AcisEnt_Pointer<AcisTop_TopObj> myParentObj;
  AcisEnt_Pointer<AcisGeom_Pcurve> myPcurve;
  int mySense = 0;
};

#endif
