#ifndef AcisTop_Shell_HeaderFile
#define AcisTop_Shell_HeaderFile

#include "AcisTop_TopObj.h"

//! A shell: the next shell, its subshells, faces and wires, and its lump.
class AcisTop_Shell : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Shell, AcisTop_TopObj)
public:
  AcisTop_Shell();
  ~AcisTop_Shell() override;

  static const char* SatId() { return "shell"; }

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

  const quorvane::handle<AcisTop_Shell>& NextShell() const { return myNextShell.Target; }

  void SetNextShell(const quorvane::handle<AcisTop_Shell>& theValue);
  const quorvane::handle<AcisTop_SubShell>& SubShell() const { return mySubShell.Target; }
  const quorvane::handle<AcisTop_Face>& Face() const { return myFace.Target; }
  void SetFace(const quorvane::handle<AcisTop_Face>& theValue);
  const quorvane::handle<AcisTop_Wire>& Wire() const { return myWire.Target; }
  void SetWire(const quorvane::handle<AcisTop_Wire>& theValue);
  const quorvane::handle<AcisTop_TopObj>& ParentObj() const { return myParentObj.Target; }
  void SetParentObj(const quorvane::handle<AcisTop_TopObj>& theValue);

private:

private:
  AcisEnt_Pointer<AcisTop_Shell> myNextShell;
  AcisEnt_Pointer<AcisTop_SubShell> mySubShell;
  AcisEnt_Pointer<AcisTop_Face> myFace;
  AcisEnt_Pointer<AcisTop_Wire> myWire;
  AcisEnt_Pointer<AcisTop_TopObj> myParentObj;
};

#endif
