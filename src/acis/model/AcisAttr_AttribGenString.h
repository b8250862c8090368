#ifndef AcisAttr_AttribGenString_HeaderFile
#define AcisAttr_AttribGenString_HeaderFile

#include "AcisAttr_AttribGenName.h"

//! A string attribute: a name attribute with a value.
class AcisAttr_AttribGenString : public AcisAttr_AttribGenName
{
  QRV_DEFINE_RTTI(AcisAttr_AttribGenString, AcisAttr_AttribGenName)
public:
  AcisAttr_AttribGenString();

  static const char* SatId() { return "string_attrib-name_attrib-gen-attrib"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }

  const TCollection_AsciiString& Value() const { return myValue; }
  void SetValue(const TCollection_AsciiString& theValue) { myValue = theValue; }

private:
  TCollection_AsciiString myValue;
};

#endif
