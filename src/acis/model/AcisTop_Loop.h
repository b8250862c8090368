#ifndef AcisTop_Loop_HeaderFile
#define AcisTop_Loop_HeaderFile

#include "AcisTop_TopObj.h"

//! A loop of a face: the next loop, the first coedge of its ring and its face.
class AcisTop_Loop : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Loop, AcisTop_TopObj)
public:
  AcisTop_Loop();
  ~AcisTop_Loop() override;

  static const char* SatId() { return "loop"; }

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

  const quorvane::handle<AcisTop_Loop>& NextLoop() const { return myNextLoop.Target; }

  void SetNextLoop(const quorvane::handle<AcisTop_Loop>& theValue);
  const quorvane::handle<AcisTop_CoEdge>& CoEdge() const { return myCoEdge.Target; }
  void SetCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue);
  const quorvane::handle<AcisTop_Face>& Face() const { return myFace.Target; }
  void SetFace(const quorvane::handle<AcisTop_Face>& theValue);

private:

private:
  AcisEnt_Pointer<AcisTop_Loop> myNextLoop;
  AcisEnt_Pointer<AcisTop_CoEdge> myCoEdge;
  AcisEnt_Pointer<AcisTop_Face> myFace;
};

#endif
