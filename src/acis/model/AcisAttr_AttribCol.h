#ifndef AcisAttr_AttribCol_HeaderFile
#define AcisAttr_AttribCol_HeaderFile

#include "AcisAttr_AttribTsl.h"

//! A colour as the eight-colour code.
class AcisAttr_AttribCol : public AcisAttr_AttribTsl
{
  QRV_DEFINE_RTTI(AcisAttr_AttribCol, AcisAttr_AttribTsl)
public:
  AcisAttr_AttribCol() { setObjectType(AcisAbs_AttribCol); }

  static const char* SatId() { return "colour-tsl-attrib"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
  int Colour() const { return myColour; }
  void SetColour(int theValue) { myColour = theValue; }

private:
  int myColour = 0;
};

#endif
