#ifndef AcisAttr_AttribGeneric_HeaderFile
#define AcisAttr_AttribGeneric_HeaderFile

#include "AcisEnt_Attrib.h"

//! The grouping class of the generic (name and string) attributes.
class AcisAttr_AttribGeneric : public AcisEnt_Attrib
{
  QRV_DEFINE_RTTI(AcisAttr_AttribGeneric, AcisEnt_Attrib)
public:
  AcisAttr_AttribGeneric() { setObjectType(AcisAbs_AttribGeneric); }

  static const char* SatId() { return "gen-attrib"; }

  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
};

#endif
