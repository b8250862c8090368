#ifndef AcisAttr_AttribGenName_HeaderFile
#define AcisAttr_AttribGenName_HeaderFile

#include "AcisAttr_AttribGeneric.h"

//! A name attribute: its actions (in files before version 1600) and the name.
class AcisAttr_AttribGenName : public AcisAttr_AttribGeneric
{
  QRV_DEFINE_RTTI(AcisAttr_AttribGenName, AcisAttr_AttribGeneric)
public:
  AcisAttr_AttribGenName();

  static const char* SatId() { return "name_attrib-gen-attrib"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }

  const TCollection_AsciiString& Name() const { return myName; }
  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  int SplitAction() const { return mySplitAction; }
  int MergeAction() const { return myMergeAction; }
  int TransAction() const { return myTransAction; }

private:
  int mySplitAction = 0;
  int myMergeAction = 0;
  int myTransAction = 0;
  TCollection_AsciiString myName;
  int myCopyAction = 0;
};

#endif
