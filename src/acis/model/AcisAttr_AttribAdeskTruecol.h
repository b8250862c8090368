#ifndef AcisAttr_AttribAdeskTruecol_HeaderFile
#define AcisAttr_AttribAdeskTruecol_HeaderFile

#include "AcisAttr_AttribAdesk.h"

//! A colour as a true-colour word.
class AcisAttr_AttribAdeskTruecol : public AcisAttr_AttribAdesk
{
  QRV_DEFINE_RTTI(AcisAttr_AttribAdeskTruecol, AcisAttr_AttribAdesk)
public:
  AcisAttr_AttribAdeskTruecol() { setObjectType(AcisAbs_AttribAdeskTruecol); }

  static const char* SatId() { return "truecolor-adesk-attrib"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
  int Colour() const { return myColour; }
  void SetColour(int theValue) { myColour = theValue; }

private:
  int myColour = 0;
};

#endif
