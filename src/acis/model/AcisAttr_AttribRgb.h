#ifndef AcisAttr_AttribRgb_HeaderFile
#define AcisAttr_AttribRgb_HeaderFile

#include "AcisAttr_AttribSt.h"

//! A colour as red, green and blue components.
class AcisAttr_AttribRgb : public AcisAttr_AttribSt
{
  QRV_DEFINE_RTTI(AcisAttr_AttribRgb, AcisAttr_AttribSt)
public:
  AcisAttr_AttribRgb() { setObjectType(AcisAbs_AttribRgb); }

  static const char* SatId() { return "rgb_color-st-attrib"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
  double Red() const { return myRed; }
  void SetRed(double theValue) { myRed = theValue; }
  double Green() const { return myGreen; }
  void SetGreen(double theValue) { myGreen = theValue; }
  double Blue() const { return myBlue; }
  void SetBlue(double theValue) { myBlue = theValue; }

private:
  double myRed = 0.0;
  double myGreen = 0.0;
  double myBlue = 0.0;
};

#endif
