#ifndef AcisTop_SubShell_HeaderFile
#define AcisTop_SubShell_HeaderFile

#include "AcisTop_TopObj.h"

//! A subshell: a group of the faces and wires of a shell.
class AcisTop_SubShell : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_SubShell, AcisTop_TopObj)
public:
  AcisTop_SubShell();
  ~AcisTop_SubShell() override;

  static const char* SatId() { return "subshell"; }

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

  const quorvane::handle<AcisTop_TopObj>& ParentObj() const { return myParentObj.Target; }
  const quorvane::handle<AcisTop_SubShell>& NextSubShell() const { return myNextSubShell.Target; }
  const quorvane::handle<AcisTop_SubShell>& Child() const { return myChild.Target; }
  const quorvane::handle<AcisTop_Face>& Face() const { return myFace.Target; }
  const quorvane::handle<AcisTop_Wire>& Wire() const { return myWire.Target; }

private:

private:
  AcisEnt_Pointer<AcisTop_TopObj> myParentObj;
  AcisEnt_Pointer<AcisTop_SubShell> myNextSubShell;
  AcisEnt_Pointer<AcisTop_SubShell> myChild;
  AcisEnt_Pointer<AcisTop_Face> myFace;
  AcisEnt_Pointer<AcisTop_Wire> myWire;
};

#endif
