#ifndef AcisAttr_AttribTsl_HeaderFile
#define AcisAttr_AttribTsl_HeaderFile

#include "AcisEnt_Attrib.h"

//! The grouping class of the "tsl" colour attribute.
class AcisAttr_AttribTsl : public AcisEnt_Attrib
{
  QRV_DEFINE_RTTI(AcisAttr_AttribTsl, AcisEnt_Attrib)
public:
  AcisAttr_AttribTsl() { setObjectType(AcisAbs_AttribTsl); }

  static const char* SatId() { return "tsl-attrib"; }

  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
};

#endif
