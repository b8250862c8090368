#ifndef AcisAttr_AttribSt_HeaderFile
#define AcisAttr_AttribSt_HeaderFile

#include "AcisEnt_Attrib.h"

//! The grouping class of the "st" colour attributes.
class AcisAttr_AttribSt : public AcisEnt_Attrib
{
  QRV_DEFINE_RTTI(AcisAttr_AttribSt, AcisEnt_Attrib)
public:
  AcisAttr_AttribSt() { setObjectType(AcisAbs_AttribSt); }

  static const char* SatId() { return "st-attrib"; }

  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
};

#endif
