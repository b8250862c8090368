#ifndef AcisAttr_AttribAdeskCol_HeaderFile
#define AcisAttr_AttribAdeskCol_HeaderFile

#include "AcisAttr_AttribAdesk.h"

//! A colour as an ACI palette index.
class AcisAttr_AttribAdeskCol : public AcisAttr_AttribAdesk
{
  QRV_DEFINE_RTTI(AcisAttr_AttribAdeskCol, AcisAttr_AttribAdesk)
public:
  AcisAttr_AttribAdeskCol() { setObjectType(AcisAbs_AttribAdeskCol); }

  static const char* SatId() { return "color-adesk-attrib"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
  int Colour() const { return myColour; }
  void SetColour(int theValue) { myColour = theValue; }

private:
  int myColour = 0;
};

#endif
