#ifndef AcisTop_Face_HeaderFile
#define AcisTop_Face_HeaderFile

#include "AcisTop_TopObj.h"

//! A face: the next face, its loops, its shell or subshell, its surface and sense.
class AcisTop_Face : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Face, AcisTop_TopObj)
public:
  AcisTop_Face();
  ~AcisTop_Face() override;

  static const char* SatId() { return "face"; }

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

  const quorvane::handle<AcisTop_Face>& NextFace() const { return myNextFace.Target; }

  void SetNextFace(const quorvane::handle<AcisTop_Face>& theValue);
  const quorvane::handle<AcisTop_Loop>& Loop() const { return myLoop.Target; }
  void SetLoop(const quorvane::handle<AcisTop_Loop>& theValue);
  const quorvane::handle<AcisTop_Shell>& Shell() const { return myShell.Target; }
  void SetShell(const quorvane::handle<AcisTop_Shell>& theValue);
  const quorvane::handle<AcisTop_SubShell>& SubShell() const { return mySubShell.Target; }
  const quorvane::handle<AcisGeom_Surface>& Surface() const { return mySurface.Target; }
  void SetSurface(const quorvane::handle<AcisGeom_Surface>& theValue);
  int Sense() const { return mySense; }
  void SetSense(int theValue) { mySense = theValue; }
  int Sidedness() const { return mySidedness; }
  void SetSidedness(int theValue) { mySidedness = theValue; }
  int Containment() const { return myContainment; }
  void SetContainment(int theValue) { myContainment = theValue; }

private:

private:
  AcisEnt_Pointer<AcisTop_Face> myNextFace;
  AcisEnt_Pointer<AcisTop_Loop> myLoop;
  AcisEnt_Pointer<AcisTop_Shell> myShell;
  AcisEnt_Pointer<AcisTop_SubShell> mySubShell;
  AcisEnt_Pointer<AcisGeom_Surface> mySurface;
  int mySense = 0;
  int mySidedness = 0;
  int myContainment = 0;
};

#endif
