#ifndef AcisTop_Lump_HeaderFile
#define AcisTop_Lump_HeaderFile

#include "AcisTop_TopObj.h"

//! A lump of a body: the next lump, its shells and its body.
class AcisTop_Lump : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Lump, AcisTop_TopObj)
public:
  AcisTop_Lump();
  ~AcisTop_Lump() override;

  static const char* SatId() { return "lump"; }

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

  const quorvane::handle<AcisTop_Lump>& NextLump() const { return myNextLump.Target; }

  void SetNextLump(const quorvane::handle<AcisTop_Lump>& theValue);
  const quorvane::handle<AcisTop_Shell>& Shell() const { return myShell.Target; }
  void SetShell(const quorvane::handle<AcisTop_Shell>& theValue);
  const quorvane::handle<AcisTop_Body>& Body() const { return myBody.Target; }
  void SetBody(const quorvane::handle<AcisTop_Body>& theValue);

private:

private:
  AcisEnt_Pointer<AcisTop_Lump> myNextLump;
  AcisEnt_Pointer<AcisTop_Shell> myShell;
  AcisEnt_Pointer<AcisTop_Body> myBody;
};

#endif
