#ifndef AcisAttr_UnknownAttrib_HeaderFile
#define AcisAttr_UnknownAttrib_HeaderFile

#include "AcisEnt_Attrib.h"
#include "AcisEnt_KeptFields.h"

//! An attribute whose keyword no table knows: the attribute chain is read
//! and resolved, the rest is kept as read and written back so.
class AcisAttr_UnknownAttrib : public AcisEnt_Attrib
{
  QRV_DEFINE_RTTI(AcisAttr_UnknownAttrib, AcisEnt_Attrib)
public:
  AcisAttr_UnknownAttrib() { setObjectType(AcisAbs_UnknownAttrib); }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override;
  void NullifyPointers() override;
  TCollection_AsciiString KeyWord() const override { return myName; }

  //! Keeps theKeyword without its final "attrib".
  void SetName(const TCollection_AsciiString& theKeyword)
  {
    myName = theKeyword.Length() > 6 ? theKeyword.SubString(1, theKeyword.Length() - 6) : TCollection_AsciiString();
  }
  void SetReadKeyword(const TCollection_AsciiString& theKeyword) override { SetName(theKeyword); }
  //! The fields after the attribute chain, as text.
  TCollection_AsciiString Contents() const { return myFields.Text(); }

private:
  TCollection_AsciiString myName;
  AcisEnt_KeptFields myFields;
};

#endif
